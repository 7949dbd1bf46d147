// The stand-in service under load: N question-content requests at once on loopback, each on its
// own connection, timed from the connection asked for to the whole answer read. Prints one
// "answer <ns>" per request, then the same for a bare QTcpServer in a thread of this process
// that answers every request with a body of the same size ("floor <ns>"): what the toolkit's
// sockets cost on loopback.
// With --sign-in, first one "signin <ns>" per sign-in of that account, one after the other: the
// loopback round trip of a sign-in; then one "content <ns>" per question content asked for alone.
//   lumeth-bench-service --service http://127.0.0.1:PORT [--requests N] [--sign-in USER PASSWORD]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <memory>
#include <vector>

using namespace lumeth::bench;

namespace {

// One HTTP exchange on a fresh connection; done() once the whole body named by Content-Length
// arrived (or the connection closed).
class Exchange : public QObject {
public:
    Exchange(const QString& host, quint16 port, QByteArray request, std::function<void(Exchange*)> done)
        : m_request(std::move(request))
        , m_done(std::move(done)) {
        connect(&m_socket, &QTcpSocket::connected, this, [this] { m_socket.write(m_request); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
            m_reply += m_socket.readAll();
            if (complete())
                finish();
        });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(); });
        started = monotonicNs();
        m_socket.connectToHost(host, port);
    }

    [[nodiscard]] QByteArray body() const { return m_reply.mid(m_reply.indexOf("\r\n\r\n") + 4); }
    [[nodiscard]] bool ok() const { return m_reply.startsWith("HTTP/1.1 200") && complete(); }

    qint64 started = 0;
    qint64 ended = -1;

private:
    [[nodiscard]] bool complete() const {
        const int headerEnd = m_reply.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QByteArray header = m_reply.left(headerEnd).toLower();
        const int at = header.indexOf("content-length:");
        if (at < 0)
            return false;
        const qint64 length = header.mid(at + 15, header.indexOf('\r', at) - at - 15).trimmed().toLongLong();
        return m_reply.size() - headerEnd - 4 >= length;
    }
    void finish() {
        if (ended >= 0)
            return;
        ended = monotonicNs();
        m_socket.abort();
        m_done(this);
    }

    QTcpSocket m_socket;
    QByteArray m_request;
    QByteArray m_reply;
    std::function<void(Exchange*)> m_done;
};

QByteArray get(const QString& host, const QString& pathAndQuery) {
    return QStringLiteral("GET %1 HTTP/1.1\r\nHost: %2\r\nConnection: close\r\n\r\n")
        .arg(pathAndQuery, host)
        .toUtf8();
}

// All requests at once; the times (ns) of the ones answered with 200, -1 for the others.
std::vector<qint64> inParallel(const QString& host, quint16 port, const QList<QByteArray>& requests) {
    QEventLoop loop;
    std::vector<std::unique_ptr<Exchange>> exchanges;
    qsizetype open = requests.size();
    for (const QByteArray& request : requests) {
        exchanges.push_back(std::make_unique<Exchange>(host, port, request, [&](Exchange*) {
            if (--open == 0)
                loop.quit();
        }));
    }
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    if (open > 0)
        loop.exec();
    std::vector<qint64> times;
    for (const auto& exchange : exchanges)
        times.push_back(exchange->ok() ? exchange->ended - exchange->started : -1);
    return times;
}

// The floor's server: answers every request with a fixed body as soon as its header is read.
class BareServer : public QTcpServer {
public:
    explicit BareServer(QByteArray body)
        : m_answer(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ") +
                   QByteArray::number(body.size()) + "\r\n\r\n" + body) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    if (m_pending[socket].contains("\r\n\r\n")) {
                        m_pending.remove(socket);
                        socket->write(m_answer);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }

private:
    QByteArray m_answer;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QUrl service;
    int count = 200;
    const QStringList arguments = application.arguments();
    QString user, password;
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--service"))
            service = QUrl(arguments[i + 1]);
        else if (arguments[i] == QLatin1String("--requests"))
            count = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--sign-in"))
            user = arguments[i + 1], password = arguments.value(i + 2), ++i;
    }
    if (!service.isValid() || service.port() <= 0) {
        QTextStream(stderr) << "lumeth-bench-service: --service http://127.0.0.1:PORT is needed\n";
        return 2;
    }
    const QString host = service.host();
    const auto port = quint16(service.port());

    if (!user.isEmpty()) {
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("UserName"), user},
                                                          {QStringLiteral("Password"), password}})
                                    .toJson(QJsonDocument::Compact);
        const QByteArray request =
            QStringLiteral("POST /campus/Account HTTP/1.1\r\nHost: %1\r\nConnection: close\r\n"
                           "Content-Type: application/json\r\nContent-Length: %2\r\n\r\n")
                .arg(host)
                .arg(body.size())
                .toUtf8() +
            body;
        for (int i = 0; i < 20; ++i) {
            Exchange signIn(host, port, request, [](Exchange*) {});
            while (signIn.ended < 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
            report("signin", signIn.ok() ? signIn.ended - signIn.started : -1);
        }
    }

    // The ids of the bank, from the guest path's lists of each difficulty.
    QList<int> ids;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const QString path =
            QStringLiteral("/kovda/DruvelDemo?nPreguntas=%1&dificultad=%2").arg(count).arg(difficulty);
        QByteArray body;
        Exchange listing(host, port, get(host, path), [&](Exchange* done) { body = done->body(); });
        while (listing.ended < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        for (const QJsonValue& id : QJsonDocument::fromJson(body).array())
            ids << id.toInt();
    }
    if (ids.isEmpty()) {
        QTextStream(stderr) << "lumeth-bench-service: the service listed no questions\n";
        return 1;
    }

    // One question's content at a time: the loopback round trip of a question not yet fetched.
    for (int i = 0; i < 20; ++i) {
        Exchange one(host, port,
                     get(host, QStringLiteral("/kovda/DruvelDemo?id=%1").arg(ids[i % ids.size()])),
                     [](Exchange*) {});
        while (one.ended < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        report("content", one.ok() ? one.ended - one.started : -1);
    }

    QList<QByteArray> requests;
    for (int i = 0; i < count; ++i)
        requests << get(host, QStringLiteral("/kovda/DruvelDemo?id=%1").arg(ids[i % ids.size()]));
    for (qint64 time : inParallel(host, port, requests))
        report("answer", time);

    // The floor, with a body as long as a question's.
    QByteArray sample;
    Exchange one(host, port, requests.first(), [&](Exchange* done) { sample = done->body(); });
    while (one.ended < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QThread thread;
    quint16 barePort = 0;
    auto* bare = new BareServer(sample);
    bare->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        bare,
        [&] {
            // Room for every connection at once: a full accept queue drops connections, which the
            // client then retries only a second later.
            bare->setListenBacklogSize(1024);
            bare->listen(QHostAddress::LocalHost, 0);
            barePort = bare->serverPort();
        },
        Qt::BlockingQueuedConnection);
    QList<QByteArray> floorRequests;
    for (int i = 0; i < count; ++i)
        floorRequests << get(host, QStringLiteral("/kovda/DruvelDemo?id=%1").arg(ids[i % ids.size()]));
    for (qint64 time : inParallel(QStringLiteral("127.0.0.1"), barePort, floorRequests))
        report("floor", time);
    QMetaObject::invokeMethod(
        bare, [&] { delete bare; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return 0;
}
