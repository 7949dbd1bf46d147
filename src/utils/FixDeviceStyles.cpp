/*
 * Tells a small old phone from other devices and supplies what differs on one. The device is
 * queried again on each call and no answer is cached here, so a change of application width shows
 * at the next call. The style table is the one part with a lasting effect: it is written into the
 * shared style sheet, while the other functions just return a value. The background choices rest
 * on the old-phone test, and the length scale looks at the density class alone.
 */
#include "utils/FixDeviceStyles.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "skin/ImageAssets.h"

#include <array>

namespace lumeth {

namespace {

// One assignment to the style sheet. Both names are plain Latin-1 literals, converted to QString
// when they are applied.
struct StyleSetting {
    const char* selector;
    const char* property;
    double value;
};

// Font sizes and line heights in pixels for small old phones, applied in this order.
constexpr std::array<StyleSetting, 38> kOldSmartphoneStyles{{
    {".loginLink", "fontSize", 14},
    {".headerTitle", "fontSize", 20},
    {".headerTitleShadow", "fontSize", 20},
    {".headerSubTitle", "fontSize", 16},
    {".headerSubTitleShadow", "fontSize", 16},
    {".lightGraySmallTxt", "fontSize", 16},
    {".lightGrayTxt", "fontSize", 16},
    {".lightGrayShadowTxt", "fontSize", 16},
    {".grayTxt", "fontSize", 17},
    {".popOverIconListItemTxt", "fontSize", 20},
    {".questionHeaderTxt", "fontSize", 14},
    {".questionTxt", "fontSize", 20},
    {".questionTxt", "lineHeight", 22},
    {".responseNumberTxt", "fontSize", 20},
    {".responseTxt", "fontSize", 20},
    {".responseTxt", "lineHeight", 22},
    {".detailResponseText", "fontSize", 20},
    {".resultGoodNumberTxt", "fontSize", 36},
    {".resultNumberShadowTxt", "fontSize", 36},
    {".resultSkippedNumberTxt", "fontSize", 36},
    {".resultBadNumberTxt", "fontSize", 36},
    {".resultTimeTxt", "fontSize", 16},
    {".resultTimeCounterTxt", "fontSize", 18},
    {".commentTxt", "fontSize", 20},
    {".textInput", "fontSize", 16},
    {".checkBox", "fontSize", 16},
    {".actionBtn", "fontSize", 16},
    {".actionEmphasizedBtn", "fontSize", 20},
    {".customizeButton", "fontSize", 14},
    {".prevBtn", "fontSize", 13},
    {".middleBtn", "fontSize", 14},
    {".middleEmphasizedBtn", "fontSize", 16},
    {".nextBtn", "fontSize", 14},
    {".commentBtn", "fontSize", 16},
    {".nextEmphasizedBtn", "fontSize", 16},
    {".vmodalTitleTxt", "fontSize", 18},
    {".vmodalContentTxt", "fontSize", 16},
    {".vmodalContentDarkTxt", "fontSize", 16},
}};

} // namespace

// Both conditions must hold: class 160 at a width of 320 counts, class 160 at 321 does not, nor
// does class 240 at 320.
bool FixDeviceStyles::isOldSmartphone() {
    return DeviceInfo::densityClass() == 160 && DeviceInfo::applicationWidth() <= 320;
}

// Writes the whole table without testing the device, so the caller decides with isOldSmartphone()
// whether to call it.
void FixDeviceStyles::setOldSmartphoneStyles() {
    StyleManager& sheet = StyleManager::instance();
    for (const StyleSetting& setting : kOldSmartphoneStyles) {
        // declaration() makes a selector the sheet lacks, so a short sheet cannot crash the start.
        sheet.declaration(QString::fromLatin1(setting.selector))
            ->setStyle(QString::fromLatin1(setting.property), setting.value);
    }
}

// Unrounded scale from the 320 class: 72 becomes 108 at 480, 57.6 at 240 and 46.8 at 160. Class
// 320 and unlisted classes get the value back unchanged.
double FixDeviceStyles::fixForRuntimeDPI(double value) {
    switch (DeviceInfo::densityClass()) {
    case 480:
        return value * 1.5;
    case 240:
        return value * 0.8;
    case 160:
        return value * 0.65;
    default:
        return value;
    }
}

QString FixDeviceStyles::responseNormalBackground() {
    return isOldSmartphone() ? ImageAssets::RESPONSE_BKG_NORMAL_160 : ImageAssets::RESPONSE_BKG_NORMAL_240;
}

QString FixDeviceStyles::responseSelectedlBackground() {
    return isOldSmartphone() ? ImageAssets::RESPONSE_BKG_SELECTED_160
                             : ImageAssets::RESPONSE_BKG_SELECTED_240;
}

} // namespace lumeth
