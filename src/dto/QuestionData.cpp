#include "dto/QuestionData.h"

#include "dto/ChangeNotification.h"

namespace lumeth {

QuestionData::QuestionData(double idQuestion)
    : m_idQuestion(idQuestion) {}

void QuestionData::setQuestion(const QuestionPtr& question) {
    assignNotifying(this, m_question, question, &QuestionData::questionChanged);
}

void QuestionData::setOptionSelected(double optionSelected) {
    m_optionSelected = optionSelected;
    if (!m_question || !m_question->options())
        return;
    // A copy, so that observers of the options cannot change what is being walked.
    const QList<OptionPtr> options = m_question->options()->items();
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i])
            options[i]->setSelected(optionSelected - 1 == double(i));
    }
}

} // namespace lumeth
