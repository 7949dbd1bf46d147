#pragma once

#include <QString>

namespace lumeth {

// The start-up splash images, by device family and density class (Qt resource paths).
class SplashAssets final {
public:
    SplashAssets() = delete;

    static inline const QString SPLASH_160 = QStringLiteral(":/lumeth/splash/160/splash.png");
    static inline const QString SPLASH_IPAD_160 = QStringLiteral(":/lumeth/splash/160/splash_ipad.png");
    static inline const QString SPLASH_240 = QStringLiteral(":/lumeth/splash/240/splash.png");
    static inline const QString SPLASH_IPAD_240 = QStringLiteral(":/lumeth/splash/240/splash_ipad.png");
    static inline const QString SPLASH_320 = QStringLiteral(":/lumeth/splash/320/splash.png");
    static inline const QString SPLASH_IPHONE5_320 = QStringLiteral(":/lumeth/splash/320/splash_iphone5.png");
};

} // namespace lumeth
