#pragma once

#include "platform/ui/skins/ButtonSkin.h"

namespace lumeth {

// The header's options button: one image, no label. "up" and "down" show the options button
// images of the device's class; "over" keeps what is shown; "disabled" shows the skin at half
// opacity. The image is tinted by the style "chromeColor".
class MenuButtonSkin final : public ButtonSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuButtonSkin)

public:
    MenuButtonSkin();
    ~MenuButtonSkin() override;

    [[nodiscard]] QSize measuredSize() const override;
    [[nodiscard]] QSize measuredMinimumSize() const override { return {21, 21}; }

protected:
    void createChildren() override;
    void applyState(const QString& state) override;
    void layoutContents(int width, int height) override;
    void styleChanged(const QString& property) override;
    void enabledChanged(bool enabled) override;
    void drawBackground(QPainter& painter, int width, int height) override;

private:
    void applyTint();
};

} // namespace lumeth
