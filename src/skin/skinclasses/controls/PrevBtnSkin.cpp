#include "skin/skinclasses/controls/PrevBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"

#include <QLabel>

namespace lumeth {

PrevBtnSkin::PrevBtnSkin() {
    setUpBorderSkin(byDensityClass(ImageAssets::PREV_BTN_UPSKIN_160, ImageAssets::PREV_BTN_UPSKIN_240,
                                   ImageAssets::PREV_BTN_UPSKIN_320, ImageAssets::PREV_BTN_UPSKIN_480));
    setDownBorderSkin(byDensityClass(ImageAssets::PREV_BTN_DOWNSKIN_160, ImageAssets::PREV_BTN_DOWNSKIN_240,
                                     ImageAssets::PREV_BTN_DOWNSKIN_320, ImageAssets::PREV_BTN_DOWNSKIN_480));
    const int side = byDensityClass(56, 75, 113, 150);
    setMeasuredDefaultSize({side, side});
    setLayoutPaddingLeft(byDensityClass(10, 20, 30, 50));
}

PrevBtnSkin::~PrevBtnSkin() = default;

void PrevBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString PrevBtnSkin::getBorderClassForCurrentState() {
    // Only pressed differs: hovered and disabled look released.
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void PrevBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void PrevBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void PrevBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

} // namespace lumeth
