#include "view/components/FinishAlert.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/Binding.h"
#include "platform/ui/SkinnableButton.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "view/components/ActionBar.h"
#include "view/components/AlertLayout.h"

namespace lumeth {

FinishAlert::FinishAlert(QWidget* parent)
    : PopUpContainer(parent) {
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this, &FinishAlert::addedToStageHandler);
}

FinishAlert::~FinishAlert() = default;

void FinishAlert::setMessage(const QString& message) {
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged(m_message);
}

CalloutCanvas* FinishAlert::headerGroup() const {
    return m_layout ? m_layout->headerGroup() : nullptr;
}

BitmapImage* FinishAlert::icon() const {
    return m_layout ? m_layout->icon() : nullptr;
}

StyledLabel* FinishAlert::titleLabel() const {
    return m_layout ? m_layout->titleLabel() : nullptr;
}

ActionBar* FinishAlert::actionBar() const {
    return m_layout ? m_layout->actionBar() : nullptr;
}

QSize FinishAlert::sizeHint() const {
    return m_layout ? m_layout->contentSize() : AlertLayout::emptySize();
}

void FinishAlert::createChildren() {
    PopUpContainer::createChildren();
    m_headerColor = AlertLayout::readHeaderColor();
    m_layout = std::make_unique<AlertLayout>(this);
    m_layout->titleLabel()->setText(ResourceBundle::text("pravik", "finishalert.title"));
    m_messageLabel = m_layout->addText(QStringLiteral("vmodalContentDarkTxt"));
    m_message2Label = m_layout->addText(QStringLiteral("vmodalContentTxt"),
                                        ResourceBundle::text("pravik", "finishalert.note"));
    follow(m_messageLabel, this, &FinishAlert::messageChanged, [this] {
        m_messageLabel->setText(m_message);
        m_layout->fit();
    });

    m_yesButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_yesButton->setLabel(ResourceBundle::text("pravik", "finishalert.yes"));
    connect(m_yesButton, &SkinnableButton::clicked, this, [this] { back(YES); });
    m_noButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_noButton->setLabel(ResourceBundle::text("pravik", "finishalert.no"));
    connect(m_noButton, &SkinnableButton::clicked, this, [this] { back(NO); });
    m_layout->actionBar()->setButtonGroupContent(QList<QWidget*>{m_yesButton, m_noButton});
    m_layout->fit();
}

void FinishAlert::addedToStageHandler(Event& event) {
    if (event.target() != static_cast<EventDispatcher*>(this))
        return;
    Stage* onStage = Stage::of(this);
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
    event.preventDefault();
    back(NO);
}

void FinishAlert::back(const QString& result) {
    if (m_keyStage) {
        m_keyStage->removeEventListener(QString::fromLatin1(KeyboardEvent::KEY_DOWN), this,
                                        &FinishAlert::onKey);
        m_keyStage = nullptr;
    }
    close(true, result);
}

void FinishAlert::updateDisplayList(int width, int height) {
    PopUpContainer::updateDisplayList(width, height);
    if (m_layout)
        m_layout->arrange();
}

void FinishAlert::creationCompleteHandler() {
    PopUpContainer::creationCompleteHandler();
    fillHeader();
}

void FinishAlert::fillHeader() {
    AlertLayout::fillBand(m_layout->headerGroup(), m_headerColor);
}

} // namespace lumeth
