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
class StyledLabel;

// What the two alerts are alike in: a modal pop-up laid out by AlertLayout, with a title, two
// message lines and an action bar, whose header band takes the style sheet's header colour from
// the completion of its creation on, at every size. The parts exist after child creation; before,
// the accessors give null.
class AlertPopUp : public PopUpContainer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertPopUp)

public:
    ~AlertPopUp() override;

    [[nodiscard]] CalloutCanvas* headerGroup() const;
    [[nodiscard]] BitmapImage* icon() const;
    [[nodiscard]] StyledLabel* titleLabel() const;
    [[nodiscard]] StyledLabel* messageLabel() const { return m_messageLabel; }
    [[nodiscard]] StyledLabel* message2Label() const { return m_message2Label; }
    [[nodiscard]] ActionBar* actionBar() const;
    [[nodiscard]] quint32 headerColor() const { return m_headerColor; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    explicit AlertPopUp(QWidget* parent = nullptr);

    // Makes the parts with these texts; called from the alert's child creation, after the base's.
    void createAlert(const QString& title, const QString& message, const QString& message2);
    [[nodiscard]] AlertLayout* alertLayout() const { return m_layout.get(); }

    void updateDisplayList(int width, int height) override;
    void creationCompleteHandler() override;

private:
    std::unique_ptr<AlertLayout> m_layout;
    StyledLabel* m_messageLabel = nullptr;
    StyledLabel* m_message2Label = nullptr;
    quint32 m_headerColor = 0;
};

} // namespace lumeth
