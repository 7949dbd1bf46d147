#include "commands/OptionSelectedCommand.h"

#include "dto/QuestionData.h"
#include "messages/OptionSelectedMessage.h"
#include "model/PravikModel.h"

#include <cmath>

namespace lumeth {

namespace {

// Whether a 1-based answer is the number of one of the question's options.
bool namesAnOption(double answer, qsizetype optionCount) {
    return std::isfinite(answer) && answer == std::trunc(answer) && answer >= 1 &&
           answer <= double(optionCount);
}

} // namespace

void OptionSelectedCommand::execute(const OptionSelectedMessage& message) {
    const QuestionDataPtr slot = pravikModel->questionData();
    if (!slot || !slot->question() || !slot->question()->options())
        return;
    const double newAnswer = message.newIndex + 1;
    if (!namesAnOption(newAnswer, slot->question()->options()->size()))
        return; // no option was chosen
    if (slot->optionSelected() == newAnswer)
        return;

    // The counters hold the slot's stored answer, so that is the one taken back. The message's
    // oldIndex is the screen's copy of it and may be out of step; trusting it would count one
    // slot twice or take back an answer that was never counted.
    const double oldAnswer = slot->optionSelected();
    const bool answeredBefore = !std::isnan(oldAnswer);
    const double correct = slot->question()->correct();

    slot->setOptionSelected(newAnswer);

    if (answeredBefore) {
        if (oldAnswer == correct)
            pravikModel->setCorrectQuestions(pravikModel->correctQuestions() - 1);
        else
            pravikModel->setWrongQuestions(pravikModel->wrongQuestions() - 1);
    } else {
        pravikModel->setQuestionsRemaining(pravikModel->questionsRemaining() - 1);
    }
    if (newAnswer == correct)
        pravikModel->setCorrectQuestions(pravikModel->correctQuestions() + 1);
    else
        pravikModel->setWrongQuestions(pravikModel->wrongQuestions() + 1);
}

} // namespace lumeth
