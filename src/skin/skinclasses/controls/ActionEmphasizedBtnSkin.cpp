/*
 * Sets the emphasized button's images and side by density class, and swaps its up image whenever
 * the button is enabled or disabled. The pressed image is the plain action button's.
 */
#include "skin/skinclasses/controls/ActionEmphasizedBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"

namespace lumeth {

ActionEmphasizedBtnSkin::ActionEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240, ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240));
    setDownBorderSkin(
        byDensityClass(ImageAssets::ACTION_BTN_DOWNSKIN_160, ImageAssets::ACTION_BTN_DOWNSKIN_240,
                       ImageAssets::ACTION_BTN_DOWNSKIN_240, ImageAssets::ACTION_BTN_DOWNSKIN_240));
    const bool isOldSmartphone = FixDeviceStyles::isOldSmartphone();
    // At 480 the side is 174; in the 160 class a small old phone gets 55 instead of 65.
    const int side = byDensityClass(isOldSmartphone ? 55 : 65, 87, 87, 174);
    setMeasuredDefaultSize({side, side});
}

ActionEmphasizedBtnSkin::~ActionEmphasizedBtnSkin() = default;

void ActionEmphasizedBtnSkin::enabledChanged(bool enabled) {
    // Must precede setBorderImage: in any state but "down", getBorderClassForCurrentState returns
    // the stored up image, so the reverse order would show the previous one.
    setUpBorderSkin(
        enabled ? byDensityClass(ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_160,
                                 ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240,
                                 ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240,
                                 ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240)
                : byDensityClass(ImageAssets::ACTION_BTN_DOWNSKIN_160, ImageAssets::ACTION_BTN_DOWNSKIN_240,
                                 ImageAssets::ACTION_BTN_DOWNSKIN_240, ImageAssets::ACTION_BTN_DOWNSKIN_240));
    setBorderImage(getBorderClassForCurrentState());
}

} // namespace lumeth
