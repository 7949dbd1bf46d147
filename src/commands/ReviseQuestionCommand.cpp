#include "commands/ReviseQuestionCommand.h"

#include "dto/QuestionData.h"
#include "messages/NavigationMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "utils/Constants.h"

namespace lumeth {

void ReviseQuestionCommand::execute(const ReviseQuestionMessage& message) {
    // The revision screen shows a fetched question; a slot without one has nothing to review and
    // would leave the screen without content.
    if (!message.questionData || !message.questionData->question())
        return;
    pravikModel->setQuestionData(message.questionData);
    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_QUESTION_REVISION_VIEW));
}

} // namespace lumeth
