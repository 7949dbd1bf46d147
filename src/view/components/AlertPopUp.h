#pragma once

#include "view/components/DialogFrame.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

class QVBoxLayout;

namespace lumeth {

class StyledLabel;

// What the two alerts are alike in: the information icon, a title, two message lines below the
// band, word-wrapped (an empty one takes no room), and the action bar. The alert is
// getIncompleteAlertWidth() wide, never wider than the application, and as high as its content at
// that width; it keeps its centre when its texts change while open. The parts exist after child
// creation; before, the accessors give null.
class AlertPopUp : public DialogFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertPopUp)

public:
    ~AlertPopUp() override;

    [[nodiscard]] StyledLabel* messageLabel() const { return m_messageLabel; }
    [[nodiscard]] StyledLabel* message2Label() const { return m_message2Label; }
    [[nodiscard]] quint32 headerColor() const { return headerBgColor(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    explicit AlertPopUp(QWidget* parent = nullptr);

    // Makes the texts with these values; called from the alert's child creation, after the base's.
    void createAlert(const QString& title, const QString& message, const QString& message2);
    // Resizes the alert to its content.
    void fit();

private:
    [[nodiscard]] QSize contentSize() const;

    QVBoxLayout* m_texts = nullptr;
    StyledLabel* m_messageLabel = nullptr;
    StyledLabel* m_message2Label = nullptr;
};

} // namespace lumeth
