#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class ReviseQuestionMessage;

// Shows one slot of the result list on the revision screen. Nothing else changes; the clock stays
// stopped.
class ReviseQuestionCommand : public BaseCommand {
public:
    ReviseQuestionCommand() = default;

    void execute(const ReviseQuestionMessage& message);
};

} // namespace lumeth
