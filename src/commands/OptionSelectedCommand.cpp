#include "commands/OptionSelectedCommand.h"

#include "dto/QuestionData.h"
#include "messages/OptionSelectedMessage.h"
#include "model/PravikModel.h"

#include <cmath>

namespace lumeth {

namespace {

// The 0-based option position that a 1-based answer names, or -1 when it names none of the
// question's options.
qsizetype positionOf(double answer, qsizetype optionCount) {
    if (!std::isfinite(answer) || answer != std::trunc(answer) || answer < 1 || answer > double(optionCount))
        return -1;
    return qsizetype(answer) - 1;
}

} // namespace

void OptionSelectedCommand::execute(const OptionSelectedMessage& message) {
    const QuestionDataPtr slot = pravikModel->questionData();
    if (!slot || !slot->question() || !slot->question()->options())
        return;
    const qsizetype optionCount = slot->question()->options()->size();
    const double newAnswer = message.newIndex + 1;
    if (positionOf(newAnswer, optionCount) < 0)
        return; // not one of the shown options: nothing was chosen
    if (slot->optionSelected() == newAnswer)
        return;

    // The answer that the counters hold for this slot is the slot's own; the message's oldIndex
    // says the same thing while the screen is in step with the slot, and cannot be trusted more.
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
