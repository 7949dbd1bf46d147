#include "skin/skinclasses/controls/MiddleEmphasizedBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"

namespace lumeth {

MiddleEmphasizedBtnSkin::MiddleEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_320, ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_480));
    setDownBorderSkin(
        byDensityClass(ImageAssets::MIDDLE_BTN_DOWNSKIN_160, ImageAssets::MIDDLE_BTN_DOWNSKIN_240,
                       ImageAssets::MIDDLE_BTN_DOWNSKIN_320, ImageAssets::MIDDLE_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    setLayoutPaddingLeft(5);
    setLayoutPaddingRight(5);
}

MiddleEmphasizedBtnSkin::~MiddleEmphasizedBtnSkin() = default;

} // namespace lumeth
