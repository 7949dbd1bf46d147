#include "commands/IImageViewer.h"
#include "commands/LoadImageCommand.h"
#include "messages/LoadImageMessage.h"

#include "CommandHarness.h"
#include "SampleServiceProcess.h"

#include <QBuffer>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// What the command did to its viewer, in order.
struct ViewerLog {
    int made = 0;
    QStringList calls;
    QList<QImage> bitmaps;
    QList<QSize> sizes;
    bool loadingAtOpening = false;
};

class RecordingViewer final : public IImageViewer {
public:
    RecordingViewer(ViewerLog& log, const PravikModel* model)
        : m_log(log)
        , m_model(model) {}
    void setBitmap(const QImage& bitmap) override {
        m_log.calls << QStringLiteral("bitmap");
        m_log.bitmaps << bitmap;
    }
    void setViewerSize(QSize size) override {
        m_log.calls << QStringLiteral("size");
        m_log.sizes << size;
    }
    void openCentred() override {
        m_log.calls << QStringLiteral("open");
        m_log.loadingAtOpening = m_model->loading();
    }

private:
    ViewerLog& m_log;
    const PravikModel* m_model;
};

class RecordingHost final : public IImageViewerHost {
public:
    [[nodiscard]] QSize applicationSize() const override { return size; }
    [[nodiscard]] std::unique_ptr<IImageViewer> createImageViewer() override {
        ++log.made;
        return std::make_unique<RecordingViewer>(log, model);
    }

    QSize size{480, 800};
    ViewerLog log;
    const PravikModel* model = nullptr;
};

// The edition's container at baseUrl with a recording viewer host, as the application hands over
// the real one.
class PictureHarness {
public:
    explicit PictureHarness(const QString& baseUrl) {
        TestConfiguration(baseUrl).configure(container);
        host = &container.add<RecordingHost, IImageViewerHost>(std::make_unique<RecordingHost>());
        container.build();
        container.wire(shell);
        host->model = model();
    }

    // For a row whose service never answers: the picture request gives up soon.
    void expectSilence() const {
        container.get<HttpService>("questionsService")->setTransferTimeout(CommandHarness::kSilentServiceTimeoutMs);
    }

    [[nodiscard]] PravikModel* model() const { return container.get<PravikModel>(); }
    void send(const Message& message) const { container.dispatcher().dispatch(message); }
    // Done: the viewer opened or an alert came.
    [[nodiscard]] bool settled() const { return !host->log.calls.isEmpty() || !shell.alerts.isEmpty(); }

    Container container;
    Shell shell;
    RecordingHost* host = nullptr;
};

QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture whose width tells its name apart: "wide" is 300 wide, every other one 200.
QHttpServerResponse pictureAnswer(const QHttpServerRequest& request) {
    const QString name = request.query().queryItemValue(QStringLiteral("imagen"), QUrl::FullyDecoded);
    return QHttpServerResponse("image/png", png(QSize(name == u"wide" ? 300 : 200, 100)));
}

} // namespace

class tst_LoadImageCommand : public QObject {
    Q_OBJECT

private slots:
    void request_data();
    void request();
    void picturesOfTheStandIn_data();
    void picturesOfTheStandIn();
    void failures_data();
    void failures();
    void secondPictureReusesTheViewer();
    void newRequestAbandonsThePendingOne();
};

void tst_LoadImageCommand::request_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("query");

    QTest::newRow("guest") << "cell.png" << "" << "imagen=cell.png";
    QTest::newRow("signed in") << "cell.png" << "Basic dG9rZW4=" << "imagen=cell.png";
    QTest::newRow("blanks and ampersand")
        << "forces & levers.png" << "" << "imagen=forces%20%26%20levers.png";
    QTest::newRow("plus, slash, equals and accents")
        << "a+b/c=d \u00E9.png" << "Basic x" << "imagen=a%2Bb%2Fc%3Dd%20%C3%A9.png";
}

// One GET to the members' path with the name encoded, the token as the only extra header, and the
// viewer made, given the picture and the application's size less 14 by less 24, then opened.
void tst_LoadImageCommand::request() {
    QFETCH(QString, image);
    QFETCH(QString, token);
    QFETCH(QString, query);

    TestServer server;
    QVERIFY(server.isListening());
    server.answer = pictureAnswer;
    PictureHarness harness(server.baseUrl());
    harness.model()->setAuthorizationToken(token);
    harness.host->size = QSize(720, 1280);

    harness.send(LoadImageMessage(image));
    QVERIFY(harness.model()->loading());
    QTRY_VERIFY(harness.settled());

    QCOMPARE(server.requests.size(), 1);
    const TestServer::Seen& seen = server.requests.first();
    QCOMPARE(seen.method, QHttpServerRequest::Method::Get);
    QCOMPARE(seen.path, QStringLiteral("/kovda/DruvelAlumnos"));
    QCOMPARE(seen.query, query);
    QCOMPARE(seen.items, (QList<std::pair<QString, QString>>{{QStringLiteral("imagen"), image}}));
    QCOMPARE(seen.hasAuthorization, !token.isEmpty());
    QCOMPARE(QString::fromLatin1(seen.authorization), token);

    const ViewerLog& log = harness.host->log;
    QCOMPARE(harness.shell.alerts.items.size(), 0);
    QCOMPARE(log.made, 1);
    QCOMPARE(log.calls, (QStringList{"bitmap", "size", "open"}));
    QCOMPARE(log.bitmaps.first().size(), QSize(200, 100));
    QCOMPARE(log.sizes.first(), QSize(706, 1256));
    QVERIFY(log.loadingAtOpening);
    QVERIFY(!harness.model()->loading());
}

void tst_LoadImageCommand::picturesOfTheStandIn_data() {
    QTest::addColumn<QString>("token");
    QTest::newRow("guest") << "";
    QTest::newRow("signed in") << "Basic not-checked-for-pictures";
}

// The stand-in's own pictures, by the names its questions give, blank and ampersand included.
void tst_LoadImageCommand::picturesOfTheStandIn() {
    QFETCH(QString, token);
    SampleServiceProcess service;
    QVERIFY(service.start());
    PictureHarness harness(service.baseUrl());
    harness.model()->setAuthorizationToken(token);

    for (const QString& name : {QStringLiteral("forces & levers.png"), QStringLiteral("right triangle.png")}) {
        const qsizetype before = harness.host->log.bitmaps.size();
        harness.send(LoadImageMessage(name));
        QTRY_VERIFY(harness.host->log.bitmaps.size() > before || !harness.shell.alerts.isEmpty());
        QCOMPARE(harness.shell.alerts.items.size(), 0);
        QVERIFY(!harness.host->log.bitmaps.last().isNull());
    }
    QCOMPARE(harness.host->log.made, 1);
}

void tst_LoadImageCommand::failures_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("image");

    QTest::newRow("bytes that are no picture") << QStringList{"--bad-picture"} << "cell.png";
    QTest::newRow("unknown picture (404)") << QStringList{} << "no such picture.png";
    QTest::newRow("server error (500)") << QStringList{"--force-status", "500"} << "cell.png";
    QTest::newRow("connection refused") << QStringList{"closed"} << "cell.png";
    QTest::newRow("connection dropped mid-body") << QStringList{"--drop-mid-body"} << "cell.png";
    QTest::newRow("silent service") << QStringList{"--delay", "60000"} << "cell.png";
}

// Every failure: the overlay goes, one generic alert, no viewer made or opened.
void tst_LoadImageCommand::failures() {
    QFETCH(QStringList, switches);
    QFETCH(QString, image);

    TestServer unused;
    SampleServiceProcess service;
    const QString baseUrl = startPeer(switches, QByteArray(), unused, service);
    QVERIFY(!baseUrl.isEmpty());
    PictureHarness harness(baseUrl);
    if (switches.contains(QStringLiteral("--delay")))
        harness.expectSilence();

    harness.send(LoadImageMessage(image));
    QVERIFY(harness.model()->loading());
    QTRY_VERIFY_WITH_TIMEOUT(harness.settled(), 10000);
    QCOMPARE(harness.shell.alerts, (Shell::Alerts{{QString(), QString()}}));
    QVERIFY(!harness.model()->loading());
    QCOMPARE(harness.host->log.made, 0);
    QVERIFY(harness.host->log.calls.isEmpty());

    // The loader is still there for the next picture.
    if (switches.isEmpty()) {
        harness.send(LoadImageMessage(QStringLiteral("cell.png")));
        QTRY_VERIFY(!harness.host->log.calls.isEmpty());
        QCOMPARE(harness.host->log.calls, (QStringList{"bitmap", "size", "open"}));
        QCOMPARE(harness.shell.alerts.items.size(), 1);
    }
}

// Two pictures in a row: one viewer, each picture new to it, sized from the application as it is
// at each picture.
void tst_LoadImageCommand::secondPictureReusesTheViewer() {
    TestServer server;
    server.answer = pictureAnswer;
    PictureHarness harness(server.baseUrl());
    const ViewerLog& log = harness.host->log;

    harness.send(LoadImageMessage(QStringLiteral("first")));
    QTRY_COMPARE(log.calls.size(), 3);
    harness.host->size = QSize(320, 480);
    harness.send(LoadImageMessage(QStringLiteral("first")));
    QTRY_COMPARE(log.calls.size(), 6);

    QCOMPARE(log.made, 1);
    QCOMPARE(log.calls, (QStringList{"bitmap", "size", "open", "bitmap", "size", "open"}));
    QCOMPARE(log.sizes, (QList<QSize>{{466, 776}, {306, 456}}));
    QVERIFY(log.bitmaps.at(0).cacheKey() != log.bitmaps.at(1).cacheKey());
    QCOMPARE(harness.shell.alerts.items.size(), 0);
}

// A picture asked for while another is on its way: only the newest one is shown, once. The
// abandoned request may never reach the service; had it not been abandoned, its answer (asked for
// first, served at once) would come before the newer one's. A third picture after that shows that
// nothing of the first arrived late.
void tst_LoadImageCommand::newRequestAbandonsThePendingOne() {
    TestServer server;
    server.answer = pictureAnswer;
    PictureHarness harness(server.baseUrl());
    const ViewerLog& log = harness.host->log;

    harness.send(LoadImageMessage(QStringLiteral("first")));
    harness.send(LoadImageMessage(QStringLiteral("wide")));
    QTRY_VERIFY(harness.settled());
    QCOMPARE(log.calls, (QStringList{"bitmap", "size", "open"}));
    QCOMPARE(log.bitmaps.first().width(), 300);
    QVERIFY(!harness.model()->loading());

    harness.send(LoadImageMessage(QStringLiteral("third")));
    QTRY_COMPARE(log.calls.size(), 6);
    QCOMPARE(log.bitmaps.size(), 2);
    QCOMPARE(log.bitmaps.last().width(), 200);
    QCOMPARE(log.made, 1);
    QCOMPARE(harness.shell.alerts.items.size(), 0);
    QVERIFY(!harness.model()->loading());
}

QTEST_MAIN(tst_LoadImageCommand)
#include "tst_LoadImageCommand.moc"
