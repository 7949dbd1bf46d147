#pragma once

#include "messages/ErrorMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/SubjectsLoadedMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/net/HttpService.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/timer/RepeatingTimer.h"
#include "SampleServiceProcess.h"
#include "TestConfiguration.h"
#include "utils/Constants.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace lumeth::testing {

// What the shell would have shown: the alerts, the screens asked for and the subject-list notices,
// with the clock as it stood when each screen was asked for.
class Shell {
public:
    struct Alert {
        QString severity;
        QString text;
        friend bool operator==(const Alert&, const Alert&) = default;
    };

    void wire(Injector& injector) {
        m_model = injector.get<PravikModel>();
        injector.handle<ErrorMessage>([this](const ErrorMessage& m) {
            alerts.append({m.severity, m.errorMessage});
        });
        injector.handle<NavigationMessage>([this](const NavigationMessage& m) {
            navigations.append(m.navigationString);
            clockAtNavigation.append({m_model->timeValue(), m_model->timer()->currentCount()});
        });
        injector.handle<SubjectsLoadedMessage>([this](const SubjectsLoadedMessage&) { ++subjectsLoaded; });
    }

    QList<Alert> alerts;
    QList<QStringList> navigations;
    QList<std::pair<QString, int>> clockAtNavigation;
    int subjectsLoaded = 0;

private:
    PravikModel* m_model = nullptr;
};

// A built container whose services live at baseUrl, with a shell wired to it and short time-outs.
class CommandHarness {
public:
    static constexpr int kTimeoutMs = 300;

    explicit CommandHarness(const QString& baseUrl) {
        TestConfiguration(baseUrl).configure(container);
        container.build();
        container.wire(shell);
        loginService()->setTransferTimeout(kTimeoutMs);
        questionsService()->setTransferTimeout(kTimeoutMs);
    }

    [[nodiscard]] PravikModel* model() const { return container.get<PravikModel>(); }
    [[nodiscard]] EncryptedLocalStore* store() const { return container.get<EncryptedLocalStore>(); }
    [[nodiscard]] HttpService* loginService() const { return container.get<HttpService>("loginService"); }
    [[nodiscard]] HttpService* questionsService() const {
        return container.get<HttpService>("questionsService");
    }
    void send(const Message& message) const { container.dispatcher().dispatch(message); }

    Container container;
    Shell shell;
};

// The address of a port on 127.0.0.1 where nothing answers: the connection is refused.
inline QString closedBaseUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// A server made by the test for exact control: it answers the account path and both question
// paths with whatever `answer` returns for the request, and keeps every request it saw.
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

    TestServer() {
        const auto handler = [this](const QHttpServerRequest& request) {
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
            return answer ? answer(request) : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        };
        m_server.route("/campus/Account", handler);
        m_server.route("/kovda/DruvelDemo", handler);
        m_server.route("/kovda/DruvelAlumnos", handler);
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] bool isListening() const { return m_port != 0; }
    [[nodiscard]] QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    Answer answer;
    QList<Seen> requests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

inline QHttpServerResponse
jsonAnswer(const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers = {},
           QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    QHttpServerResponse response("application/json", body, status);
    for (const auto& [name, value] : headers)
        response.addHeader(name, value);
    return response;
}

// Serves a test row's peer and gives its base address: the test server with a fixed answer when
// there is one, nothing at all for the switch "closed", otherwise the stand-in service started with
// the switches (an empty address when it does not start).
inline QString startPeer(const QStringList& switches, const QByteArray& answer, TestServer& server,
                         SampleServiceProcess& service,
                         const QList<std::pair<QByteArray, QByteArray>>& headers = {},
                         QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    if (!answer.isNull()) {
        server.answer = [answer, headers, status](const QHttpServerRequest&) {
            return jsonAnswer(answer, headers, status);
        };
        return server.baseUrl();
    }
    if (switches == QStringList{"closed"})
        return closedBaseUrl();
    if (!service.start(switches))
        return QString();
    return service.baseUrl();
}

} // namespace lumeth::testing

Q_DECLARE_METATYPE(lumeth::testing::Shell::Alert)
