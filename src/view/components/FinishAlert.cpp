/*
 * Asks a yes-or-no question and closes with YES or NO as its result. Both buttons and the back key
 * end in back(), which stops the key listening before it closes. The key listener sits on the
 * stage, so it is attached when the alert is added to one, and m_keyStage records where.
 */
#include "view/components/FinishAlert.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/Binding.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "view/components/ActionBar.h"

namespace lumeth {

FinishAlert::FinishAlert(QWidget* parent)
    : AlertPopUp(parent) {
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &FinishAlert::addedToStageHandler);
}

FinishAlert::~FinishAlert() = default;

void FinishAlert::setMessage(const QString& message) {
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged(m_message);
}

void FinishAlert::createChildren() {
    AlertPopUp::createChildren();
    // A message set before opening enters here; the binding below brings later ones in and refits
    // the alert to the new text.
    createAlert(uiText("finishalert.title"), m_message, uiText("finishalert.note"));
    follow(messageLabel(), this, &FinishAlert::messageChanged, [this] {
        messageLabel()->setText(m_message);
        fit();
    });

    m_yesButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_yesButton->setLabel(uiText("finishalert.yes"));
    connect(m_yesButton, &SkinnableButton::clicked, this, [this] { back(YES); });
    m_noButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_noButton->setLabel(uiText("finishalert.no"));
    connect(m_noButton, &SkinnableButton::clicked, this, [this] { back(NO); });
    actionBar()->setButtonGroupContent(QList<QWidget*>{m_yesButton, m_noButton});
    fit();
}

void FinishAlert::addedToStageHandler(Event& event) {
    // Ignores an event that reaches this handler for another target.
    if (event.target() != static_cast<EventDispatcher*>(this))
        return;
    Stage* onStage = Stage::of(this);
    // On the stage already listened to, nothing is to be done; on a different one, the listener
    // moves over, so that one key press isn't handled through two stages.
    if (!onStage || onStage == m_keyStage)
        return;
    if (m_keyStage)
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &FinishAlert::onKey);
    m_keyStage = onStage;
    m_keyStage->addEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this, &FinishAlert::onKey);
}

void FinishAlert::onKey(KeyboardEvent& event) {
    if (!event.isBackKey())
        return;
    // Cancels the key's default action, since the alert answers the key itself, as a No.
    event.preventDefault();
    back(NO);
}

void FinishAlert::back(const QString& result) {
    if (m_keyStage) {
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &FinishAlert::onKey);
        // Cleared so that the next opening attaches the listener again, even on the same stage;
        // addedToStageHandler() would otherwise take it as still attached.
        m_keyStage = nullptr;
    }
    // No commits as well as Yes, so the receiver must read the result and not the commit flag to
    // tell them apart.
    close(true, result);
}

} // namespace lumeth
