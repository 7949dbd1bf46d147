/*
 * Runs HttpLoader against local servers and checks which signals it emits, in which order, and
 * that it goes quiet once it has ended or been abandoned. Events turns the signals into a list of
 * strings, so a test compares a whole history instead of single flags. Rows that need real service
 * behaviour talk to a SampleServiceProcess, tests that must hold an answer back use TestServer,
 * and WireWatch stands in where the test's own thread has to block. In each test the listeners are
 * connected before load() where signals are checked, and the event loop then runs inside the QTRY
 * macros or qWait.
 */
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpQuery.h"

#include "SampleServiceProcess.h"
#include "TestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using lumeth::HttpHeaders;
using lumeth::HttpLoader;
using lumeth::HttpRequest;
using lumeth::testing::jsonAnswer;
using lumeth::testing::SampleServiceProcess;
using lumeth::testing::TestServer;
namespace HttpQuery = lumeth::HttpQuery;

namespace {

const QString kUser = QStringLiteral("test.student");
const QString kPassword = QStringLiteral("s3cret pass");

// What one loader reported, in order: "status 401", "complete", "ioError".
struct Events {
    // Grows in signal order, so a status that came after its body, or a second ending, shows up as
    // a different list.
    QStringList order;
    // One entry for each responseStatus signal, so its size also tells how many answers were
    // reported.
    QList<HttpHeaders> headers;
    QStringList bodies;

    // Call this before load(), or early signals are missed. The lambdas hold this, so the Events
    // object must stay where it is while signals can still arrive. The loader is also the context
    // object, which ends the connections when it is destroyed.
    void listen(HttpLoader& loader) {
        QObject::connect(&loader, &HttpLoader::responseStatus, &loader,
                         [this](int status, const HttpHeaders& h) {
                             order << QStringLiteral("status %1").arg(status);
                             headers << h;
                         });
        QObject::connect(&loader, &HttpLoader::complete, &loader, [this](const QString& body) {
            order << QStringLiteral("complete");
            bodies << body;
        });
        QObject::connect(&loader, &HttpLoader::ioError, &loader,
                         [this](const QString&) { order << QStringLiteral("ioError"); });
    }
    // A status alone does not count as an end: the body, or a failure while it is read, is still
    // to come.
    [[nodiscard]] bool ended() const { return order.contains("complete") || order.contains("ioError"); }
};

// Builds the JSON sign-in for kUser. The password is a parameter so that the same helper gives
// both the accepted sign-in (kPassword) and the refused one ("wrong").
HttpRequest signIn(const QString& url, const QString& password) {
    const QJsonObject body{{"UserName", kUser}, {"Password", password}};
    return HttpRequest{HttpRequest::Method::Post,
                       url,
                       {{"Content-Type", "application/json"}},
                       QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

HttpRequest get(const QString& url) {
    return HttpRequest{HttpRequest::Method::Get, url, {{"Accept", "application/json"}}, {}};
}

// A listener on a thread of its own, so that the test's thread can block: it tells when the first
// connection is up and keeps the first line of the request that comes over it.
class WireWatch : public QThread {
public:
    // The release has to come before wait(): a thread that has read its request line is parked on
    // m_done and would never finish otherwise. If run() has already returned early, the extra
    // permit does no harm.
    ~WireWatch() override {
        m_done.release();
        wait();
    }
    // Starts the thread and returns the port it got, or 0 if binding failed or took over five
    // seconds. Waiting on m_listening also makes it right to read m_port here, since the other
    // thread writes it before the release.
    [[nodiscard]] quint16 listen() {
        start();
        return m_listening.tryAcquire(1, 5000) ? m_port : 0;
    }
    // Blocks the calling thread until a client has connected.
    [[nodiscard]] bool connected(int timeoutMs) { return m_connected.tryAcquire(1, timeoutMs); }
    // The request line, once it has arrived; empty before.
    [[nodiscard]] QByteArray firstLine() {
        // Never blocks, because QTRY_COMPARE calls this repeatedly while it runs the event loop.
        // The permit can be taken once, so the line is copied to m_line then and later calls
        // return that copy.
        if (m_arrived.tryAcquire())
            m_line = m_firstLine;
        return m_line;
    }

protected:
    void run() override {
        // Created inside run() so that the server and its socket belong to this thread. The
        // waitFor calls below do their own waiting, so the thread needs no event loop.
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0))
            m_port = server.serverPort();
        // Released after a failed listen too, so that listen() returns 0 at once instead of using
        // up its five seconds.
        m_listening.release();
        if (!m_port || !server.waitForNewConnection(10000))
            return;
        // Signals the connection before anything is read, because a request with a body may not
        // send its bytes until the test's thread handles events again.
        m_connected.release();
        QTcpSocket* socket = server.nextPendingConnection();
        QByteArray received;
        // The request line may arrive in pieces, so the bytes are collected until the first line
        // break or until ten seconds pass without data.
        while (!received.contains("\r\n") && socket->waitForReadyRead(10000))
            received += socket->readAll();
        m_firstLine = received.left(received.indexOf("\r\n"));
        m_arrived.release();
        // The connection stays open, unanswered, until the test is done with it.
        m_done.acquire();
    }

private:
    // Written by run() before m_listening is released; 0 means that there is no listening port.
    quint16 m_port = 0;
    QByteArray m_firstLine; // written on the listener's thread before m_arrived is released
    // Belongs to the thread that calls firstLine(); the listener's thread does not touch it.
    QByteArray m_line;
    QSemaphore m_listening;
    QSemaphore m_connected;
    QSemaphore m_arrived;
    QSemaphore m_done;
};

} // namespace

// Qt Test calls initTestCase first and then the private slots in declared order, running each test
// once for each row of the _data slot of the same name.
class tst_HttpLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void statusBeforeBody_data();
    void statusBeforeBody();
    void headerNamesIgnoreCase_data();
    void headerNamesIgnoreCase();
    void transportFailure_data();
    void transportFailure();
    void newRequestAbandonsPending();
    void actingInStatusHandler_data();
    void actingInStatusHandler();
    void abandonReportsNothing();
    void requestLeavesWithoutTheEventLoop_data();
    void requestLeavesWithoutTheEventLoop();

private:
    QTemporaryDir m_dir;
    QString m_accounts;
    // Declared after m_dir, so it is destroyed first and the service object is gone before the
    // directory with its accounts file is removed.
    SampleServiceProcess m_service;
};

// The accounts file must exist before the service starts, since its path goes in on the command
// line. If a QVERIFY fails here, Qt Test skips the tests that follow.
void tst_HttpLoader::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_accounts = m_dir.filePath("accounts.json");
    QVERIFY(SampleServiceProcess::writeAccounts(m_accounts, kUser, kPassword));
    QVERIFY(m_service.start({"--accounts", m_accounts}));
}

// The rows share one expectation: an HTTP answer, whatever its status, gives "status N" and then
// "complete". A 401, 404 or 500 is therefore not an ioError at this level.
void tst_HttpLoader::statusBeforeBody_data() {
    QTest::addColumn<QStringList>("switches"); // empty: the shared, well-behaved service
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("bodyHolds");

    QTest::newRow("accepted sign-in") << QStringList() << "sign-in" << 200 << "\"resultado\"";
    QTest::newRow("refused sign-in: 401 is an answer")
        << QStringList() << "refused sign-in" << 401 << "\"error\"";
    QTest::newRow("unknown question: 404 is an answer")
        << QStringList() << "unknown question" << 404 << "\"error\"";
    QTest::newRow("server error: 500 is an answer")
        << QStringList{"--force-status", "500"} << "subjects" << 500 << "\"error\"";
    QTest::newRow("list that is no array") << QStringList{"--list-not-array"} << "list" << 200 << "\"ids\"";
}

void tst_HttpLoader::statusBeforeBody() {
    QFETCH(QStringList, switches);
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QString, bodyHolds);

    SampleServiceProcess own;
    SampleServiceProcess* service = &m_service;
    // Switches change how a service process behaves as a whole, so such a row gets its own process
    // and leaves m_service unchanged for the others. It is a separate process and needs the
    // accounts path again.
    if (!switches.isEmpty()) {
        QVERIFY(own.start(QStringList{"--accounts", m_accounts} + switches));
        service = &own;
    }
    HttpLoader loader;
    Events events;
    events.listen(loader);
    if (request == "sign-in")
        loader.load(signIn(service->signInUrl(), kPassword));
    else if (request == "refused sign-in")
        loader.load(signIn(service->signInUrl(), "wrong"));
    else if (request == "unknown question")
        loader.load(get(HttpQuery::withQuery(service->guestUrl(), {{"id", 99999}})));
    else if (request == "list")
        loader.load(get(HttpQuery::withQuery(service->guestUrl(), {{"nPreguntas", 5}, {"dificultad", 1}})));
    else
        loader.load(get(service->guestUrl()));
    // Checked before the event loop runs: load() itself must mark the loader as pending, not the
    // first network event.
    QVERIFY(loader.isPending());

    QTRY_VERIFY(events.ended());
    QTest::qWait(50); // nothing more may follow
    // For the refused sign-in this is exactly "status 401", "complete". An ioError, a repeated
    // status or the reverse order would make the lists differ. It also guarantees that bodies has
    // an entry for first() below.
    QCOMPARE(events.order, QStringList({QStringLiteral("status %1").arg(status), "complete"}));
    QVERIFY2(events.bodies.first().contains(bodyHolds), qPrintable(events.bodies.first()));
    QVERIFY(!loader.isPending());
}

// Both sides of the comparison vary: the switches change the letter case the service sends, and
// lookedUpAs changes the case the test asks for. A lookup that folded just one side would fail
// some row.
void tst_HttpLoader::headerNamesIgnoreCase_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("lookedUpAs");

    QTest::newRow("Www-Authenticate looked up in capitals")
        << QStringList() << "refused sign-in" << QByteArray("WWW-AUTHENTICATE");
    QTest::newRow("www-authenticate looked up as Www-Authenticate")
        << QStringList{"--refusal-header", "lower"} << "refused sign-in" << QByteArray("Www-Authenticate");
    QTest::newRow("WWW-AUTHENTICATE looked up as Www-Authenticate")
        << QStringList{"--refusal-header", "upper"} << "refused sign-in" << QByteArray("Www-Authenticate");
    QTest::newRow("Mensaje looked up in small letters")
        << QStringList() << "short list" << QByteArray("mensaje");
}

void tst_HttpLoader::headerNamesIgnoreCase() {
    QFETCH(QStringList, switches);
    QFETCH(QString, request);
    QFETCH(QByteArray, lookedUpAs);

    SampleServiceProcess service;
    QVERIFY(service.start(QStringList{"--accounts", m_accounts} + switches));
    HttpLoader loader;
    Events events;
    events.listen(loader);
    if (request == "refused sign-in")
        loader.load(signIn(service.signInUrl(), "wrong"));
    else
        loader.load(get(HttpQuery::withQuery(service.guestUrl(), {{"nPreguntas", 50}, {"dificultad", 3}})));
    QTRY_VERIFY(events.ended());
    // Makes sure there is exactly one set of headers before first() takes a reference to it.
    QCOMPARE(events.headers.size(), 1);
    const HttpHeaders& headers = events.headers.first();
    QVERIFY(headers.contains(lookedUpAs));
    QVERIFY(!headers.value(lookedUpAs).isEmpty());
    // A longer name that begins with a real header name must not match: case is ignored, the rest
    // of the name is not.
    QVERIFY(!headers.contains("Www-Authenticate-Not"));
    // An absent header gives a null value, which a caller can tell apart from a header that was
    // sent empty.
    QVERIFY(headers.value("X-Absent").isNull());
}

// These rows end in ioError without "complete". statusFirst marks the one where the answer had
// already begun, so that a status was reported before the connection broke.
void tst_HttpLoader::transportFailure_data() {
    QTest::addColumn<QStringList>("switches"); // "nobody" for a port where nothing listens
    QTest::addColumn<bool>("statusFirst");

    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << false;
    QTest::newRow("connection closed mid-body") << QStringList{"--drop-mid-body"} << true;
    QTest::newRow("nobody listening") << QStringList{"nobody"} << false;
}

void tst_HttpLoader::transportFailure() {
    QFETCH(QStringList, switches);
    QFETCH(bool, statusFirst);

    QString url;
    SampleServiceProcess service;
    if (switches == QStringList{"nobody"}) {
        // Port 0 lets the system choose a free port. The probe closes at the end of this block,
        // before load(), so the address is well formed but nothing answers there.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        url = QStringLiteral("http://127.0.0.1:%1/kovda/DruvelDemo").arg(probe.serverPort());
    } else {
        QVERIFY(service.start(QStringList{"--accounts", m_accounts} + switches));
        url = service.guestUrl();
    }

    HttpLoader loader;
    // Pins the default of 30 seconds before it is replaced. With 300 ms, the server that waits
    // 60000 ms before it answers leads to an ioError well within the 5000 ms allowed below.
    QCOMPARE(loader.transferTimeout(), 30000);
    loader.setTransferTimeout(300);
    Events events;
    events.listen(loader);
    loader.load(get(url));
    QTRY_VERIFY_WITH_TIMEOUT(events.ended(), 5000);
    QTest::qWait(50);
    QStringList expected{"ioError"};
    // The broken body gives "status 200", "ioError": the status stands although the body never
    // completes, and no partial text is reported as complete.
    if (statusFirst)
        expected.prepend("status 200");
    QCOMPARE(events.order, expected);
}

void tst_HttpLoader::newRequestAbandonsPending() {
    // The first request's answer is held back until the second one has been reported.
    TestServer server;
    QVERIFY(server.isListening());
    // The two requests get different bodies, so the body that is reported tells which of them it
    // belongs to.
    server.answer = [](const QHttpServerRequest& request) {
        return jsonAnswer(request.query().hasQueryItem("id") ? R"({"id":101})" : "[1,2,3]");
    };
    server.hold = [](const QHttpServerRequest& request) { return request.query().hasQueryItem("id"); };
    HttpLoader loader;
    Events events;
    events.listen(loader);

    const QString guestUrl = server.baseUrl() + "/kovda/DruvelDemo";
    loader.load(get(HttpQuery::withQuery(guestUrl, {{"id", 101}})));
    // Waits until the first request has reached the server. Without this the second load() could
    // replace it before it was ever sent, and no late answer would be tested.
    QTRY_COMPARE(server.heldCount(), 1);
    loader.load(get(guestUrl));
    QTRY_VERIFY(events.ended());
    QCOMPARE(events.order, QStringList({"status 200", "complete"}));

    // The answer {"id":101} is let go after the loader has moved on. The history must stay at one
    // status and one body, and that body must be the second request's.
    QVERIFY(server.releaseHeld());
    QCOMPARE(events.order, QStringList({"status 200", "complete"}));
    QCOMPARE(events.bodies, QStringList{"[1,2,3]"});
    QVERIFY(!loader.isPending());
}

// A listener that has acted on the status (a refusal header) may move on from inside the handler.
void tst_HttpLoader::actingInStatusHandler_data() {
    QTest::addColumn<bool>("startAnother");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("abandon") << false << QStringList{"status 401"};
    // The first request contributes its 401 and nothing else; its body is dropped, so the single
    // "complete" belongs to the second request.
    QTest::newRow("start another request") << true << QStringList{"status 401", "status 200", "complete"};
}

void tst_HttpLoader::actingInStatusHandler() {
    QFETCH(bool, startAnother);
    QFETCH(QStringList, order);

    HttpLoader loader;
    Events events;
    events.listen(loader);
    bool acted = false;
    // Connected after events.listen(), and Qt calls slots in the order they were connected. The
    // 401 is therefore recorded before this handler abandons or replaces the request.
    connect(&loader, &HttpLoader::responseStatus, this, [&](int status) {
        // Acting once is enough: the flag keeps a second 401 from starting yet another request,
        // and the 200 of the follow-up passes through untouched.
        if (status != 401 || acted)
            return;
        acted = true;
        if (startAnother)
            loader.load(get(m_service.guestUrl()));
        else
            loader.abandon();
    });

    loader.load(signIn(m_service.signInUrl(), "wrong"));
    QTRY_VERIFY(acted);
    // An abandoned request reports no end, so waiting for one would time out in that row.
    if (startAnother)
        QTRY_VERIFY(events.ended());
    // Leaves time for the rest of the 401 answer to arrive. If the loader still followed that
    // request, an extra "complete" would appear in the list.
    QTest::qWait(200);
    QCOMPARE(events.order, order);
    QVERIFY(!loader.isPending());
}

void tst_HttpLoader::abandonReportsNothing() {
    TestServer server;
    QVERIFY(server.isListening());
    server.answer = [](const QHttpServerRequest&) { return jsonAnswer("[]"); };
    server.hold = [](const QHttpServerRequest&) { return true; };
    HttpLoader loader;
    Events events;
    events.listen(loader);
    loader.load(get(server.baseUrl() + "/kovda/DruvelDemo"));
    // The request must be with the server when it is abandoned; otherwise the test would cover
    // just a request that had not left yet.
    QTRY_COMPARE(server.heldCount(), 1);
    loader.abandon();
    // abandon() takes effect at once, without a turn of the event loop, and is silent: not even an
    // ioError tells the listener.
    QVERIFY(!loader.isPending());

    QVERIFY(server.releaseHeld());
    QVERIFY(events.order.isEmpty());
}

// One row with a body and one without, because the two leave in different ways; in both, the
// connection has to come up while the caller is blocked.
void tst_HttpLoader::requestLeavesWithoutTheEventLoop_data() {
    QTest::addColumn<bool>("post");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("sign-in, with a body") << true << QByteArray("POST /campus/Account HTTP/1.1");
    QTest::newRow("question list") << false << QByteArray("GET /campus/Account HTTP/1.1");
}

// What the caller does right after asking (at start: making and painting a whole screen) must not
// hold the request back: the connection is made at once. Qt takes a body from the asking thread,
// so a request with one is sent whole when that thread's events next run.
void tst_HttpLoader::requestLeavesWithoutTheEventLoop() {
    QFETCH(bool, post);
    QFETCH(QByteArray, line);

    // Declared before the loader, so the loader goes first at the end of the test and the
    // listener's thread is released afterwards.
    WireWatch wire;
    const quint16 port = wire.listen();
    QVERIFY(port != 0);
    const QString url = QStringLiteral("http://127.0.0.1:%1/campus/Account").arg(port);
    HttpLoader loader;
    loader.load(post ? signIn(url, kPassword) : get(url));
    // This thread blocks here: none of its events is handled until the connection is up.
    QVERIFY2(wire.connected(10000), "the request waited for the event loop");
    // From here the event loop runs again between attempts, which lets the body, and with it the
    // POST request line, go out.
    QTRY_COMPARE(wire.firstLine(), line);
}

// Gives the tests a QCoreApplication, whose event loop the sockets need, without requiring a
// display.
QTEST_GUILESS_MAIN(tst_HttpLoader)
#include "tst_HttpLoader.moc"
