#include "platform/net/HttpQuery.h"
#include "platform/net/ImageLoader.h"

#include "SampleServiceProcess.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QSignalSpy>
#include <QTest>

using lumeth::HttpHeaderMap;
using lumeth::ImageLoader;
using lumeth::testing::SampleServiceProcess;
namespace HttpQuery = lumeth::HttpQuery;

class tst_ImageLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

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

void tst_ImageLoader::load_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size"); // invalid: the load fails

    QTest::newRow("name with blanks and &") << QStringList() << "forces & levers.png" << QSize(320, 200);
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
    if (!switches.isEmpty()) {
        QVERIFY(own.start(switches));
        service = &own;
    }
    ImageLoader loader;
    loader.setTransferTimeout(300);
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);
    loader.load(HttpQuery::withQuery(service->membersUrl(), {{"imagen", name}}),
                {{"Authorization", "Basic x"}});
    QTRY_VERIFY_WITH_TIMEOUT(loaded.size() + failed.size() > 0, 5000);
    QTest::qWait(50);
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

void tst_ImageLoader::sendsHeaders() {
    QFETCH(HttpHeaderMap, headers);
    QFETCH(bool, loads);

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));

    // Serves the picture only to a request that carries the header.
    QHttpServer server;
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
    QTRY_VERIFY(loaded.size() + failed.size() > 0);
    QCOMPARE(loaded.size(), loads ? 1 : 0);
    if (loads)
        QCOMPARE(loaded.first().first().value<QImage>().size(), QSize(8, 6));
}

void tst_ImageLoader::newRequestAbandonsPending() {
    SampleServiceProcess slow;
    QVERIFY(slow.start({"--delay", "300"}));
    ImageLoader loader;
    QSignalSpy loaded(&loader, &ImageLoader::loaded);
    QSignalSpy failed(&loader, &ImageLoader::failed);

    loader.load(HttpQuery::withQuery(slow.membersUrl(), {{"imagen", "nothing.png"}}));
    loader.load(HttpQuery::withQuery(slow.membersUrl(), {{"imagen", "cell.png"}}));
    QTRY_COMPARE(loaded.size(), 1);
    QTest::qWait(600);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(failed.size(), 0);
}

QTEST_GUILESS_MAIN(tst_ImageLoader)
#include "tst_ImageLoader.moc"
