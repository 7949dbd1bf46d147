/*
 * Routes the notifying setters through assignNotifying, each with its field and its signal, and
 * turns timer ticks into clock text. A tick runs updateTimeValue, which goes through setTimeValue,
 * so the clock announces itself like the other fields.
 */
#include "model/PravikModel.h"

#include "dto/ChangeNotification.h"
#include "platform/timer/RepeatingTimer.h"
#include "utils/Constants.h"

namespace lumeth {

PravikModel::PravikModel(QObject* parent)
    : QObject(parent)
    , m_timer(new RepeatingTimer(kClockDelayMs, this)) {
    connect(m_timer, &RepeatingTimer::ticked, this, &PravikModel::updateTimeValue);
}

void PravikModel::setUser(const UserPtr& user) {
    assignNotifying(this, m_user, user, &PravikModel::userChanged);
}

void PravikModel::setPravikConfig(const PravikConfigPtr& pravikConfig) {
    assignNotifying(this, m_pravikConfig, pravikConfig, &PravikModel::pravikConfigChanged);
}

// Moves only the slot number; questionData stays as it is, so a caller that shows another slot has
// to set both.
void PravikModel::setCurrentQuestion(double currentQuestion) {
    assignNotifying(this, m_currentQuestion, currentQuestion, &PravikModel::currentQuestionChanged);
}

void PravikModel::setQuestionData(const QuestionDataPtr& questionData) {
    assignNotifying(this, m_questionData, questionData, &PravikModel::questionDataChanged);
}

// The three counters are independent fields: setting one does not adjust the others, and keeping
// them consistent is the caller's task.
void PravikModel::setQuestionsRemaining(double questionsRemaining) {
    assignNotifying(this, m_questionsRemaining, questionsRemaining, &PravikModel::questionsRemainingChanged);
}

void PravikModel::setCorrectQuestions(double correctQuestions) {
    assignNotifying(this, m_correctQuestions, correctQuestions, &PravikModel::correctQuestionsChanged);
}

void PravikModel::setWrongQuestions(double wrongQuestions) {
    assignNotifying(this, m_wrongQuestions, wrongQuestions, &PravikModel::wrongQuestionsChanged);
}

void PravikModel::setQuestionsData(const QuestionDataListPtr& questionsData) {
    assignNotifying(this, m_questionsData, questionsData, &PravikModel::questionsDataChanged);
}

// A text set from outside lasts only until the next tick, because updateTimeValue writes over it.
void PravikModel::setTimeValue(const QString& timeValue) {
    assignNotifying(this, m_timeValue, timeValue, &PravikModel::timeValueChanged);
}

void PravikModel::setLoadedQuestions(const QuestionDataListPtr& loadedQuestions) {
    assignNotifying(this, m_loadedQuestions, loadedQuestions, &PravikModel::loadedQuestionsChanged);
}

void PravikModel::setLoading(bool loading) {
    assignNotifying(this, m_loading, loading, &PravikModel::loadingChanged);
}

void PravikModel::setSubjects(const SubjectListPtr& subjects) {
    assignNotifying(this, m_subjects, subjects, &PravikModel::subjectsChanged);
}

void PravikModel::updateTimeValue() {
    // The tick count is passed on unscaled, so it equals seconds only while kClockDelayMs is 1000:
    // 75 ticks are 75 seconds.
    setTimeValue(Constants::formatTime(m_timer->currentCount()));
}

} // namespace lumeth
