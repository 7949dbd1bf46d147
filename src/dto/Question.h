#pragma once

#include "dto/Option.h"

#include <QObject>
#include <QString>

#include <limits>
#include <memory>

namespace lumeth {

// A fetched question. Numbers start as NaN, texts and the option list as absent.
class Question : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Question)

public:
    Question();

    // Raises nothing.
    [[nodiscard]] double idQuestion() const { return m_idQuestion; }
    void setIdQuestion(double idQuestion) { m_idQuestion = idQuestion; }

    [[nodiscard]] QString statement() const { return m_statement; }
    void setStatement(const QString& statement);

    // One to five options, in order.
    [[nodiscard]] OptionListPtr options() const { return m_options; }
    void setOptions(const OptionListPtr& options);

    // 1-based position of the right option in options().
    [[nodiscard]] double correct() const { return m_correct; }
    void setCorrect(double correct);

    [[nodiscard]] double number() const { return m_number; }
    void setNumber(double number);

    [[nodiscard]] QString examSession() const { return m_examSession; }
    void setExamSession(const QString& examSession);

    [[nodiscard]] QString subject() const { return m_subject; }
    void setSubject(const QString& subject);

    // May hold named HTML character references.
    [[nodiscard]] QString comment() const { return m_comment; }
    void setComment(const QString& comment);

    // The picture name; empty or absent when the question has none.
    [[nodiscard]] QString image() const { return m_image; }
    void setImage(const QString& image);

signals:
    void statementChanged(const QString& oldValue, const QString& newValue);
    void optionsChanged(const lumeth::OptionListPtr& oldValue, const lumeth::OptionListPtr& newValue);
    void correctChanged(double oldValue, double newValue);
    void numberChanged(double oldValue, double newValue);
    void examSessionChanged(const QString& oldValue, const QString& newValue);
    void subjectChanged(const QString& oldValue, const QString& newValue);
    void commentChanged(const QString& oldValue, const QString& newValue);
    void imageChanged(const QString& oldValue, const QString& newValue);

private:
    double m_idQuestion = std::numeric_limits<double>::quiet_NaN();
    QString m_statement;
    OptionListPtr m_options;
    double m_correct = std::numeric_limits<double>::quiet_NaN();
    double m_number = std::numeric_limits<double>::quiet_NaN();
    QString m_examSession;
    QString m_subject;
    QString m_comment;
    QString m_image;
};

using QuestionPtr = std::shared_ptr<Question>;

} // namespace lumeth
