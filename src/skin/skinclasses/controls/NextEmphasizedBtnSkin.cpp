#include "skin/skinclasses/controls/NextEmphasizedBtnSkin.h"

#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/DensityChoice.h"

#include <QLabel>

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

void NextEmphasizedBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

QString NextEmphasizedBtnSkin::getBorderClassForCurrentState() {
    // Only pressed differs: hovered and disabled look released.
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

void NextEmphasizedBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void NextEmphasizedBtnSkin::layoutContents(int width, int height) {
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void NextEmphasizedBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

} // namespace lumeth
