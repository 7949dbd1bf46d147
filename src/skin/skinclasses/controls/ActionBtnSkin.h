#pragma once

#include "platform/ui/ButtonSkin.h"

namespace lumeth {

// The square action button (style class "actionBtn"); the base of NumberButtonSkin.
class ActionBtnSkin : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionBtnSkin)

public:
    ActionBtnSkin();
    ~ActionBtnSkin() override;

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

private:
    quint32 m_baseColor = 0;
    quint32 m_downColor = 0;
};

} // namespace lumeth
