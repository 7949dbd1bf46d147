#include "skin/skinclasses/controls/MiddleBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"

#include <QLabel>

namespace lumeth {

MiddleBtnSkin::MiddleBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::MIDDLE_BTN_UPSKIN_160, ImageAssets::MIDDLE_BTN_UPSKIN_240,
                                   ImageAssets::MIDDLE_BTN_UPSKIN_320, ImageAssets::MIDDLE_BTN_UPSKIN_480));
    setDownBorderSkin(
        byDensityClass(ImageAssets::MIDDLE_BTN_DOWNSKIN_160, ImageAssets::MIDDLE_BTN_DOWNSKIN_240,
                       ImageAssets::MIDDLE_BTN_DOWNSKIN_320, ImageAssets::MIDDLE_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    setLayoutPaddingLeft(5);
    setLayoutPaddingRight(5);
}

MiddleBtnSkin::~MiddleBtnSkin() = default;

void MiddleBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString MiddleBtnSkin::getBorderClassForCurrentState() {
    // Only pressed differs: hovered and disabled look released.
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void MiddleBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void MiddleBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void MiddleBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

} // namespace lumeth
