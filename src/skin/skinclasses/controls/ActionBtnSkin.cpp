#include "skin/skinclasses/controls/ActionBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"
#include "utils/FixDeviceStyles.h"

#include <QLabel>

namespace lumeth {

ActionBtnSkin::ActionBtnSkin() {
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

ActionBtnSkin::~ActionBtnSkin() = default;

void ActionBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString ActionBtnSkin::getBorderClassForCurrentState() {
    // Only pressed differs: hovered and disabled look released.
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void ActionBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void ActionBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void ActionBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

} // namespace lumeth
