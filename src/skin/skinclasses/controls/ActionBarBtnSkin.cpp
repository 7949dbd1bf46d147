/*
 * Builds the shared part of the action bar's button skins from constant look tables. Each concrete
 * constructor near the end passes one table to the ActionBarBtnSkin constructor, which picks the
 * images, side, gap and paddings for the device's density class. After that,
 * getBorderClassForCurrentState maps the button state to a border image and sets the label colour
 * on the way. The skin keeps a reference to its table, because enabledChanged reads it again.
 */
#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

#include "platform/device/DensityChoice.h"
#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/ActionBtnSkin.h"
#include "skin/skinclasses/controls/ActionEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/MiddleBtnSkin.h"
#include "skin/skinclasses/controls/MiddleEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/NextBtnSkin.h"
#include "skin/skinclasses/controls/NextEmphasizedBtnSkin.h"
#include "skin/skinclasses/controls/PrevBtnSkin.h"
#include "utils/FixDeviceStyles.h"

#include <QLabel>

namespace lumeth {

namespace {

using IA = ImageAssets;
using Images = ActionBarBtnLook::Images;
using Lengths = ActionBarBtnLook::Lengths;

// A catalogue image's bitmaps: of every class, or (the square buttons') of 160 and 240 only.
#define LUMETH_EVERY_CLASS(NAME) (Images{&IA::NAME##_160, &IA::NAME##_240, &IA::NAME##_320, &IA::NAME##_480})
// The last two pointers are left null by aggregate initialisation; image() turns them into the 240
// bitmap.
#define LUMETH_UP_TO_240(NAME) (Images{&IA::NAME##_160, &IA::NAME##_240})

// At class 160 the side is 65, or 55 on a small old phone; at 240 it is 87 on both.
constexpr ActionBarBtnLook kAction{.up = LUMETH_UP_TO_240(ACTION_BTN_UPSKIN),
                                   .down = LUMETH_UP_TO_240(ACTION_BTN_DOWNSKIN),
                                   .side = {65, 87, 87, 144},
                                   .oldPhoneSide = 55,
                                   .gap = Lengths{9, 12, 18, 18}};
// Has no gap entry, so the constructor never calls setLayoutGap for it. It shares its down images
// with kAction, and the emphasis shows only while released.
constexpr ActionBarBtnLook kActionEmphasized{.up = LUMETH_UP_TO_240(ACTION_BTN_EMPHASIZED_UPSKIN),
                                             .down = LUMETH_UP_TO_240(ACTION_BTN_DOWNSKIN),
                                             .side = {65, 87, 87, 174},
                                             .oldPhoneSide = 55,
                                             .downWhileDisabled = true};

// The segments of the previous / middle / next row: one square on every phone, small old ones
// included; each sets the paddings of its own edges.
constexpr ActionBarBtnLook segment(const Images& up, const Images& down, std::optional<Lengths> paddingLeft,
                                   std::optional<Lengths> paddingRight) {
    // The gap and downWhileDisabled stay at their defaults, so segments take the base class's path
    // in enabledChanged. An empty optional means that the padding on that side is not touched.
    return {.up = up,
            .down = down,
            .side = {56, 75, 113, 150},
            .oldPhoneSide = 56,
            .paddingLeft = paddingLeft,
            .paddingRight = paddingRight};
}

constexpr Lengths kInnerPadding{5, 5, 5, 5};
constexpr Lengths kNextPadding{20, 30, 40, 60};
// Sets only the left padding, at the row's outer edge; kNext does the same on the right. At class
// 240 that is 20 on the left here and 30 on the right there.
constexpr ActionBarBtnLook kPrev = segment(
    LUMETH_EVERY_CLASS(PREV_BTN_UPSKIN), LUMETH_EVERY_CLASS(PREV_BTN_DOWNSKIN), Lengths{10, 20, 30, 50}, {});
constexpr ActionBarBtnLook kMiddle =
    segment(LUMETH_EVERY_CLASS(MIDDLE_BTN_UPSKIN), LUMETH_EVERY_CLASS(MIDDLE_BTN_DOWNSKIN), kInnerPadding,
            kInnerPadding);
constexpr ActionBarBtnLook kMiddleEmphasized =
    segment(LUMETH_EVERY_CLASS(MIDDLE_BTN_EMPHASIZED_UPSKIN), LUMETH_EVERY_CLASS(MIDDLE_BTN_DOWNSKIN),
            kInnerPadding, kInnerPadding);
constexpr ActionBarBtnLook kNext =
    segment(LUMETH_EVERY_CLASS(NEXT_BTN_UPSKIN), LUMETH_EVERY_CLASS(NEXT_BTN_DOWNSKIN), {}, kNextPadding);
constexpr ActionBarBtnLook kNextEmphasized = segment(LUMETH_EVERY_CLASS(NEXT_BTN_EMPHASIZED_UPSKIN),
                                                     LUMETH_EVERY_CLASS(NEXT_BTN_DOWNSKIN), {}, kNextPadding);

#undef LUMETH_EVERY_CLASS
#undef LUMETH_UP_TO_240

// The first two pointers are dereferenced without a check, so a look must always supply its 160
// and 240 bitmaps. With {a, b, null, null}, the 320 and 480 classes both get b.
QString image(const Images& images) {
    const QString& at240 = *images[1];
    return byDensityClass(*images[0], at240, images[2] ? *images[2] : at240, images[3] ? *images[3] : at240);
}

int length(const Lengths& lengths) {
    return byDensityClass(lengths[0], lengths[1], lengths[2], lengths[3]);
}

} // namespace

// The look is held by reference, so it must outlive the skin; the tables above qualify because
// they have static storage. A temporary look would leave m_look dangling by the time
// enabledChanged runs.
ActionBarBtnSkin::ActionBarBtnSkin(const ActionBarBtnLook& look)
    : m_look(look) {
    setUpBorderSkin(image(look.up));
    setDownBorderSkin(image(look.down));
    const bool isOldSmartphone = FixDeviceStyles::isOldSmartphone();
    // The old phone side replaces the 160 entry alone, so the check has no effect in the other
    // classes.
    const int side = byDensityClass(isOldSmartphone ? look.oldPhoneSide : look.side[0], look.side[1],
                                    look.side[2], look.side[3]);
    setMeasuredDefaultSize({side, side});
    if (look.gap)
        setLayoutGap(length(*look.gap));
    if (look.paddingLeft)
        setLayoutPaddingLeft(length(*look.paddingLeft));
    if (look.paddingRight)
        setLayoutPaddingRight(length(*look.paddingRight));
}

ActionBarBtnSkin::~ActionBarBtnSkin() = default;

// Nothing in this class reads these styles again, so a colour changed later does not reach the
// label. Until this has run, both colours are 0.
void ActionBarBtnSkin::createChildren() {
    ButtonSkin::createChildren();
    makeLabelsInert();
    m_baseColor = getStyleRgb(QStringLiteral("color"));
    m_downColor = getStyleRgb(QStringLiteral("downColor"));
}

// Asking for the image also recolours the label, so the two cannot disagree. Any state other than
// "down" gets the up image and the base colour.
QString ActionBarBtnSkin::getBorderClassForCurrentState() {
    const bool down = currentState() == u"down";
    setLabelColor(down ? m_downColor : m_baseColor);
    return down ? downBorderSkin() : upBorderSkin();
}

// The shadow is a label of its own, so it would go on showing the old text without this copy.
void ActionBarBtnSkin::labelTextCommitted() {
    labelDisplayShadow()->setText(labelDisplay()->text());
}

void ActionBarBtnSkin::layoutContents(int width, int height) {
    // The base layout comes first because the shadow's y is taken from the label's: a label at y
    // 20 puts the shadow at 18. The shadow's x is left as it is.
    ButtonSkin::layoutContents(width, height);
    labelDisplayShadow()->move(labelDisplayShadow()->x(), labelDisplay()->y() - 2);
}

void ActionBarBtnSkin::drawBackground(QPainter&, int, int) {
    // The border image is the whole chrome.
}

void ActionBarBtnSkin::enabledChanged(bool enabled) {
    if (!m_look.downWhileDisabled) {
        ButtonSkin::enabledChanged(enabled);
        return;
    }
    // The up image is replaced before the border is asked for, since getBorderClassForCurrentState
    // returns whatever upBorderSkin() holds at that moment. Enabling fetches the image from the
    // look again, as disabling has overwritten the stored one.
    setUpBorderSkin(enabled ? image(m_look.up) : downBorderSkin());
    setBorderImage(getBorderClassForCurrentState());
}

ActionBtnSkin::ActionBtnSkin()
    : ActionBarBtnSkin(kAction) {}
ActionEmphasizedBtnSkin::ActionEmphasizedBtnSkin()
    : ActionBarBtnSkin(kActionEmphasized) {}
PrevBtnSkin::PrevBtnSkin()
    : ActionBarBtnSkin(kPrev) {}
MiddleBtnSkin::MiddleBtnSkin()
    : ActionBarBtnSkin(kMiddle) {}
MiddleEmphasizedBtnSkin::MiddleEmphasizedBtnSkin()
    : ActionBarBtnSkin(kMiddleEmphasized) {}
NextBtnSkin::NextBtnSkin()
    : ActionBarBtnSkin(kNext) {}
NextEmphasizedBtnSkin::NextEmphasizedBtnSkin()
    : ActionBarBtnSkin(kNextEmphasized) {}

} // namespace lumeth
