/*
 * Checks that ImageLoader decodes pictures without loading more image plugins than it must, sends
 * the headers it is given and emits either loaded or failed for a request. The plugin test calls
 * decode() directly and compares the process's mapped libraries before and after. The other tests
 * go through load() and count signals with spies, against the sample service or a small in-process
 * server. The plugin test has to run first, because a plugin that is already mapped cannot show up
 * as newly loaded.
 */
#include "platform/net/HttpQuery.h"
#include "platform/net/ImageLoader.h"

#include "MappedLibraries.h"
#include "SampleServiceProcess.h"
#include "TestServer.h"
#include "TinyPictures.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QSignalSpy>
#include <QTest>

using lumeth::HttpHeaderMap;
using lumeth::ImageLoader;
using lumeth::testing::imagePluginsMappedSince;
using lumeth::testing::mappedImagePlugins;
using lumeth::testing::SampleServiceProcess;
using lumeth::testing::TestServer;
using lumeth::testing::tinyGif;
using lumeth::testing::tinyJpeg;
using lumeth::testing::tinyPng;
namespace HttpQuery = lumeth::HttpQuery;

namespace {

// Draws a red picture of the given size and encodes it in memory. The buffer writes straight into
// png, which stays empty if the encoder writes nothing.
QByteArray pngOf(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

class tst_ImageLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // First: the tests after it write pictures, which loads every plugin.
    void decodeLoadsOnlyThePluginOfTheFormat_data();
    void decodeLoadsOnlyThePluginOfTheFormat();
    void load_data();
    void load();
    void sendsHeaders_data();
    void sendsHeaders();
    void newRequestAbandonsPending();

private:
    SampleServiceProcess m_service;
};

void tst_ImageLoader::initTestCase() {
    QVERIFY(m_service.start());
}

// Row order matters as much as test order: plugins stay mapped from one row to the next, so a row
// that may load anything would hide what a later one loads.
void tst_ImageLoader::decodeLoadsOnlyThePluginOfTheFormat_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");          // invalid: no picture
    QTest::addColumn<QStringList>("mayLoad"); // the plugins it may load; {"*"}: any

    // The rows that may load anything come last.
    QTest::newRow("PNG: built in, no plugin") << tinyPng() << QSize(4, 3) << QStringList{};
    // The first 40 bytes still hold the 8-byte PNG signature, so the format is recognised although
    // the picture is incomplete. The failure must not lead to a search through the other decoders.
    QTest::newRow("truncated PNG: no plugin either") << tinyPng().left(40) << QSize() << QStringList{};
    QTest::newRow("JPEG: its own plugin only") << tinyJpeg() << QSize(4, 3) << QStringList{"libqjpeg.so"};
    QTest::newRow("GIF: any decoder is asked") << tinyGif() << QSize(4, 3) << QStringList{"*"};
    QTest::newRow("bytes that are no picture")
        << QByteArray("<html>gone</html>") << QSize() << QStringList{"*"};
}

void tst_ImageLoader::decodeLoadsOnlyThePluginOfTheFormat() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QStringList, mayLoad);
#ifndef Q_OS_LINUX
    QSKIP("the mapped libraries are read from /proc");
#endif
    // Taken just before decode(), so that plugins mapped by earlier rows are not blamed on this
    // one.
    const QStringList before = mappedImagePlugins();
    const QImage image = ImageLoader::decode(bytes);
    const QStringList loaded = mappedImagePlugins();
    // Skips when an expected picture did not decode and its named plugin is not mapped. If the
    // plugin is mapped and decoding failed all the same, the test goes on and fails below. "*"
    // names no library, so the GIF row also skips when it cannot be decoded.
    if (image.isNull() && size.isValid() && mayLoad.size() == 1 && !loaded.contains(mayLoad.first()))
        QSKIP("the plugin of this format is not installed here");
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
    if (mayLoad == QStringList{"*"})
        return;
    // With an empty mayLoad, as in the PNG rows, a single newly mapped plugin fails the test, and
    // its name is the message.
    for (const QString& plugin : imagePluginsMappedSince(before))
        QVERIFY2(mayLoad.contains(plugin), qPrintable(plugin));
}

// An invalid QSize stands for failure, whether the cause is the HTTP status, the bytes or the
// connection; the loader reports these the same way.
void tst_ImageLoader::load_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // invalid: the load fails

    QTest::newRow("name with blanks and &") << QStringList() << "forces & levers.png" << QSize(1200, 750);
    QTest::newRow("unknown picture: 404") << QStringList() << "nothing.png" << QSize();
    QTest::newRow("bytes that are no picture") << QStringList{"--bad-picture"} << "cell.png" << QSize();
    QTest::newRow("server error") << QStringList{"--force-status", "500"} << "cell.png" << QSize();
    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << "cell.png" << QSize();
    QTest::newRow("connection closed mid-body") << QStringList{"--drop-mid-body"} << "cell.png" << QSize();
}

void tst_ImageLoader::load() {
    QFETCH(QStringList, switches);
    QFETCH(QString, name);
    QFETCH(QSize, size);

    SampleServiceProcess own;
    SampleServiceProcess* service = &m_service;
    // A row with switches runs against its own process, so its faults do not reach the rows that
    // use m_service.
    if (!switches.isEmpty()) {
        QVERIFY(own.start(switches));
        service = &own;
    }
    ImageLoader loader;
    // Keeps the silent server's row short: its answer would take 60000 ms, and the wait below
    // gives up after 5000.
    loader.setTransferTimeout(300);
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);
    loader.load(HttpQuery::withQuery(service->membersUrl(), {{"imagen", name}}),
                {{"Authorization", "Basic x"}});
    QTRY_VERIFY_WITH_TIMEOUT(loaded.size() + failed.size() > 0, 5000);
    // The wait above stops at the first signal; this pause gives a wrongly sent second one time to
    // be counted.
    QTest::qWait(50);
    // Exactly one of the two signals is expected, once: 1 and 0 for a valid size, 0 and 1 for an
    // invalid one.
    QCOMPARE(loaded.size(), size.isValid() ? 1 : 0);
    QCOMPARE(failed.size(), size.isValid() ? 0 : 1);
    if (size.isValid())
        QCOMPARE(loaded.first().first().value<QImage>().size(), size);
}

void tst_ImageLoader::sendsHeaders_data() {
    QTest::addColumn<HttpHeaderMap>("headers");
    QTest::addColumn<bool>("loads");

    QTest::newRow("with the header") << HttpHeaderMap{{"Authorization", "Basic token-1"}} << true;
    QTest::newRow("without it") << HttpHeaderMap{} << false;
}

// The server makes the header visible in the outcome: with "Basic token-1" the 8 by 6 picture
// comes back, without it a 401, which must not count as loaded.
void tst_ImageLoader::sendsHeaders() {
    QFETCH(HttpHeaderMap, headers);
    QFETCH(bool, loads);

    const QByteArray png = pngOf(QSize(8, 6));
    QVERIFY(!png.isEmpty());

    // Serves the picture only to a request that carries the header.
    QHttpServer server;
    // The bytes are captured by value, so the handler has its own copy to answer from.
    server.route("/picture", [png](const QHttpServerRequest& request) {
        if (request.value("Authorization") != "Basic token-1")
            return QHttpServerResponse(QHttpServerResponder::StatusCode::Unauthorized);
        return QHttpServerResponse("image/png", png);
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port != 0);

    ImageLoader loader;
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);
    loader.load(QStringLiteral("http://127.0.0.1:%1/picture").arg(port), headers);
    // The server runs on this same thread and answers while this macro handles events; a plain
    // blocking wait would never end.
    QTRY_VERIFY(loaded.size() + failed.size() > 0);
    QCOMPARE(loaded.size(), loads ? 1 : 0);
    if (loads)
        QCOMPARE(loaded.first().first().value<QImage>().size(), QSize(8, 6));
}

void tst_ImageLoader::newRequestAbandonsPending() {
    // The first picture's answer, a 404, is held back until the second picture has loaded.
    TestServer server;
    QVERIFY(server.isListening());
    const QByteArray png = pngOf(QSize(8, 6));
    // The old request would fail and the new one succeeds, so a late answer that was wrongly
    // followed would show as a failed signal.
    server.answer = [png](const QHttpServerRequest& request) {
        if (request.query().queryItemValue("imagen") == "nothing.png")
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse("image/png", png);
    };
    server.hold = [](const QHttpServerRequest& request) {
        return request.query().queryItemValue("imagen") == "nothing.png";
    };
    ImageLoader loader;
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);

    const QString picture = server.baseUrl() + "/picture";
    loader.load(HttpQuery::withQuery(picture, {{"imagen", "nothing.png"}}));
    // Makes sure the first request is waiting at the server, not still unsent, when the second
    // load() replaces it.
    QTRY_COMPARE(server.heldCount(), 1);
    loader.load(HttpQuery::withQuery(picture, {{"imagen", "cell.png"}}));
    QTRY_COMPARE(loaded.size(), 1);

    // The 404 is released now. The counts must stay at one loaded and no failed, and the picture
    // must still be the 8 by 6 one.
    QVERIFY(server.releaseHeld());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().first().value<QImage>().size(), QSize(8, 6));
    QCOMPARE(failed.size(), 0);
    QVERIFY(!loader.isPending());
}

// QImage can be decoded and encoded without a GUI application, so a QCoreApplication is enough
// here.
QTEST_GUILESS_MAIN(tst_ImageLoader)
#include "tst_ImageLoader.moc"
