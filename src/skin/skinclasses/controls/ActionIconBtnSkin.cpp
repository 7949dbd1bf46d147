#include "skin/skinclasses/controls/ActionIconBtnSkin.h"

#include "platform/style/StyleValue.h"
#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"
#include "utils/FixDeviceStyles.h"

namespace lumeth {

ActionIconBtnSkin::ActionIconBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::ACTION_BTN_UPSKIN_160, ImageAssets::ACTION_BTN_UPSKIN_240,
                                   ImageAssets::ACTION_BTN_UPSKIN_240, ImageAssets::ACTION_BTN_UPSKIN_240));
    setDownBorderSkin(
        byDensityClass(ImageAssets::ACTION_BTN_DOWNSKIN_160, ImageAssets::ACTION_BTN_DOWNSKIN_240,
                       ImageAssets::ACTION_BTN_DOWNSKIN_240, ImageAssets::ACTION_BTN_DOWNSKIN_240));
    const bool isOldSmartphone = FixDeviceStyles::isOldSmartphone();
    const int side = byDensityClass(isOldSmartphone ? 55 : 65, 87, 87, 144);
    setMeasuredDefaultSize({side, side});
    setLayoutGap(byDensityClass(9, 12, 18, 18));
}

ActionIconBtnSkin::~ActionIconBtnSkin() = default;

void ActionIconBtnSkin::applyState(const QString& state) {
    ButtonSkin::applyState(state);
    commitIcon();
}

void ActionIconBtnSkin::styleChanged(const QString& property) {
    ButtonSkin::styleChanged(property); // shows a new "icon"
    if (property == u"iconDown")
        commitIcon();
}

QString ActionIconBtnSkin::iconForCurrentState() const {
    const QString style = currentState() == u"down" ? QStringLiteral("iconDown") : QStringLiteral("icon");
    return StyleValue::toText(getStyle(style));
}

} // namespace lumeth
