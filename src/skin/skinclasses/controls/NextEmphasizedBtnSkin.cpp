/*
 * Replaces just the up image, by density class; the down image, default size and paddings stay as
 * the ActionBarBtnSkin constructor leaves them.
 */
#include "skin/skinclasses/controls/NextEmphasizedBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

NextEmphasizedBtnSkin::NextEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_320, ImageAssets::NEXT_BTN_EMPHASIZED_UPSKIN_480));
}

NextEmphasizedBtnSkin::~NextEmphasizedBtnSkin() = default;

} // namespace lumeth
