/*
 * Sets the images, square default size and side paddings once at construction; state handling and
 * layout come from ActionBarBtnSkin.
 */
#include "skin/skinclasses/controls/MiddleBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

MiddleBtnSkin::MiddleBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::MIDDLE_BTN_UPSKIN_160, ImageAssets::MIDDLE_BTN_UPSKIN_240,
                                   ImageAssets::MIDDLE_BTN_UPSKIN_320, ImageAssets::MIDDLE_BTN_UPSKIN_480));
    setDownBorderSkin(
        byDensityClass(ImageAssets::MIDDLE_BTN_DOWNSKIN_160, ImageAssets::MIDDLE_BTN_DOWNSKIN_240,
                       ImageAssets::MIDDLE_BTN_DOWNSKIN_320, ImageAssets::MIDDLE_BTN_DOWNSKIN_480));
    // The arguments follow the classes 160, 240, 320 and 480, so a 320 device gets a default of
    // 113 x 113.
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    setLayoutPaddingLeft(5);
    setLayoutPaddingRight(5);
}

MiddleBtnSkin::~MiddleBtnSkin() = default;

} // namespace lumeth
