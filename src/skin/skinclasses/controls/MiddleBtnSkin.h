#pragma once

#include "platform/ui/ButtonSkin.h"

namespace lumeth {

// The middle segment of the previous / middle / next row (style class "middleBtn").
class MiddleBtnSkin final : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiddleBtnSkin)

public:
    MiddleBtnSkin();
    ~MiddleBtnSkin() override;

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
