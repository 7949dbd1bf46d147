#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/Stage.h"
#include "skin/Initialize.h"
#include "skin/SkinClasses.h"
#include "skin/StyleTable.h"
#include "utils/FixDeviceStyles.h"

#include <QSize>
#include <QWidget>

#include <memory>

namespace lumeth::testing {

// The app's sheet for one density class, with the skins registered, as the app starts.
inline void installSkins(int densityClass) {
    SkinClasses::registerAll();
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    StyleManager::instance().clear();
    StyleTable::install(StyleManager::instance(), densityClass);
}

// One device as the app sees it for the length of a test: density class and application size,
// with the style sheet the app installs for it (the old-phone font sizes included).
class DeviceLook {
public:
    DeviceLook(int densityClass, QSize applicationSize)
        : m_device(densityClass, applicationSize) {
        skin::initialize();
        StyleManager::instance().clear();
        StyleTable::install(StyleManager::instance(), densityClass);
        if (FixDeviceStyles::isOldSmartphone())
            FixDeviceStyles::setOldSmartphoneStyles();
    }

private:
    ScopedDeviceOverride m_device;
};

// An application window of the application's size with its stage.
struct StageRoot {
    StageRoot() {
        root = std::make_unique<QWidget>();
        root->resize(DeviceInfo::applicationSize());
        stage = new Stage(root.get());
    }

    std::unique_ptr<QWidget> root;
    Stage* stage = nullptr;
};

} // namespace lumeth::testing
