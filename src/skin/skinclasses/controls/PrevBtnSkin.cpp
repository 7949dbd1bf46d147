/*
 * Sets the images, square default size and left padding once at construction, by density class, on
 * top of ActionBarBtnSkin.
 */
#include "skin/skinclasses/controls/PrevBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

PrevBtnSkin::PrevBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::PREV_BTN_UPSKIN_160, ImageAssets::PREV_BTN_UPSKIN_240,
                                   ImageAssets::PREV_BTN_UPSKIN_320, ImageAssets::PREV_BTN_UPSKIN_480));
    setDownBorderSkin(byDensityClass(ImageAssets::PREV_BTN_DOWNSKIN_160, ImageAssets::PREV_BTN_DOWNSKIN_240,
                                     ImageAssets::PREV_BTN_DOWNSKIN_320, ImageAssets::PREV_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    // The padding grows from 10 at class 160 to 50 at 480; the right one stays as the base sets
    // it.
    setLayoutPaddingLeft(byDensityClass(10, 20, 30, 50));
}

PrevBtnSkin::~PrevBtnSkin() = default;

} // namespace lumeth
