#pragma once

#include "commands/BaseCommand.h"
#include "dto/QuestionData.h"

namespace lumeth {

class FinishExamMessage;

// Ends the exam: the clock stops at its last value, the slots whose content was fetched become
// the result list, and the result summary comes up. Answers and counters stay as they are.
class FinishExamCommand : public BaseCommand {
public:
    FinishExamCommand() = default;

    void execute(const FinishExamMessage& message);

    // Whether a slot belongs in the result list: its question was fetched, answered or not.
    [[nodiscard]] static bool filterLoadedQuestions(const QuestionDataPtr& slot);
};

} // namespace lumeth
