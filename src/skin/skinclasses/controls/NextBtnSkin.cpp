/*
 * Sets the images, square default size and right padding once at construction, by density class,
 * on top of ActionBarBtnSkin.
 */
#include "skin/skinclasses/controls/NextBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

NextBtnSkin::NextBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::NEXT_BTN_UPSKIN_160, ImageAssets::NEXT_BTN_UPSKIN_240,
                                   ImageAssets::NEXT_BTN_UPSKIN_320, ImageAssets::NEXT_BTN_UPSKIN_480));
    setDownBorderSkin(byDensityClass(ImageAssets::NEXT_BTN_DOWNSKIN_160, ImageAssets::NEXT_BTN_DOWNSKIN_240,
                                     ImageAssets::NEXT_BTN_DOWNSKIN_320, ImageAssets::NEXT_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    // The padding grows from 20 at class 160 to 60 at 480; the left one stays as the base sets it.
    setLayoutPaddingRight(byDensityClass(20, 30, 40, 60));
}

NextBtnSkin::~NextBtnSkin() = default;

} // namespace lumeth
