#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class RepeatExamMessage;

// Starts the same exam again at slot 0: every answer cleared, the counters and the clock back to
// their start. The slots keep their fetched questions, so only slots never shown are fetched.
class RepeatExamCommand : public BaseCommand {
public:
    RepeatExamCommand() = default;

    void execute(const RepeatExamMessage& message);
};

} // namespace lumeth
