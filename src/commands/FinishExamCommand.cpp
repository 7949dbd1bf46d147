/*
 * Closes an exam in one synchronous pass: the clock stops, the model's slots are filtered into a
 * new list, and the summary is asked for.
 */
#include "commands/FinishExamCommand.h"

#include "messages/FinishExamMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/timer/RepeatingTimer.h"
#include "utils/Constants.h"

#include <memory>

namespace lumeth {

void FinishExamCommand::execute(const FinishExamMessage& message) {
    Q_UNUSED(message)
    pravikModel->timer()->stop();

    // Stays empty when the model has no slots, so the model receives an empty list, not a null
    // one.
    QList<QuestionDataPtr> loaded;
    if (const QuestionDataListPtr examSlots = pravikModel->questionsData()) {
        for (const QuestionDataPtr& slot : *examSlots) {
            if (filterLoadedQuestions(slot))
                loaded.append(slot);
        }
    }
    // Stored before the navigation message, so the list is in place when the summary is asked for.
    pravikModel->setLoadedQuestions(std::make_shared<QuestionDataList>(loaded));

    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_RESULT_SUMMARY_VIEW));
}

bool FinishExamCommand::filterLoadedQuestions(const QuestionDataPtr& slot) {
    return slot && slot->question();
}

} // namespace lumeth
