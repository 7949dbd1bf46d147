#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class OptionSelectedMessage;

// Records the student's choice on the slot shown and moves the counters so that unanswered,
// correct and wrong still add up to the number of slots.
class OptionSelectedCommand : public BaseCommand {
public:
    OptionSelectedCommand() = default;

    void execute(const OptionSelectedMessage& message);
};

} // namespace lumeth
