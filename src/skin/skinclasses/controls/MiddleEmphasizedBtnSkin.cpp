/*
 * Replaces just the up image, by density class; the down image, default size and paddings stay as
 * the ActionBarBtnSkin constructor leaves them.
 */
#include "skin/skinclasses/controls/MiddleEmphasizedBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

MiddleEmphasizedBtnSkin::MiddleEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_320, ImageAssets::MIDDLE_BTN_EMPHASIZED_UPSKIN_480));
}

MiddleEmphasizedBtnSkin::~MiddleEmphasizedBtnSkin() = default;

} // namespace lumeth
