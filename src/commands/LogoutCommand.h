#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class HttpService;
class ISpecificConstants;
class LogoutMessage;

// Returns the app to the guest state and shows the login screen. Stored credentials, the subject
// list and the last exam stay.
class LogoutCommand : public BaseCommand {
public:
    LogoutCommand() = default;

    void wire(Injector& injector) override;

    void execute(const LogoutMessage& message);

protected:
    HttpService* questionsService = nullptr;
    ISpecificConstants* specificConstants = nullptr;
};

} // namespace lumeth
