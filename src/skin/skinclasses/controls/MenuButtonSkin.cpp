/*
 * Draws a button without a label as one border image that fills the whole skin. The constructor
 * picks the up and down images for the device's density class, applyState switches between them,
 * and layoutContents stretches the border to the full size. The tint is applied once the parts are
 * created and again on a relevant style change.
 */
#include "skin/skinclasses/controls/MenuButtonSkin.h"

#include "platform/device/DensityChoice.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/images/BitmapReading.h"
#include "platform/ui/images/BorderImage.h"
#include "skin/ImageAssets.h"

namespace lumeth {

namespace {

// The chrome colour the options button images are drawn for; a sheet with another "chromeColor"
// shifts them by the difference.
const QColor kImageChromeColor{0x33363B};

} // namespace

MenuButtonSkin::MenuButtonSkin() {
    setHasLabel(false);
    setUpBorderSkin(byDensityClass(ImageAssets::OPTIONS_BTN_UPSKIN_160, ImageAssets::OPTIONS_BTN_UPSKIN_240,
                                   ImageAssets::OPTIONS_BTN_UPSKIN_320, ImageAssets::OPTIONS_BTN_UPSKIN_480));
    setDownBorderSkin(
        byDensityClass(ImageAssets::OPTIONS_BTN_DOWNSKIN_160, ImageAssets::OPTIONS_BTN_DOWNSKIN_240,
                       ImageAssets::OPTIONS_BTN_DOWNSKIN_320, ImageAssets::OPTIONS_BTN_DOWNSKIN_480));
    setLayoutPaddingLeft(0);
    setLayoutPaddingRight(0);
    setLayoutPaddingTop(0);
    setLayoutPaddingBottom(0);
}

MenuButtonSkin::~MenuButtonSkin() = default;

QSize MenuButtonSkin::measuredSize() const {
    // Only the up image counts, and each dimension is raised to the minimum on its own: an 18 x 30
    // image measures 21 x 30.
    return BitmapReading::pixmap(upBorderSkin()).size().expandedTo(measuredMinimumSize());
}

void MenuButtonSkin::createChildren() {
    ButtonSkin::createChildren();
    border()->setBorderMargins(QMargins());
    applyTint();
}

void MenuButtonSkin::applyState(const QString& state) {
    // Both image states set the opacity back to 1, since "disabled" leaves it at 0.5 and keeps the
    // image last shown.
    if (state == u"up") {
        setBorderImage(upBorderSkin());
        setOpacity(1.0);
    } else if (state == u"down") {
        setBorderImage(downBorderSkin());
        setOpacity(1.0);
    } else if (state == u"disabled") {
        setOpacity(0.5);
    }
}

void MenuButtonSkin::layoutContents(int width, int height) {
    border()->setGeometry(0, 0, width, height);
}

void MenuButtonSkin::styleChanged(const QString& property) {
    // An empty name counts as a change that may include the colour.
    if (property.isEmpty() || property == u"chromeColor")
        applyTint();
}

void MenuButtonSkin::enabledChanged(bool) {
    // The "disabled" state carries the dimming.
}

void MenuButtonSkin::drawBackground(QPainter&, int, int) {}

void MenuButtonSkin::applyTint() {
    border()->setTint(kImageChromeColor, StyleValue::toColor(getStyle(QStringLiteral("chromeColor"))));
}

} // namespace lumeth
