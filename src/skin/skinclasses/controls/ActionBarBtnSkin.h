#pragma once

#include "platform/ui/skins/ButtonSkin.h"

#include <array>
#include <optional>

namespace lumeth {

// One look of the action bar's buttons. Values by density class: 160, 240, 320, 480, any other
// class taking the 240 one; an image with no 320 or 480 bitmap leaves those out and takes the 240
// one there. An unset gap or padding keeps the base button skin's.
struct ActionBarBtnLook {
    using Images = std::array<const QString*, 4>;
    using Lengths = std::array<int, 4>;

    Images up{};
    Images down{};
    Lengths side{};       // of the square default size
    int oldPhoneSide = 0; // in place of the 160 side on small old phones
    std::optional<Lengths> gap{};
    std::optional<Lengths> paddingLeft{};
    std::optional<Lengths> paddingRight{};
    // While disabled the button shows the down image in place of its up image, at full opacity.
    bool downWhileDisabled = false;
};

// What the action bar's button skins share: their border images and sizes differ (one look each),
// but only the pressed state changes the look (hovered and disabled look released), the label
// colours are read once, when the children are made, and the label's shadow copy stands 2 px above
// it.
class ActionBarBtnSkin : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionBarBtnSkin)

public:
    explicit ActionBarBtnSkin(const ActionBarBtnLook& look);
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
    void enabledChanged(bool enabled) override;

private:
    const ActionBarBtnLook& m_look;
    quint32 m_baseColor = 0;
    quint32 m_downColor = 0;
};

} // namespace lumeth
