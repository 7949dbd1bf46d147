#pragma once

#include "platform/ui/PopUpManager.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace lumeth {

class ActionBar;
class AlertLayout;
class BitmapImage;
class CalloutCanvas;
class SkinnableButton;
class StyledLabel;

// The modal alert for a failure or a message of the services: a title by severity, the message,
// and one close button. Given neither severity nor message it shows the generic failure alert.
// The values given are applied at the next property pass (after opening, when set before).
class ErrorAlert : public PopUpContainer {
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

    [[nodiscard]] CalloutCanvas* headerGroup() const;
    [[nodiscard]] BitmapImage* icon() const;
    [[nodiscard]] StyledLabel* titleLabel() const;
    [[nodiscard]] StyledLabel* messageLabel() const { return m_messageLabel; }
    [[nodiscard]] StyledLabel* message2Label() const { return m_message2Label; }
    [[nodiscard]] ActionBar* actionBar() const;
    [[nodiscard]] SkinnableButton* closeButton() const { return m_closeButton; }
    [[nodiscard]] quint32 headerColor() const { return m_headerColor; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(int width, int height) override;
    // Fills the header band.
    void creationCompleteHandler() override;

private:
    void fillHeader();

    std::unique_ptr<AlertLayout> m_layout;
    StyledLabel* m_messageLabel = nullptr;
    StyledLabel* m_message2Label = nullptr;
    SkinnableButton* m_closeButton = nullptr;
    quint32 m_headerColor = 0;
    QString m_pendingSeverity;
    QString m_pendingMessage;
    bool m_severityChanged = false;
    bool m_messageChanged = false;
};

} // namespace lumeth
