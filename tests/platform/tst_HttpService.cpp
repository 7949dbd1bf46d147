/*
 * Checks that HttpService sends its parameters and headers correctly and that each PendingRequest
 * ends with exactly one signal, finished or failed. An in-process QHttpServer echoes requests back
 * as JSON or returns a chosen status, while a SampleServiceProcess provides realistic answers and
 * faults. The in-process server shares the test's thread, so it can answer only while a QTRY macro
 * runs the event loop. Unlike HttpLoader, which reports a 404 as an answer, this level turns
 * statuses outside 2xx into failures.
 */
#include "platform/container/PendingRequest.h"
#include "platform/net/HttpService.h"

#include "SampleServiceProcess.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

using lumeth::HttpHeaderMap;
using lumeth::HttpParameters;
using lumeth::HttpService;
using lumeth::PendingRequest;
using lumeth::testing::SampleServiceProcess;

using QueryItems = QList<std::pair<QString, QString>>;

// The echo server and the shared service are members, so they live through all the tests;
// initTestCase sets them up once.
class tst_HttpService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sendsParametersAndHeaders_data();
    void sendsParametersAndHeaders();
    void endsOnce_data();
    void endsOnce();
    void successRange_data();
    void successRange();

private:
    // Answers every GET on /echo with what it received: the query as sent, its items decoded,
    // and the request headers.
    QHttpServer m_echo;
    quint16 m_echoPort = 0;
    SampleServiceProcess m_service;
};

// The routes are registered before listen(), so the server is complete when the first request can
// arrive.
void tst_HttpService::initTestCase() {
    m_echo.route("/echo", [](const QHttpServerRequest& request) {
        QJsonArray items;
        // Decoding here is the server's view: "%26" turns back into "&" inside a value after the
        // items have been split, so "HIST%26GEO" stays one value.
        for (const auto& [name, value] : request.query().queryItems(QUrl::FullyDecoded))
            items.append(QJsonArray{name, value});
        QJsonObject headers;
        // Header names ignore case in HTTP but JSON keys do not, so they are stored in small
        // letters and the test looks up "accept" and "authorization".
        for (const auto& [name, value] : request.headers())
            headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
        // hasQuery is kept apart from the query text because an address ending in a bare "?" has a
        // query that is empty. The text stays encoded so that the test can compare the escapes
        // themselves.
        const QJsonObject answer{{"hasQuery", request.url().hasQuery()},
                                 {"query", request.url().query(QUrl::FullyEncoded)},
                                 {"items", items},
                                 {"headers", headers}};
        return QHttpServerResponse(answer);
    });
    // Answers GET /status?code=N with that status (and a body where the status allows one).
    m_echo.route("/status", [](const QHttpServerRequest& request) {
        const int code = request.query().queryItemValue(QStringLiteral("code")).toInt();
        // A 304 answer carries no body in HTTP.
        const QByteArray body = code == 304 ? QByteArray() : QByteArray("answered");
        return QHttpServerResponse("text/plain", body, QHttpServerResponse::StatusCode(code));
    });
    // Port 0 asks the system for a free port; a result of 0 means that listening failed.
    m_echoPort = m_echo.listen(QHostAddress::LocalHost, 0);
    QVERIFY(m_echoPort != 0);
    QVERIFY(m_service.start());
}

// Each row gives the same parameters twice, as encoded text and as decoded items. The first
// catches wrong escapes, the second shows that a server reads back what was meant.
void tst_HttpService::sendsParametersAndHeaders_data() {
    QTest::addColumn<HttpParameters>("parameters");
    QTest::addColumn<QString>("query");    // as it goes over the wire
    QTest::addColumn<QueryItems>("items"); // as the server decodes it

    QTest::newRow("no parameters: bare address") << HttpParameters{} << QString() << QueryItems{};
    QTest::newRow("id as a whole number")
        << HttpParameters{{"id", 112.0}} << "id=112" << QueryItems{{"id", "112"}};
    QTest::newRow("picture name with blanks and &")
        << HttpParameters{{"imagen", "forces & levers.png"}} << "imagen=forces%20%26%20levers.png"
        << QueryItems{{"imagen", "forces & levers.png"}};
    QTest::newRow("non-ASCII") << HttpParameters{{"asignatura", QString::fromUtf8("Física y Química")}}
                               << "asignatura=F%C3%ADsica%20y%20Qu%C3%ADmica"
                               << QueryItems{{"asignatura", QString::fromUtf8("Física y Química")}};
    QTest::newRow("plus, equals, percent, hash")
        << HttpParameters{{"q", "a+b=c%d#e"}} << "q=a%2Bb%3Dc%25d%23e" << QueryItems{{"q", "a+b=c%d#e"}};
    // The items are a list of pairs, not a map, because a map would lose the repeated asignatura
    // or its order.
    QTest::newRow("repeated name in order")
        << HttpParameters{{"nPreguntas", 50.0},
                          {"dificultad", 3},
                          {"asignatura", "HIST&GEO"},
                          {"asignatura", "MAT"}}
        << "nPreguntas=50&dificultad=3&asignatura=HIST%26GEO&asignatura=MAT"
        << QueryItems{
               {"nPreguntas", "50"}, {"dificultad", "3"}, {"asignatura", "HIST&GEO"}, {"asignatura", "MAT"}};
}

void tst_HttpService::sendsParametersAndHeaders() {
    QFETCH(HttpParameters, parameters);
    QFETCH(QString, query);
    QFETCH(QueryItems, items);

    HttpService service(QStringLiteral("http://127.0.0.1:%1/echo").arg(m_echoPort),
                        HttpHeaderMap{{"Accept", "application/json"}});
    // One header comes from the constructor and one is set afterwards; both must reach the server,
    // so neither way may replace the other's headers.
    service.setHeader("Authorization", "Basic abc123");
    PendingRequest* pending = service.send(parameters);
    // The spies can be attached after send() because the result comes later, from the event loop,
    // which has not run yet.
    QSignalSpy finished(pending, &PendingRequest::finished);
    QSignalSpy failed(pending, &PendingRequest::failed);
    QTRY_COMPARE(finished.size() + failed.size(), 1);
    QCOMPARE(finished.size(), 1);

    // The first argument of the first finished signal is the body. The check above guarantees that
    // this signal exists.
    const QJsonObject echo = QJsonDocument::fromJson(finished.first().first().toString().toUtf8()).object();
    // No parameters must mean no "?" at all, not just an empty query.
    QCOMPARE(echo.value("hasQuery").toBool(), !parameters.isEmpty());
    QCOMPARE(echo.value("query").toString(), query);
    QueryItems received;
    for (const QJsonValue& item : echo.value("items").toArray())
        received.append({item.toArray().at(0).toString(), item.toArray().at(1).toString()});
    QCOMPARE(received, items);
    const QJsonObject headers = echo.value("headers").toObject();
    QCOMPARE(headers.value("accept").toString(), QString("application/json"));
    QCOMPARE(headers.value("authorization").toString(), QString("Basic abc123"));
}

// bodyStart doubles as the verdict: a text means success with a body that begins this way, an
// empty one means that the request must fail. HTTP errors and broken connections share that
// outcome.
void tst_HttpService::endsOnce_data() {
    QTest::addColumn<QStringList>("switches"); // empty: the shared service; "nobody": nothing listens
    QTest::addColumn<QString>("path");
    QTest::addColumn<HttpParameters>("parameters");
    QTest::addColumn<QString>("bodyStart"); // empty: the request fails

    QTest::newRow("question content") << QStringList() << "/kovda/DruvelDemo" << HttpParameters{{"id", 112}}
                                      << "{\"asignatura\":\"Mathematics\"";
    QTest::newRow("subject list") << QStringList() << "/kovda/DruvelDemo" << HttpParameters{}
                                  << "[{\"Abreviatura\"";
    QTest::newRow("members' path without token: 401")
        << QStringList() << "/kovda/DruvelAlumnos" << HttpParameters{} << "";
    QTest::newRow("unknown question: 404")
        << QStringList() << "/kovda/DruvelDemo" << HttpParameters{{"id", 99999}} << "";
    QTest::newRow("server error: 500")
        << QStringList{"--force-status", "500"} << "/kovda/DruvelDemo" << HttpParameters{} << "";
    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << "/kovda/DruvelDemo"
                                   << HttpParameters{} << "";
    QTest::newRow("connection closed mid-body")
        << QStringList{"--drop-mid-body"} << "/kovda/DruvelDemo" << HttpParameters{} << "";
    QTest::newRow("nobody listening")
        << QStringList{"nobody"} << "/kovda/DruvelDemo" << HttpParameters{} << "";
}

void tst_HttpService::endsOnce() {
    QFETCH(QStringList, switches);
    QFETCH(QString, path);
    QFETCH(HttpParameters, parameters);
    QFETCH(QString, bodyStart);

    QString base = m_service.baseUrl();
    SampleServiceProcess own;
    if (switches == QStringList{"nobody"}) {
        // The probe reserves a free port and gives it up at the end of this block, which leaves an
        // address where the connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    } else if (!switches.isEmpty()) {
        QVERIFY(own.start(switches));
        base = own.baseUrl();
    }

    HttpService service(base + path, HttpHeaderMap{{"Accept", "application/json"}});
    // The default is checked before it is shortened; 300 ms lets the silent server's row fail long
    // before the 5000 ms limit.
    QCOMPARE(service.transferTimeout(), 30000);
    service.setTransferTimeout(300);
    // A QPointer turns null when its object is deleted, which is how the last line sees that the
    // service has dropped the request.
    QPointer<PendingRequest> pending = service.send(parameters);
    QSignalSpy finished(pending.data(), &PendingRequest::finished);
    QSignalSpy failed(pending.data(), &PendingRequest::failed);
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, 5000);
    // Both counts are compared, so a request that finished and also failed is caught: success must
    // give 1 and 0, failure 0 and 1. The spies keep their records even after the request itself is
    // gone.
    QCOMPARE(finished.size(), bodyStart.isEmpty() ? 0 : 1);
    QCOMPARE(failed.size(), bodyStart.isEmpty() ? 1 : 0);
    if (!bodyStart.isEmpty())
        QVERIFY(finished.first().first().toString().startsWith(bodyStart));
    // The service drops the ended request itself.
    QTRY_VERIFY(pending.isNull());
}

// The rows sit on both sides of the upper limit: 299 still succeeds and 300 already fails. The 304
// row covers a status without a body.
void tst_HttpService::successRange_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("200, the lower end") << 200 << true;
    QTest::newRow("299, the upper end") << 299 << true;
    QTest::newRow("300, just above") << 300 << false;
    QTest::newRow("304 not modified") << 304 << false;
}

// A status outside 2xx with no address to follow is a failure, whatever the body.
void tst_HttpService::successRange() {
    QFETCH(int, status);
    QFETCH(bool, succeeds);

    HttpService service(QStringLiteral("http://127.0.0.1:%1/status").arg(m_echoPort), HttpHeaderMap{});
    // The wanted status travels as an ordinary parameter: 299 becomes /status?code=299, and the
    // server answers with that number.
    QPointer<PendingRequest> pending = service.send(HttpParameters{{"code", status}});
    QSignalSpy finished(pending.data(), &PendingRequest::finished);
    QSignalSpy failed(pending.data(), &PendingRequest::failed);
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, 5000);
    QCOMPARE(finished.size(), succeeds ? 1 : 0);
    QCOMPARE(failed.size(), succeeds ? 0 : 1);
    // A status such as 299 must deliver its body just as 200 does.
    if (succeeds)
        QCOMPARE(finished.first().first().toString(), QStringLiteral("answered"));
}

// A QCoreApplication is enough: the servers and requests need an event loop but no display.
QTEST_GUILESS_MAIN(tst_HttpService)
#include "tst_HttpService.moc"
