#pragma once

#include "view/components/AlertPopUp.h"

#include <QString>

namespace lumeth {

class SkinnableButton;

// The modal alert for a failure or a message of the services: a title by severity, the message,
// and one close button. Given neither severity nor message it shows the generic failure alert.
// The values given are applied at the next property pass (after opening, when set before).
class ErrorAlert : public AlertPopUp {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ErrorAlert)

public:
    explicit ErrorAlert(QWidget* parent = nullptr);
    ~ErrorAlert() override;

    // "INFO" and "WARNING" (exactly) have titles of their own; any other severity, or none, shows
    // the error title.
    void setSeverity(const QString& severity);
    // The first message line; the second one is then empty.
    void setMessage(const QString& message);

    [[nodiscard]] SkinnableButton* closeButton() const { return m_closeButton; }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    SkinnableButton* m_closeButton = nullptr;
    QString m_pendingSeverity;
    QString m_pendingMessage;
    bool m_severityChanged = false;
    bool m_messageChanged = false;
};

} // namespace lumeth
