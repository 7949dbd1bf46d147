#include "skin/Initialize.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapImage.h"
#include "skin/EmbeddedFonts.h"
#include "skin/SkinClasses.h"
#include "skin/StyleTable.h"

namespace lumeth::skin {

void initialize() {
    // Fonts first: the sheet names their families.
    EmbeddedFonts::registerAll();
    SkinClasses::registerAll();
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    StyleTable::install();
}

} // namespace lumeth::skin
