/*
 * Setters for a question's observable fields, each handing the field, the new value and its own
 * signal to assignNotifying. They check no ranges and do not compare fields with each other, so
 * setCorrect accepts a position that options() does not have.
 */
#include "dto/Question.h"

#include "dto/ChangeNotification.h"

namespace lumeth {

Question::Question() = default;

void Question::setStatement(const QString& statement) {
    assignNotifying(this, m_statement, statement, &Question::statementChanged);
}

// The list is shared, not copied: adding an option to it later does not pass through here and
// raises no optionsChanged.
void Question::setOptions(const OptionListPtr& options) {
    assignNotifying(this, m_options, options, &Question::optionsChanged);
}

void Question::setCorrect(double correct) {
    assignNotifying(this, m_correct, correct, &Question::correctChanged);
}

void Question::setNumber(double number) {
    assignNotifying(this, m_number, number, &Question::numberChanged);
}

void Question::setExamSession(const QString& examSession) {
    assignNotifying(this, m_examSession, examSession, &Question::examSessionChanged);
}

void Question::setSubject(const QString& subject) {
    assignNotifying(this, m_subject, subject, &Question::subjectChanged);
}

void Question::setComment(const QString& comment) {
    assignNotifying(this, m_comment, comment, &Question::commentChanged);
}

void Question::setImage(const QString& image) {
    assignNotifying(this, m_image, image, &Question::imageChanged);
}

} // namespace lumeth
