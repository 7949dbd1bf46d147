#pragma once

#include "dto/Question.h"
#include "platform/collections/ObservableList.h"

#include <QObject>

#include <limits>
#include <memory>

namespace lumeth {

// One slot of an exam. The model's slot list, the shown slot, the result list and the revision
// message all hold the same slot objects.
class QuestionData : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionData)

public:
    explicit QuestionData(double idQuestion = std::numeric_limits<double>::quiet_NaN());

    // The id from the service's id list; raises nothing.
    [[nodiscard]] double idQuestion() const { return m_idQuestion; }
    void setIdQuestion(double idQuestion) { m_idQuestion = idQuestion; }

    // Absent until the content is fetched.
    [[nodiscard]] QuestionPtr question() const { return m_question; }
    void setQuestion(const QuestionPtr& question);

    // The 1-based position of the chosen option, NaN while the slot is unanswered; raises nothing.
    [[nodiscard]] double optionSelected() const { return m_optionSelected; }
    // Stores the answer and marks exactly that option of the question as selected, clearing the
    // others; NaN, 0 or a position past the last option clears them all. Without a question or
    // options the answer is only stored.
    void setOptionSelected(double optionSelected);

signals:
    void questionChanged(const lumeth::QuestionPtr& oldValue, const lumeth::QuestionPtr& newValue);

private:
    double m_idQuestion;
    QuestionPtr m_question;
    double m_optionSelected = std::numeric_limits<double>::quiet_NaN();
};

using QuestionDataPtr = std::shared_ptr<QuestionData>;
using QuestionDataList = ObservableList<QuestionDataPtr>;
using QuestionDataListPtr = std::shared_ptr<QuestionDataList>;

} // namespace lumeth
