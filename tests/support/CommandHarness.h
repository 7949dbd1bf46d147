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
#include "TestServer.h"
#include "utils/Constants.h"

#include <QByteArrayList>
#include <QTest>

#include <functional>
#include <initializer_list>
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
        // How a failed comparison shows an alert: its severity and text, or that it is the generic one.
        friend char* toString(const Alert& alert) {
            if (alert.severity.isNull() && alert.text.isNull())
                return qstrdup("generic alert");
            return QTest::toString(QStringLiteral("%1 alert \"%2\"").arg(alert.severity, alert.text));
        }
    };
    // The alerts shown, in order; a failed comparison prints both lists whole.
    struct Alerts {
        Alerts() = default;
        Alerts(std::initializer_list<Alert> alerts)
            : items(alerts) {}
        void append(const Alert& alert) { items.append(alert); }
        [[nodiscard]] bool isEmpty() const { return items.isEmpty(); }
        friend bool operator==(const Alerts&, const Alerts&) = default;
        friend char* toString(const Alerts& alerts) {
            QByteArrayList shown;
            for (const Alert& alert : alerts.items) {
                char* one = toString(alert);
                shown << one;
                delete[] one;
            }
            return qstrdup(shown.isEmpty() ? "no alert" : shown.join(", ").constData());
        }
        QList<Alert> items;
    };
    // The screens asked for, in order, as paths; printed whole like the alerts.
    struct Navigations {
        Navigations() = default;
        Navigations(std::initializer_list<QStringList> paths)
            : items(paths) {}
        void append(const QStringList& path) { items.append(path); }
        friend bool operator==(const Navigations&, const Navigations&) = default;
        friend char* toString(const Navigations& navigations) {
            QStringList shown;
            for (const QStringList& path : navigations.items)
                shown << path.join(u'/');
            return QTest::toString(shown.isEmpty() ? QStringLiteral("no screen") : shown.join(u", "));
        }
        QList<QStringList> items;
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

    Alerts alerts;
    Navigations navigations;
    QList<std::pair<QString, int>> clockAtNavigation;
    int subjectsLoaded = 0;

private:
    PravikModel* m_model = nullptr;
};

// A built container whose services live at baseUrl, with a shell wired to it. The services keep
// their normal transfer time-out: under load a sound answer may take long.
class CommandHarness {
public:
    // Enough to tell a silent service from one that answers, so its rows need not wait the normal time.
    static constexpr int kSilentServiceTimeoutMs = 300;

    explicit CommandHarness(const QString& baseUrl) {
        TestConfiguration(baseUrl).configure(container);
        container.build();
        container.wire(shell);
    }

    // For a row whose service never answers: both services give up after kSilentServiceTimeoutMs.
    void expectSilence() const {
        loginService()->setTransferTimeout(kSilentServiceTimeoutMs);
        questionsService()->setTransferTimeout(kSilentServiceTimeoutMs);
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
