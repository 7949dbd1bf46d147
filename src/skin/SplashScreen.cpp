/*
 * Registers the splash images with the base chooser, then overrides its choice for three exact
 * resolutions when the runtime version starts with "IOS". The test is case-sensitive, and an empty
 * version text goes straight to the base class.
 */
#include "skin/SplashScreen.h"

#include "skin/SplashAssets.h"

#include <utility>

namespace lumeth {

SplashScreen::SplashScreen(QString runtimeVersion)
    : SplashImageChooser(SplashAssets::SPLASH_240)
    , m_runtimeVersion(std::move(runtimeVersion)) {
    addSource({SplashAssets::SPLASH_160, {}, 160, 0});
    addSource({SplashAssets::SPLASH_IPAD_160, {}, 160, 1004});
    addSource({SplashAssets::SPLASH_240, {}, 240, 0});
    addSource({SplashAssets::SPLASH_320, {}, 320, 0});
    addSource({SplashAssets::SPLASH_IPHONE5_320, QStringLiteral("portrait"), 320, 1096});
}

QString SplashScreen::getImageClass(const QString& aspectRatio, int dpi, int resolution) const {
    if (m_runtimeVersion.startsWith(QLatin1String("IOS"))) {
        switch (resolution) {
        case 1096:
            return SplashAssets::SPLASH_IPHONE5_320;
        case 1004:
            return SplashAssets::SPLASH_IPAD_160;
        case 2008:
            // This case is the only way to the 240 iPad image, because the constructor registers
            // no source for it.
            return SplashAssets::SPLASH_IPAD_240;
        default:
            break;
        }
    }
    return SplashImageChooser::getImageClass(aspectRatio, dpi, resolution);
}

} // namespace lumeth
