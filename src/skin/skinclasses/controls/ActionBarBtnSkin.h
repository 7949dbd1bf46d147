#pragma once

#include "platform/ui/ButtonSkin.h"

namespace lumeth {

// What the action bar's button skins share: their border images and sizes differ, but only the
// pressed state changes the look (hovered and disabled look released), the label colours are read
// once, when the children are made, and the label's shadow copy stands 2 px above it.
class ActionBarBtnSkin : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionBarBtnSkin)

public:
    ActionBarBtnSkin();
    ~ActionBarBtnSkin() override;

    // Label colours: "color" in every state but the pressed one, "downColor" while pressed; an unset
    // style reads as black.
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
