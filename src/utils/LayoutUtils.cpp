/*
 * Answers layout questions from tables and small formulas keyed on the device's density class.
 * Plain lengths go through pick(), which holds the fallback to the 240 value and the old-phone
 * exception in one place; functions that also depend on a width, a count or a text length have a
 * switch of their own. Image paths are chosen from four candidates by ofDensityClass(), and
 * banners in two steps, first a slot and a banner, then the edition's path for it. Nothing is
 * stored between calls.
 */
#include "utils/LayoutUtils.h"

#include "platform/device/DeviceInfo.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"

#include <cmath>

namespace lumeth {

namespace {

// One designed length per class; the 160 class may tell small old phones apart.
struct Metric {
    // Applies in the 160 class alone, when isOldSmartphone() holds.
    double oldPhone;
    double at160;
    // Also the fallback for any class that is not 160, 320 or 480.
    double at240;
    double at320;
    double at480;
};

// With {20, 150, 30, 40, 60}, an old phone gets 20, another 160 device 150, class 320 gets 40,
// class 480 gets 60, and the rest get 30.
double pick(const Metric& metric) {
    switch (DeviceInfo::densityClass()) {
    case 160:
        return FixDeviceStyles::isOldSmartphone() ? metric.oldPhone : metric.at160;
    case 320:
        return metric.at320;
    case 480:
        return metric.at480;
    default:
        return metric.at240;
    }
}

// For lengths with no old-phone exception: the 160 value fills both 160 fields. Callers select
// this form with four plain arguments and the Metric form with one braced list of five.
double pick(double at160, double at240, double at320, double at480) {
    return pick(Metric{at160, at160, at240, at320, at480});
}

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace

int LayoutUtils::densityClass() {
    return DeviceInfo::densityClass();
}

double LayoutUtils::getActionBarHeight() {
    return pick(84, 112, 148, 222);
}

double LayoutUtils::getAlertHeaderHeight() {
    return pick(54, 72, 108, 162);
}

double LayoutUtils::getIncompleteAlertWidth() {
    return pick({280, 395, 395, 592, 888});
}

double LayoutUtils::getSpinnerBoxSize() {
    return pick({60, 90, 90, 135, 202});
}

double LayoutUtils::getHomeBtnWidth() {
    return pick(62, 83, 125, 187);
}

double LayoutUtils::getHomeBtnHeight() {
    return pick(53, 70, 105, 157);
}

double LayoutUtils::getHeaderPaddingLeft() {
    return pick(67, 90, 135, 180);
}

double LayoutUtils::getOptionsBtnSize() {
    return pick(40, 53, 80, 120);
}

double LayoutUtils::getLoginHPaddings() {
    return pick({20, 150, 30, 40, 60});
}

double LayoutUtils::getLoginVPaddings() {
    return pick({20, 30, 30, 40, 60});
}

double LayoutUtils::getCalloutListItemHeight() {
    return pick({58, 68, 68, 82, 136});
}

double LayoutUtils::getQuestionExamSessionLbX() {
    return pick(80, 80, 90, 135);
}

double LayoutUtils::getQuestionHeaderTxtY() {
    return pick(15, 15, 23, 34);
}

// The argument is ignored, so any value gives the same position.
double LayoutUtils::getQuestionQuestionTxtY(double) {
    return pick({45, 60, 60, 80, 120});
}

double LayoutUtils::getQuestionSubjectLbX(double) {
    return pick({182, 192, 192, 230, 276});
}

double LayoutUtils::getQuestionPaddingBottom() {
    return pick({98, 110, 130, 195, 292});
}

double LayoutUtils::getQuestionExtraPaddingBottom() {
    return pick({180, 210, 240, 315, 472});
}

double LayoutUtils::getResponseItemHeight() {
    return pick(51, 68, 102, 153);
}

double LayoutUtils::getResultSummaryWidth() {
    return pick({280, 456, 380, 456, 684});
}

double LayoutUtils::getChartPadding() {
    return pick(10, 13, 19, 28);
}

double LayoutUtils::getDetailRendererHeight() {
    if (densityClass() == 160)
        return FixDeviceStyles::isOldSmartphone() ? 54 : 72;
    return FixDeviceStyles::fixForRuntimeDPI(72) * 1.5;
}

QString LayoutUtils::getOptionsBtnUpSkin() {
    return ofDensityClass(ImageAssets::OPTIONS_BTN_UPSKIN_160, ImageAssets::OPTIONS_BTN_UPSKIN_240,
                          ImageAssets::OPTIONS_BTN_UPSKIN_320, ImageAssets::OPTIONS_BTN_UPSKIN_480);
}

QString LayoutUtils::getOptionsBtnDownSkin() {
    return ofDensityClass(ImageAssets::OPTIONS_BTN_DOWNSKIN_160, ImageAssets::OPTIONS_BTN_DOWNSKIN_240,
                          ImageAssets::OPTIONS_BTN_DOWNSKIN_320, ImageAssets::OPTIONS_BTN_DOWNSKIN_480);
}

// A length of 60 gives 40 on an old phone, 80 at 320, 120 at 480 and 60 elsewhere. The two
// fractional factors are rounded to whole pixels; the other results are not, so a fractional input
// stays fractional there.
double LayoutUtils::adjustToCurrentDPI(double v) {
    switch (densityClass()) {
    case 160:
        return FixDeviceStyles::isOldSmartphone() ? roundHalfUp(v * 0.66) : v;
    case 320:
        return roundHalfUp(v * 1.333);
    case 480:
        return v * 2;
    default:
        return v;
    }
}

// Half the width on a narrow stage, a third on a wide one. The limit itself still counts as
// narrow: at class 160, 320 gives 160, and at class 240, 640 gives 320.
double LayoutUtils::getStartBtnWidth(double w) {
    switch (densityClass()) {
    case 160:
        return w <= 320 ? w / 2 : w / 3;
    case 480:
        return w > 960 ? w / 3 : w / 2;
    default: // 240, 320 and any other class
        return w > 640 ? w / 3 : w / 2;
    }
}

// The result is a percentage from 0 to 100, not a fraction, so the caller divides by 100.
double LayoutUtils::getCustomizeBtnPercentWidth(double w) {
    switch (densityClass()) {
    case 160:
        return FixDeviceStyles::isOldSmartphone() ? 80 : 50;
    case 320:
        return w > 640 ? 50 : 65;
    default: // 480 follows the rule of 240 and any other class
        return w > 640 ? 40 : 85;
    }
}

// Three rows at class 320 need 3 * 82 = 246 pixels; no rows give 0.
double LayoutUtils::getCalloutListHeight(unsigned n) {
    return n * getCalloutListItemHeight();
}

// Unlike fixForRuntimeDPI(), a 160 device that is not an old phone uses 0.8 here: a height of 100
// gives 80 there and 65 on an old phone.
double LayoutUtils::getSubjectListRendererHeight(double h) {
    switch (densityClass()) {
    case 480:
        return h * 1.5;
    case 240:
        return h * 0.8;
    case 160:
        return FixDeviceStyles::isOldSmartphone() ? h * 0.65 : h * 0.8;
    default:
        return h;
    }
}

// A number of characters, not pixels. At class 320 a width of 640 gives 37, 641 to 768 gives 42,
// and anything wider 50.
unsigned LayoutUtils::getDetailStatementLenght(double w) {
    switch (densityClass()) {
    case 160:
        if (w <= 320)
            return 26;
        return w < 768 ? 37 : 53;
    case 320:
        if (w > 768)
            return 50;
        return w > 640 ? 42 : 37;
    case 480:
        return w > 960 ? 47 : 37;
    default:
        return w < 768 ? 37 : 70;
    }
}

double LayoutUtils::getTimeTextSize(qsizetype length) {
    // "59:59" has five characters and keeps the larger size; "1:00:00" has seven and takes the
    // smaller one.
    const bool withHours = length > 5;
    switch (densityClass()) {
    case 160:
        if (DeviceInfo::applicationWidth() <= 320)
            return withHours ? 13 : 15;
        return withHours ? 16 : 18;
    case 320:
        return withHours ? 20 : 22;
    case 480:
        return withHours ? 32 : 40;
    default:
        return withHours ? 18 : 20;
    }
}

// At class 160 the share jumps at the limit: a width of 320 gives 128, a width of 480 gives 360.
// Other classes take 55 percent, so 640 gives 352.
double LayoutUtils::getSubjectWidth(double w) {
    if (densityClass() == 160)
        return w <= 320 ? w * 40 / 100 : w * 75 / 100;
    return w * 55 / 100;
}

// The slot follows the density class and the banner follows the width, so the numbers need not
// agree: class 160 at a width of 320 puts the 640x120 banner in slot 160.
LayoutUtils::BannerChoice LayoutUtils::chooseBanner(double w) {
    switch (densityClass()) {
    case 160:
        if (w <= 320)
            return {160, Banner::Banner640x120};
        return {160, w < 768 ? Banner::Banner600x60 : Banner::Banner800x60};
    case 320:
        return {320, w <= 768 ? Banner::Banner640x120 : Banner::Banner800x60};
    case 480:
        return {480, Banner::Banner640x120};
    default:
        return {240, w < 800 ? Banner::Banner480x80 : Banner::Banner800x60};
    }
}

QString LayoutUtils::getHomeBtnUpSkin(const ISpecificConstants& constants) {
    // All four paths are fetched from the edition before one is chosen.
    return ofDensityClass(constants.HOME_BTN_UPSKIN_160(), constants.HOME_BTN_UPSKIN_240(),
                          constants.HOME_BTN_UPSKIN_320(), constants.HOME_BTN_UPSKIN_480());
}

QString LayoutUtils::getHomeBtnDownSkin(const ISpecificConstants& constants) {
    return ofDensityClass(constants.HOME_BTN_DOWNSKIN_160(), constants.HOME_BTN_DOWNSKIN_240(),
                          constants.HOME_BTN_DOWNSKIN_320(), constants.HOME_BTN_DOWNSKIN_480());
}

QString LayoutUtils::getDruvelHeaderIcon(const ISpecificConstants& constants) {
    return ofDensityClass(constants.ICON_DRUVEL_HEADER_160(), constants.ICON_DRUVEL_HEADER_240(),
                          constants.ICON_DRUVEL_HEADER_320(), constants.ICON_DRUVEL_HEADER_480());
}

QString LayoutUtils::getBannerImage(double w, const ISpecificConstants& constants) {
    switch (chooseBanner(w).banner) {
    case Banner::Banner480x80:
        return constants.BANNER_480X80();
    case Banner::Banner600x60:
        return constants.BANNER_600X60();
    case Banner::Banner640x120:
        return constants.BANNER_640X120();
    case Banner::Banner800x60:
        return constants.BANNER_800X60();
    }
    // Reached by no named banner; it gives an empty path for a value outside the enumeration.
    return {};
}

DensityBitmapSource LayoutUtils::getBannerClass(double w, const ISpecificConstants& constants) {
    DensityBitmapSource source;
    // Slot and image both come from chooseBanner() with the same width, which keeps them a
    // matching pair.
    source.setSource(chooseBanner(w).slot, getBannerImage(w, constants));
    return source;
}

} // namespace lumeth
