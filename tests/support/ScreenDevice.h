#pragma once

#include "platform/device/DeviceInfo.h"
#include "utils/FixDeviceStyles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSize>
#include <QString>

#include <optional>

namespace lumeth::testing {

// The device that a run of a screen-grabbing test stands for: a density class and an application
// size.
struct ScreenDevice {
    int densityClass = 240;
    QSize size{480, 800};

    // The device named by LUMETH_SCREEN_DEVICE ("240:480x800", "160:320x480"; the first one when it
    // is unset); none when it names no device.
    [[nodiscard]] static std::optional<ScreenDevice> ofRun() {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d+):(\\d+)x(\\d+)$"))
                .match(qEnvironmentVariable("LUMETH_SCREEN_DEVICE", QStringLiteral("240:480x800")));
        if (!match.hasMatch())
            return std::nullopt;
        return ScreenDevice{match.captured(1).toInt(),
                            QSize(match.captured(2).toInt(), match.captured(3).toInt())};
    }

    // The app sees this device from now on.
    void use() const {
        DeviceInfo::setDensityOverride(densityClass);
        DeviceInfo::setApplicationSizeOverride(size);
    }

    // Where the grabs of the device in use go: LUMETH_SCREENS_DIR/<class>, the class being
    // "160-old" for a small old phone.
    [[nodiscard]] QString screensFolder() const {
        const QString className = FixDeviceStyles::isOldSmartphone()
                                      ? QStringLiteral("%1-old").arg(densityClass)
                                      : QString::number(densityClass);
        return QDir(qEnvironmentVariable("LUMETH_SCREENS_DIR", QStringLiteral("screens")))
            .filePath(className);
    }
};

} // namespace lumeth::testing
