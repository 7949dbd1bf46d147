/*
 * Sets the action button's up and down images, square side and layout gap once, at construction,
 * by density class; the 320 and 480 classes use the 240 images.
 */
#include "skin/skinclasses/controls/ActionBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"

namespace lumeth {

ActionBtnSkin::ActionBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::ACTION_BTN_UPSKIN_160, ImageAssets::ACTION_BTN_UPSKIN_240,
                                   ImageAssets::ACTION_BTN_UPSKIN_240, ImageAssets::ACTION_BTN_UPSKIN_240));
    setDownBorderSkin(
        byDensityClass(ImageAssets::ACTION_BTN_DOWNSKIN_160, ImageAssets::ACTION_BTN_DOWNSKIN_240,
                       ImageAssets::ACTION_BTN_DOWNSKIN_240, ImageAssets::ACTION_BTN_DOWNSKIN_240));
    const bool isOldSmartphone = FixDeviceStyles::isOldSmartphone();
    // Small old phones differ in the 160 class alone, with 55 for 65; a 480 device gets 144.
    const int side = byDensityClass(isOldSmartphone ? 55 : 65, 87, 87, 144);
    setMeasuredDefaultSize({side, side});
    setLayoutGap(byDensityClass(9, 12, 18, 18));
}

ActionBtnSkin::~ActionBtnSkin() = default;

} // namespace lumeth
