#include "commands/RepeatExamCommand.h"

#include "dto/QuestionData.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/RepeatExamMessage.h"
#include "model/PravikModel.h"
#include "platform/timer/RepeatingTimer.h"
#include "utils/Constants.h"

#include <limits>

namespace lumeth {

void RepeatExamCommand::execute(const RepeatExamMessage& message) {
    Q_UNUSED(message)
    const QuestionDataListPtr examSlots = pravikModel->questionsData();
    qsizetype slotCount = 0;
    if (examSlots) {
        slotCount = examSlots->size();
        for (const QuestionDataPtr& slot : *examSlots)
            slot->setOptionSelected(std::numeric_limits<double>::quiet_NaN());
    }

    pravikModel->setQuestionData(nullptr);
    pravikModel->setCurrentQuestion(0);

    pravikModel->setQuestionsRemaining(double(slotCount));
    pravikModel->setCorrectQuestions(0);
    pravikModel->setWrongQuestions(0);

    pravikModel->setTimeValue(Constants::formatTime(0));
    pravikModel->timer()->reset();
    pravikModel->timer()->start();

    dispatcher.dispatch(ObtainQuestionMessage(pravikModel->currentQuestion()));
    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
}

} // namespace lumeth
