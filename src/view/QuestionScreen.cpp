/*
 * Ties a question card to the screen around it, for screens that each decide through shownQuestion
 * which question is on show. A subclass makes the card with createCard during its child creation;
 * until then the card's accessors return null and the layout pass skips it. Arrival on the stage,
 * the layout pass and a tap on the picture button then work on that card, reading the shown
 * question afresh where they need its picture.
 */
#include "view/QuestionScreen.h"

#include "messages/LoadImageMessage.h"
#include "platform/container/Injector.h"
#include "platform/ui/input/SkinnableButton.h"
#include "utils/ISpecificConstants.h"

namespace lumeth {

QuestionScreen::QuestionScreen(QWidget* parent)
    : PravikView(parent) {
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &QuestionScreen::addedToStageHandler);
}

QuestionScreen::~QuestionScreen() = default;

void QuestionScreen::wire(Injector& injector) {
    PravikView::wire(injector);
    m_specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
}

QString QuestionScreen::shortenYear(const QString& text, double unused, const QString& alsoUnused) {
    Q_UNUSED(unused)
    Q_UNUSED(alsoUnused)
    return QuestionCard::shortenYear(text);
}

double QuestionScreen::calculateStatementHeight(qint32 statementHeight, const QString& image) const {
    // The image argument does not affect the result: whether there is a picture is read from the
    // shown question.
    Q_UNUSED(image)
    return QuestionCard::calculateStatementHeight(statementHeight, hasPicture());
}

// No question and a question with an empty image both count as having no picture.
bool QuestionScreen::hasPicture() const {
    const QuestionPtr shown = shownQuestion();
    return shown && !shown->image().isEmpty();
}

int QuestionScreen::contentWidth() const {
    return QuestionCard::contentWidth(width());
}

StyledLabel* QuestionScreen::statementTA() const {
    return m_card ? m_card->statementTA() : nullptr;
}

StyledLabel* QuestionScreen::questionSubjectLb() const {
    return m_card ? m_card->questionSubjectLb() : nullptr;
}

StyledLabel* QuestionScreen::examSessionLb() const {
    return m_card ? m_card->examSessionLb() : nullptr;
}

StyledLabel* QuestionScreen::numberLb() const {
    return m_card ? m_card->numberLb() : nullptr;
}

ItemList* QuestionScreen::optionsList() const {
    return m_card ? m_card->optionsList() : nullptr;
}

SkinnableButton* QuestionScreen::imageBtn() const {
    return m_card ? m_card->imageBtn() : nullptr;
}

void QuestionScreen::createCard(const QuestionCard::Look& look, QWidget* parent) {
    // The card comes first because both connections need it, the second through the picture button
    // it already holds.
    m_card = new QuestionCard(look, parent);
    connect(m_card, &QuestionCard::layoutRequested, this, &QuestionScreen::invalidateDisplayList);
    connect(m_card->imageBtn(), &SkinnableButton::clicked, this, &QuestionScreen::imageBtn_clickHandler);
}

void QuestionScreen::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    initialize();
    m_card->fitSubjectToApplication();
    invalidateDisplayList();
}

void QuestionScreen::updateDisplayList(int width, int height) {
    PravikView::updateDisplayList(width, height);
    if (!m_card)
        return;
    m_card->layOut(width, height, hasPicture());
}

void QuestionScreen::imageBtn_clickHandler() {
    // The question is looked up at the time of the tap, so the request names the picture of the
    // question shown then; with none shown nothing is sent.
    if (const QuestionPtr shown = shownQuestion())
        dispatcher()(LoadImageMessage(shown->image()));
}

} // namespace lumeth
