/*
 * Shows an error alert whose severity and message may be set before its labels exist. The setters
 * only store a value, raise its flag and ask for a property pass; commitProperties() writes the
 * flagged values into the labels and refits the alert. createChildren() fills in generic texts
 * first, which stay wherever no value was given.
 */
#include "view/components/ErrorAlert.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "utils/Constants.h"
#include "view/components/ActionBar.h"

namespace lumeth {

namespace {

// The comparison is exact, so "info" in lower case or an empty severity gets the error title.
QString titleFor(const QString& severity) {
    if (severity == Constants::ALERT_INFO)
        return uiText("erroralert.info");
    if (severity == Constants::ALERT_WARNING)
        return uiText("erroralert.warning");
    return uiText("erroralert.error");
}

} // namespace

ErrorAlert::ErrorAlert(QWidget* parent)
    : AlertPopUp(parent) {}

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

void ErrorAlert::createChildren() {
    AlertPopUp::createChildren();
    // The generic failure alert, until a severity or a message is applied.
    createAlert(uiText("erroralert.error"), uiText("erroralert.generic.line1"),
                uiText("erroralert.generic.line2"));

    m_closeButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_closeButton->setLabel(uiText("erroralert.close"));
    connect(m_closeButton, &SkinnableButton::clicked, this, [this] { close(); });
    actionBar()->setButtonGroupContent(QList<QWidget*>{m_closeButton});
    fit();
}

void ErrorAlert::commitProperties() {
    AlertPopUp::commitProperties();
    // The flags stay raised on this way out, so the values aren't lost.
    if (!messageLabel()) {
        // A pass that ran while the children were being made: apply the values at the next one.
        if (m_severityChanged || m_messageChanged)
            invalidateProperties();
        return;
    }
    // A flag rather than a comparison with the old value: an empty severity that was set on
    // purpose is applied too.
    if (m_severityChanged) {
        m_severityChanged = false;
        titleLabel()->setText(titleFor(m_pendingSeverity));
    }
    if (m_messageChanged) {
        m_messageChanged = false;
        messageLabel()->setText(m_pendingMessage);
        // Otherwise the second line of the generic alert would remain under the given message.
        message2Label()->setText(QString());
    }
    fit();
}

} // namespace lumeth
