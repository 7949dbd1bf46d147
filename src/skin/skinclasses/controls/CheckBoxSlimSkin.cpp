/*
 * Sets the check box's images and metrics at construction, reads its three label colours when the
 * children are made, and picks one of them on each state change.
 */
#include "skin/skinclasses/controls/CheckBoxSlimSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"

namespace lumeth {

CheckBoxSlimSkin::CheckBoxSlimSkin() {
    // Images come in two sizes, while the minimum side follows all four classes: a 320 device uses
    // the 240 bitmaps with a side of 66.
    const bool at160 = DeviceInfo::densityClass() == 160;
    setUpBoxSkin(at160 ? ImageAssets::CHECKBOX_UPSKIN_160 : ImageAssets::CHECKBOX_UPSKIN_240);
    setDownBoxSkin(at160 ? ImageAssets::CHECKBOX_DOWNSKIN_160 : ImageAssets::CHECKBOX_DOWNSKIN_240);
    setUpSymbolSkin(at160 ? ImageAssets::CHECKBOXSYMBOL_UPSKIN_160 : ImageAssets::CHECKBOXSYMBOL_UPSKIN_240);
    setDownSymbolSkin(at160 ? ImageAssets::CHECKBOXSYMBOL_DOWNSKIN_160
                            : ImageAssets::CHECKBOXSYMBOL_DOWNSKIN_240);
    setMinimumSide(byDensityClass(33, 44, 66, 88));
    setLayoutPaddingLeft(0);
    setLayoutPaddingRight(0);
    setLayoutPaddingTop(0);
    setLayoutPaddingBottom(0);
    setLayoutGap(8);
    setLayoutBorderSize(0);
}

CheckBoxSlimSkin::~CheckBoxSlimSkin() = default;

void CheckBoxSlimSkin::createChildren() {
    // The colours are 0 until this has run, so a state applied earlier would set 0 as the label
    // colour.
    SelectableButtonSkin::createChildren();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
    m_selectedColor = getStyleRgb(QStringLiteral("selectedColor"));
}

void CheckBoxSlimSkin::applyState(const QString& state) {
    SelectableButtonSkin::applyState(state);
    if (state == u"up")
        setLabelColor(m_baseColor);
    else if (state == u"down" || state == u"downAndSelected")
        setLabelColor(m_downColor);
    else if (state == u"upAndSelected")
        setLabelColor(m_selectedColor);
}

} // namespace lumeth
