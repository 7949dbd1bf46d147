/*
 * Picks the border image and default size at construction and leaves the layout to TextInputSkin,
 * apart from the stacking order.
 */
#include "skin/skinclasses/controls/TextInputCommonSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"

#include <QLineEdit>

namespace lumeth {

TextInputCommonSkin::TextInputCommonSkin() {
    const bool at160 = DeviceInfo::densityClass() == 160;
    // Every class other than 160 shares the 240 image, while the default size below still varies.
    setBorderSkin(at160 ? ImageAssets::TEXTINPUT_UPSKIN_160 : ImageAssets::TEXTINPUT_UPSKIN_240);
    const int side = byDensityClass(FixDeviceStyles::isOldSmartphone() ? 50 : 64, 85, 85, 170);
    setMeasuredDefaultSize({side, side});
}

TextInputCommonSkin::~TextInputCommonSkin() = default;

void TextInputCommonSkin::layoutContents(int width, int height) {
    TextInputSkin::layoutContents(width, height);
    // Raised after the base layout, so that the text ends up on top whatever order that left.
    textDisplay()->raise();
}

void TextInputCommonSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole background.
}

} // namespace lumeth
