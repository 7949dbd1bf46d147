#pragma once

#include "commands/BaseCommand.h"

#include <QString>

#include <memory>

namespace lumeth {

class HttpHeaders;
class HttpLoader;
class HttpService;
class LoadQuestionsMessage;
class LogoutMessage;

// Starts an exam: asks the question service for ids that match the settings, makes one slot per
// id, resets the counters and the clock, has slot 0 shown and shows the question screen.
// Long-lived: one loader serves every start, and a new start abandons the one still under way.
class LoadQuestionsCommand : public BaseCommand {
public:
    LoadQuestionsCommand();
    ~LoadQuestionsCommand() override;

    void wire(Injector& injector) override;

    void execute(const LoadQuestionsMessage& message);

    // The loader's three events for the newest start.
    void onResponseStatus(int status, const HttpHeaders& headers);
    void onComplete(const QString& body);
    void onIOError(const QString& reason);
    // Signing out (the back key on the set-up screen) drops an exam start still under way: its
    // answer must not put a signed-out student into an exam.
    void onLogout(const LogoutMessage& message);

    // No slot shown, counters at 0, the clock reset to "00:00" and stopped.
    void resetExam();

protected:
    HttpService* questionsService = nullptr;

private:
    int m_status = 0;
    bool m_messageShown = false;
    std::unique_ptr<HttpLoader> m_loader;
};

} // namespace lumeth
