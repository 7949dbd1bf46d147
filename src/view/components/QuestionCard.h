#pragma once

#include "dto/Question.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>

class QScroller;

namespace lumeth {

class BorderImage;
class ItemList;
class SkinnableButton;
class StyledLabel;

// One question as the question screens show it: a column, scrolled by drag, that holds the question's
// card (its background, the line of number, exam session and subject, the statement and the picture
// button) above the option list, with the column's paddings framing the content width. The screen
// that holds it gives it the question, the rows and the picture rule, and lays it out in its own
// layout pass; a text or a row that changes size asks the screen for that pass.
class QuestionCard : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionCard)

public:
    // What one screen's card has of its own: the bundle keys of the number and session texts and of
    // the picture button's label, the picture button's look and the option list's.
    struct Look {
        const char* numberKey = nullptr;
        const char* sessionKey = nullptr;
        const char* imageKey = nullptr;
        QString imageButtonStyle;
        QString listStyle;
    };

    QuestionCard(const Look& look, QWidget* parent);
    ~QuestionCard() override;

    // The characters at positions 2 and 3 of an exam session (fewer for a shorter one).
    [[nodiscard]] static QString shortenYear(const QString& text);
    // The statement block's height: the statement's and the space below it, more where the question
    // has a picture, whose button stands in that space.
    [[nodiscard]] static double calculateStatementHeight(qint32 statementHeight, bool hasPicture);
    // A screen's width less the column's left and right paddings.
    [[nodiscard]] static int contentWidth(int width);

    // Shows the question's texts, and its picture button where it has a picture; none shows nothing.
    void showQuestion(const QuestionPtr& question);
    // Stops a running fling and shows the column from its top.
    void scrollToTop();
    // The subject is held to its share of the application's width, as wide as the application is now.
    void fitSubjectToApplication();
    // Fills width by height of the screen; the block height and the picture button follow hasPicture.
    void layOut(int width, int height, bool hasPicture);

    [[nodiscard]] BorderImage* questionBackground() const { return m_questionBackground; }
    [[nodiscard]] StyledLabel* numberLb() const { return m_numberLb; }
    [[nodiscard]] StyledLabel* examSessionLb() const { return m_examSessionLb; }
    [[nodiscard]] StyledLabel* questionSubjectLb() const { return m_questionSubjectLb; }
    [[nodiscard]] StyledLabel* statementTA() const { return m_statementTA; }
    [[nodiscard]] SkinnableButton* imageBtn() const { return m_imageBtn; }
    [[nodiscard]] ItemList* optionsList() const { return m_optionsList; }

signals:
    // A text or a row of the column changed its size: the screen lays the card out again.
    void layoutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutColumn(int width, bool hasPicture);

    Look m_look;
    QPointer<QScroller> m_scroller;
    QWidget* m_column = nullptr;
    BorderImage* m_questionBackground = nullptr;
    StyledLabel* m_numberLb = nullptr;
    StyledLabel* m_examSessionLb = nullptr;
    StyledLabel* m_questionSubjectLb = nullptr;
    StyledLabel* m_statementTA = nullptr;
    SkinnableButton* m_imageBtn = nullptr;
    ItemList* m_optionsList = nullptr;
    QString m_subject;
};

} // namespace lumeth
