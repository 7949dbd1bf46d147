#pragma once

// What every fuzz target shares: one application object, a container with the edition's services,
// an in-memory credential store and the model (and nothing mapped, so that no request goes out),
// a record of what the shell would have shown, and the answer format of the seed files.

#include "configuration/EditionConfiguration.h"
#include "messages/ErrorMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/SubjectsLoadedMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpService.h"
#include "platform/store/MemoryLocalStore.h"
#include "utils/LumethSpecificConstants.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace lumeth::fuzzing {

// A broken promise of the code under test: report it and stop, so that libFuzzer keeps the input.
#define LUMETH_FUZZ_CHECK(condition)                                                                         \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// Keeps Qt's warnings about bad input out of the fuzzer's output; fatal messages still abort.
inline void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// The one application object of the process, made on first use and kept to the end.
template <class Application = QCoreApplication> Application& application() {
    static int argc = 1;
    static char name[] = "lumeth-fuzz";
    static char* argv[] = {name, nullptr};
    static Application* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
        return new Application(argc, argv);
    }();
    return *app;
}

// An answer as the seed files write it: the status on the first line, then "Name: value" header
// lines up to an empty line, then the body. A first line that is no number counts as 200.
struct Answer {
    int status = 200;
    HttpHeaders headers;
    QString body;

    static Answer parse(const uint8_t* data, size_t size) {
        const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
        Answer answer;
        qsizetype at = bytes.indexOf('\n');
        bool ok = false;
        const int status = bytes.left(at < 0 ? bytes.size() : at).trimmed().toInt(&ok);
        if (ok)
            answer.status = status;
        QList<HttpHeaders::Entry> entries;
        while (at >= 0) {
            const qsizetype start = at + 1;
            at = bytes.indexOf('\n', start);
            QByteArray line = bytes.mid(start, at < 0 ? -1 : at - start);
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                break;
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                entries.append({line, QByteArray()});
            else
                entries.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        answer.headers = HttpHeaders(std::move(entries));
        if (at >= 0)
            answer.body = QString::fromUtf8(bytes.mid(at + 1));
        return answer;
    }
};

// What the shell would have shown in reply to the messages of one input.
class Shell {
public:
    void wire(Injector& injector) {
        injector.handle<ErrorMessage>([this](const ErrorMessage& m) { alerts.append(m); });
        injector.handle<NavigationMessage>(
            [this](const NavigationMessage& m) { navigations.append(m.navigationString); });
        injector.handle<ObtainQuestionMessage>(
            [this](const ObtainQuestionMessage& m) { questionsAsked.append(m.questionIndex); });
        injector.handle<SubjectsLoadedMessage>([this](const SubjectsLoadedMessage&) { ++subjectsLoaded; });
    }
    void clear() {
        alerts.clear();
        navigations.clear();
        questionsAsked.clear();
        subjectsLoaded = 0;
    }

    QList<ErrorMessage> alerts;
    QList<QStringList> navigations;
    QList<double> questionsAsked; // the slots that an ObtainQuestionMessage asked for
    int subjectsLoaded = 0;
};

// The edition's services at an address of a scheme that no network layer speaks: a request there
// fails at once (by a queued signal), touches no socket and costs next to nothing.
inline const QString kNowhere = QStringLiteral("nowhere://fuzz");

class FuzzConfiguration : public EditionConfiguration {
public:
    FuzzConfiguration()
        : EditionConfiguration(kNowhere) {}

    void configure(Container& container) const override {
        const auto& constants = container.add<LumethSpecificConstants, ISpecificConstants>(
            makeSpecificConstants(kNowhere), "specificConstants");
        container.add(std::make_unique<HttpService>(constants.LOGIN_SERVICE_URL(), HttpHeaderMap{}),
                      "loginService");
        container.add(std::make_unique<HttpService>(constants.QUESTIONS_SERVICE_URL(),
                                                    HttpHeaderMap{{"Accept", "application/json"}}),
                      "questionsService");
        container.add(std::make_unique<PravikModel>(), "pravikModel");
        container.add<MemoryLocalStore, EncryptedLocalStore>(std::make_unique<MemoryLocalStore>());
    }
};

struct Harness {
    Harness() {
        application();
        FuzzConfiguration().configure(container);
        container.build();
        container.wire(shell);
    }

    [[nodiscard]] PravikModel* model() const { return container.get<PravikModel>(); }

    // Delivers what the last input left queued (the failure of the request that its answer stood
    // in for, the abort and deletion of one abandoned), so that nothing piles up from input to
    // input. Each input calls it first, before it sets up what it checks.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Container container;
    Shell shell;
};

} // namespace lumeth::fuzzing
