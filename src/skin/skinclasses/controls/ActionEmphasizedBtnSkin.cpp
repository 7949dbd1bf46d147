#include "skin/skinclasses/controls/ActionEmphasizedBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"
#include "utils/FixDeviceStyles.h"

#include <QLabel>

namespace lumeth {

ActionEmphasizedBtnSkin::ActionEmphasizedBtnSkin() {
    setUpBorderSkin(byDensityClass(
        ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_160, ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240,
        ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240, ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240));
    setDownBorderSkin(
        byDensityClass(ImageAssets::ACTION_BTN_DOWNSKIN_160, ImageAssets::ACTION_BTN_DOWNSKIN_240,
                       ImageAssets::ACTION_BTN_DOWNSKIN_240, ImageAssets::ACTION_BTN_DOWNSKIN_240));
    const bool isOldSmartphone = FixDeviceStyles::isOldSmartphone();
    const int side = byDensityClass(isOldSmartphone ? 55 : 65, 87, 87, 174);
    setMeasuredDefaultSize({side, side});
}

ActionEmphasizedBtnSkin::~ActionEmphasizedBtnSkin() = default;

void ActionEmphasizedBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString ActionEmphasizedBtnSkin::getBorderClassForCurrentState() {
    // Only pressed differs: hovered and disabled look released.
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void ActionEmphasizedBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void ActionEmphasizedBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void ActionEmphasizedBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

void ActionEmphasizedBtnSkin::enabledChanged(bool enabled) {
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
