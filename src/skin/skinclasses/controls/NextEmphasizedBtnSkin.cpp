#include "skin/skinclasses/controls/NextEmphasizedBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"

namespace lumeth {

NextEmphasizedBtnSkin::NextEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_320, ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_480));
    setDownBorderSkin(byDensityClass(ImageAssets::NEXT_BTN_DOWNSKIN_160, ImageAssets::NEXT_BTN_DOWNSKIN_240,
                                     ImageAssets::NEXT_BTN_DOWNSKIN_320, ImageAssets::NEXT_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    setLayoutPaddingRight(byDensityClass(20, 30, 40, 60));
}

NextEmphasizedBtnSkin::~NextEmphasizedBtnSkin() = default;

} // namespace lumeth
