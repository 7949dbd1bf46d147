#include "view/components/ErrorAlert.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "utils/Constants.h"
#include "view/components/ActionBar.h"
#include "view/components/AlertLayout.h"

namespace lumeth {

namespace {

QString titleFor(const QString& severity) {
    if (severity == Constants::ALERT_INFO)
        return ResourceBundle::text("pravik", "erroralert.info");
    if (severity == Constants::ALERT_WARNING)
        return ResourceBundle::text("pravik", "erroralert.warning");
    return ResourceBundle::text("pravik", "erroralert.error");
}

} // namespace

ErrorAlert::ErrorAlert(QWidget* parent)
    : PopUpContainer(parent) {}

ErrorAlert::~ErrorAlert() = default;

void ErrorAlert::setSeverity(const QString& severity) {
    m_pendingSeverity = severity;
    m_severityChanged = true;
    invalidateProperties();
}

void ErrorAlert::setMessage(const QString& message) {
    m_pendingMessage = message;
    m_messageChanged = true;
    invalidateProperties();
}

CalloutCanvas* ErrorAlert::headerGroup() const {
    return m_layout ? m_layout->headerGroup() : nullptr;
}

BitmapImage* ErrorAlert::icon() const {
    return m_layout ? m_layout->icon() : nullptr;
}

StyledLabel* ErrorAlert::titleLabel() const {
    return m_layout ? m_layout->titleLabel() : nullptr;
}

ActionBar* ErrorAlert::actionBar() const {
    return m_layout ? m_layout->actionBar() : nullptr;
}

QSize ErrorAlert::sizeHint() const {
    return m_layout ? m_layout->contentSize() : AlertLayout::emptySize();
}

void ErrorAlert::createChildren() {
    PopUpContainer::createChildren();
    m_headerColor = AlertLayout::readHeaderColor();
    m_layout = std::make_unique<AlertLayout>(this);
    // The generic failure alert, until a severity or a message is applied.
    m_layout->titleLabel()->setText(ResourceBundle::text("pravik", "erroralert.error"));
    m_messageLabel = m_layout->addText(QStringLiteral("vmodalContentDarkTxt"),
                                       ResourceBundle::text("pravik", "erroralert.generic.line1"));
    m_message2Label = m_layout->addText(QStringLiteral("vmodalContentTxt"),
                                        ResourceBundle::text("pravik", "erroralert.generic.line2"));

    m_closeButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_closeButton->setLabel(ResourceBundle::text("pravik", "erroralert.close"));
    connect(m_closeButton, &SkinnableButton::clicked, this, [this] { close(); });
    m_layout->actionBar()->setButtonGroupContent(QList<QWidget*>{m_closeButton});
    m_layout->fit();
}

void ErrorAlert::commitProperties() {
    PopUpContainer::commitProperties();
    if (!m_layout) {
        // A pass that ran while the children were being made: apply the values at the next one.
        if (m_severityChanged || m_messageChanged)
            invalidateProperties();
        return;
    }
    if (m_severityChanged) {
        m_severityChanged = false;
        m_layout->titleLabel()->setText(titleFor(m_pendingSeverity));
    }
    if (m_messageChanged) {
        m_messageChanged = false;
        m_messageLabel->setText(m_pendingMessage);
        m_message2Label->setText(QString());
    }
    m_layout->fit();
}

void ErrorAlert::updateDisplayList(int width, int height) {
    PopUpContainer::updateDisplayList(width, height);
    if (m_layout)
        m_layout->arrange();
}

void ErrorAlert::creationCompleteHandler() {
    PopUpContainer::creationCompleteHandler();
    fillHeader();
}

void ErrorAlert::fillHeader() {
    AlertLayout::fillBand(m_layout->headerGroup(), m_headerColor);
}

} // namespace lumeth
