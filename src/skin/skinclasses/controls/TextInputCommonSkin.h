#pragma once

#include "platform/ui/skins/TextInputSkin.h"

namespace lumeth {

// The app's text input: one border image of the device's class for every state and no drawn
// background; a square default size. The text stays above every other part after each layout.
class TextInputCommonSkin final : public TextInputSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextInputCommonSkin)

public:
    TextInputCommonSkin();
    ~TextInputCommonSkin() override;

protected:
    void layoutContents(int width, int height) override;
    void drawBackground(QPainter& painter, int width, int height) override;
};

} // namespace lumeth
