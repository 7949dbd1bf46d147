#pragma once

#include "commands/BaseCommand.h"

#include <QString>

namespace lumeth {

class HttpService;
class LoadSubjectsMessage;
class PendingRequest;

// Fetches the subject list from the question service, stores it in the model and announces it.
// Made for one message; it never shows the busy indicator.
class LoadSubjectsCommand : public BaseCommand {
public:
    LoadSubjectsCommand() = default;

    void wire(Injector& injector) override;

    PendingRequest* execute(const LoadSubjectsMessage& message);
    void result(const QString& text);

protected:
    HttpService* questionsService = nullptr;
};

} // namespace lumeth
