#pragma once

#include "dto/Question.h"
#include "view/components/QuestionCard.h"
#include "view/PravikView.h"

#include <QString>

namespace lumeth {

class Event;
class ISpecificConstants;
class ItemList;
class SkinnableButton;
class StyledLabel;

// What the question screen and the revision screen share around their question card: the card,
// laid out over the whole screen in the screen's layout pass with the shown question's picture rule,
// the subject's width at each arrival on the stage, the edition constants, the picture request and
// the binding functions of the card's layout. Each screen binds its own model, chooses the question
// shown and fills its own action bar.
class QuestionScreen : public PravikView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionScreen)

public:
    ~QuestionScreen() override;

    void wire(Injector& injector) override;

    // The characters at positions 2 and 3 of text (fewer for a shorter one); the other arguments
    // only make the layout ask again.
    [[nodiscard]] static QString shortenYear(const QString& text, double unused, const QString& alsoUnused);
    [[nodiscard]] double calculateStatementHeight(qint32 statementHeight, const QString& image) const;

    [[nodiscard]] const ISpecificConstants* specificConstants() const { return m_specificConstants; }

    [[nodiscard]] QScrollArea* contentVG() const { return m_card; }
    [[nodiscard]] StyledLabel* statementTA() const;
    [[nodiscard]] StyledLabel* questionSubjectLb() const;
    [[nodiscard]] StyledLabel* examSessionLb() const;
    [[nodiscard]] StyledLabel* numberLb() const;
    [[nodiscard]] ItemList* optionsList() const;
    [[nodiscard]] SkinnableButton* imageBtn() const;

    // Content width = the screen's width less the column's left and right paddings.
    [[nodiscard]] int contentWidth() const;

protected:
    explicit QuestionScreen(QWidget* parent);

    // The question the card shows; none while it shows none.
    [[nodiscard]] virtual QuestionPtr shownQuestion() const = 0;

    // Makes the card, from the screen's child creation.
    void createCard(const QuestionCard::Look& look, QWidget* parent);
    [[nodiscard]] QuestionCard* card() const { return m_card; }

    void updateDisplayList(int width, int height) override;

    void addedToStageHandler(Event& event);
    void imageBtn_clickHandler();

private:
    [[nodiscard]] bool hasPicture() const;

    const ISpecificConstants* m_specificConstants = nullptr;
    QuestionCard* m_card = nullptr;
};

} // namespace lumeth
