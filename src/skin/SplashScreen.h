#pragma once

#include "platform/ui/images/SplashImageChooser.h"

namespace lumeth {

// Tells the runtime which splash image to show while the app starts. On iOS three screen
// resolutions have their own images; everything else takes the chooser's default choice.
class SplashScreen : public SplashImageChooser {
public:
    // runtimeVersion: the runtime's version text, which begins with "IOS" on iOS.
    explicit SplashScreen(QString runtimeVersion);

    [[nodiscard]] QString getImageClass(const QString& aspectRatio, int dpi, int resolution) const override;

private:
    QString m_runtimeVersion;
};

} // namespace lumeth
