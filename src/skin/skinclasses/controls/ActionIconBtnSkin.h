#pragma once

#include "platform/ui/ButtonSkin.h"

namespace lumeth {

// The action button with an icon from the style "iconDown" while pressed and from "icon"
// otherwise (style class "actionIconBtn").
class ActionIconBtnSkin final : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionIconBtnSkin)

public:
    ActionIconBtnSkin();
    ~ActionIconBtnSkin() override;

    // Label colours, read once when the children are made: "color" in every state but the pressed
    // one, "downColor" while pressed; an unset style reads as black.
    [[nodiscard]] quint32 baseColor() const { return m_baseColor; }
    [[nodiscard]] quint32 downColor() const { return m_downColor; }

protected:
    void createChildren() override;
    [[nodiscard]] QString getBorderClassForCurrentState() override;
    void labelTextCommitted() override;
    void layoutContents(int width, int height) override;
    void drawBackground(QPainter& painter, int width, int height) override;
    void applyState(const QString& state) override;
    void styleChanged(const QString& property) override;
    // "iconDown" while pressed, "icon" otherwise; the button's own icon is not used.
    [[nodiscard]] QString iconForCurrentState() const override;

private:
    quint32 m_baseColor = 0;
    quint32 m_downColor = 0;
};

} // namespace lumeth
