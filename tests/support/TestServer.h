#pragma once

#include <QCoreApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <vector>

namespace lumeth::testing {

// A server made by the test for exact control: it answers the account path, both question paths
// and "/picture" with whatever `answer` returns for the request, and keeps every request it saw.
// Answers of the requests that `hold` picks are held back until releaseHeld(), so that a test can
// let a late answer arrive exactly when it wants to, and then know that it has arrived.
class TestServer {
public:
    struct Seen {
        QHttpServerRequest::Method method = QHttpServerRequest::Method::Unknown;
        QString path;
        QString query; // as it came over the wire
        QList<std::pair<QString, QString>> items;
        bool hasAuthorization = false;
        QByteArray authorization;
        QByteArray accept;
        QByteArray contentType;
        QByteArray body;
    };
    using Answer = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
    using Hold = std::function<bool(const QHttpServerRequest&)>;

    TestServer() {
        const auto handler = [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            Seen seen;
            seen.method = request.method();
            seen.path = request.url().path();
            seen.query = request.url().query(QUrl::FullyEncoded);
            seen.items = request.query().queryItems(QUrl::FullyDecoded);
            for (const auto& [name, value] : request.headers()) {
                if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
                    seen.hasAuthorization = true;
                    seen.authorization = value;
                } else if (name.compare("Accept", Qt::CaseInsensitive) == 0) {
                    seen.accept = value;
                } else if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
                    seen.contentType = value;
                }
            }
            seen.body = request.body();
            requests.append(seen);
            auto response = std::make_shared<QHttpServerResponse>(
                answer ? answer(request) : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound));
            if (hold && hold(request)) {
                // The responder keeps a plain pointer to its socket, which goes when the client hangs up.
                QPointer<QTcpSocket> socket = responder.socket();
                m_held.push_back(
                    {std::make_shared<QHttpServerResponder>(std::move(responder)), response, socket});
                return;
            }
            response->write(std::move(responder));
        };
        for (const char* path : {"/campus/Account", "/kovda/DruvelDemo", "/kovda/DruvelAlumnos", "/picture"})
            m_server.route(QString::fromLatin1(path), handler);
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] bool isListening() const { return m_port != 0; }
    [[nodiscard]] QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    [[nodiscard]] qsizetype heldCount() const { return qsizetype(m_held.size()); }

    // Sends every held answer, oldest first, and returns once the client has either read each of
    // them to the end or hung up before (an abandoned request), and the events that its reading
    // posted have been delivered: whatever the answers cause has happened by then. False when the
    // client did neither within the time.
    [[nodiscard]] bool releaseHeld(int timeoutMs = 10000) {
        std::vector<QPointer<QTcpSocket>> sockets;
        for (Held& held : std::exchange(m_held, {})) {
            const QPointer<QTcpSocket>& socket = held.socket;
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                continue;
            // The client closes the connection once it has read the whole answer; that close is
            // what tells the test that the answer has been taken in.
            held.response->addHeader("Connection", "close");
            held.response->write(std::move(*held.responder));
            socket->flush();
            sockets.push_back(socket);
        }
        const bool taken = QTest::qWaitFor(
            [&] {
                for (const QPointer<QTcpSocket>& socket : sockets) {
                    if (socket && socket->state() != QAbstractSocket::UnconnectedState)
                        return false;
                }
                return true;
            },
            timeoutMs);
        // The client posted what it read before it closed; deliver that, and what it posts in turn.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return taken;
    }

    Answer answer;
    Hold hold;
    QList<Seen> requests;

private:
    struct Held {
        std::shared_ptr<QHttpServerResponder> responder;
        std::shared_ptr<QHttpServerResponse> response;
        QPointer<QTcpSocket> socket;
    };

    QHttpServer m_server;
    quint16 m_port = 0;
    std::vector<Held> m_held;
};

inline QHttpServerResponse
jsonAnswer(const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers = {},
           QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    QHttpServerResponse response("application/json", body, status);
    for (const auto& [name, value] : headers)
        response.addHeader(name, value);
    return response;
}

// The address of a port on 127.0.0.1 where nothing answers: the connection is refused.
inline QString closedBaseUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace lumeth::testing
