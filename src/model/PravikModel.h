#pragma once

#include "dto/PravikConfig.h"
#include "dto/QuestionData.h"
#include "dto/Subject.h"
#include "dto/User.h"

#include <QObject>
#include <QString>

#include <limits>

namespace lumeth {

class RepeatingTimer;

// The state that the whole app shares: settings, the exam's slots, the shown slot, the counters,
// the clock and the subject list. Every field but authorizationToken and timer raises its
// <field>Changed(old, new) when an assignment is not identical to the held value (see
// ChangeNotification.h); changes inside the lists and records raise only their own notifications.
class PravikModel : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PravikModel)

public:
    explicit PravikModel(QObject* parent = nullptr);

    // "Basic " and the account service's token while signed in; absent otherwise. Raises nothing.
    [[nodiscard]] QString authorizationToken() const { return m_authorizationToken; }
    void setAuthorizationToken(const QString& authorizationToken) {
        m_authorizationToken = authorizationToken;
    }

    // Present while a student is signed in.
    [[nodiscard]] UserPtr user() const { return m_user; }
    void setUser(const UserPtr& user);

    [[nodiscard]] PravikConfigPtr pravikConfig() const { return m_pravikConfig; }
    void setPravikConfig(const PravikConfigPtr& pravikConfig);

    // 0-based slot shown on the question screen.
    [[nodiscard]] double currentQuestion() const { return m_currentQuestion; }
    void setCurrentQuestion(double currentQuestion);

    // The slot on the question screen, or the slot under revision.
    [[nodiscard]] QuestionDataPtr questionData() const { return m_questionData; }
    void setQuestionData(const QuestionDataPtr& questionData);

    [[nodiscard]] double questionsRemaining() const { return m_questionsRemaining; }
    void setQuestionsRemaining(double questionsRemaining);

    [[nodiscard]] double correctQuestions() const { return m_correctQuestions; }
    void setCorrectQuestions(double correctQuestions);

    [[nodiscard]] double wrongQuestions() const { return m_wrongQuestions; }
    void setWrongQuestions(double wrongQuestions);

    // The exam's slots, in the order of the service's id list.
    [[nodiscard]] QuestionDataListPtr questionsData() const { return m_questionsData; }
    void setQuestionsData(const QuestionDataListPtr& questionsData);

    // The exam clock: ticks every 1000 ms; each tick sets timeValue. Owned by the model.
    [[nodiscard]] RepeatingTimer* timer() const { return m_timer; }

    // The clock text shown in the header.
    [[nodiscard]] QString timeValue() const { return m_timeValue; }
    void setTimeValue(const QString& timeValue);

    // The slots whose content was fetched, made at finish; the result list.
    [[nodiscard]] QuestionDataListPtr loadedQuestions() const { return m_loadedQuestions; }
    void setLoadedQuestions(const QuestionDataListPtr& loadedQuestions);

    // A request is under way.
    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // The subject list, fetched on first use.
    [[nodiscard]] SubjectListPtr subjects() const { return m_subjects; }
    void setSubjects(const SubjectListPtr& subjects);

    // The timer's tick handler: timeValue = the ticks since the timer's last reset, as clock text.
    void updateTimeValue();

signals:
    void userChanged(const lumeth::UserPtr& oldValue, const lumeth::UserPtr& newValue);
    void pravikConfigChanged(const lumeth::PravikConfigPtr& oldValue,
                             const lumeth::PravikConfigPtr& newValue);
    void currentQuestionChanged(double oldValue, double newValue);
    void questionDataChanged(const lumeth::QuestionDataPtr& oldValue,
                             const lumeth::QuestionDataPtr& newValue);
    void questionsRemainingChanged(double oldValue, double newValue);
    void correctQuestionsChanged(double oldValue, double newValue);
    void wrongQuestionsChanged(double oldValue, double newValue);
    void questionsDataChanged(const lumeth::QuestionDataListPtr& oldValue,
                              const lumeth::QuestionDataListPtr& newValue);
    void timeValueChanged(const QString& oldValue, const QString& newValue);
    void loadedQuestionsChanged(const lumeth::QuestionDataListPtr& oldValue,
                                const lumeth::QuestionDataListPtr& newValue);
    void loadingChanged(bool oldValue, bool newValue);
    void subjectsChanged(const lumeth::SubjectListPtr& oldValue, const lumeth::SubjectListPtr& newValue);

private:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    static constexpr int kClockDelayMs = 1000;

    QString m_authorizationToken;
    UserPtr m_user;
    PravikConfigPtr m_pravikConfig;
    double m_currentQuestion = kUnset;
    QuestionDataPtr m_questionData;
    double m_questionsRemaining = kUnset;
    double m_correctQuestions = kUnset;
    double m_wrongQuestions = kUnset;
    QuestionDataListPtr m_questionsData;
    RepeatingTimer* m_timer;
    QString m_timeValue;
    QuestionDataListPtr m_loadedQuestions;
    bool m_loading = false;
    SubjectListPtr m_subjects;
};

} // namespace lumeth
