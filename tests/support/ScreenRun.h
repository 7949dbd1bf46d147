#pragma once

#include "Lumeth.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/UIComponent.h"
#include "utils/FixDeviceStyles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTest>

namespace lumeth::testing {

// One run of a screen-grabbing test: the device it stands for, named by LUMETH_SCREEN_DEVICE, and
// the folder that its grabs go to.
class ScreenRun {
public:
    // Makes the run's device ("240:480x800", "160:320x480"; the first one when the variable is
    // unset) the one the app sees, and makes the folder of its grabs: LUMETH_SCREENS_DIR/<class>,
    // the class being "160-old" for a small old phone. False when the variable names no device or
    // the folder cannot be made.
    [[nodiscard]] bool start() {
        const QString device = qEnvironmentVariable("LUMETH_SCREEN_DEVICE", QStringLiteral("240:480x800"));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(\\d+):(\\d+)x(\\d+)$")).match(device);
        if (!match.hasMatch()) {
            qWarning("LUMETH_SCREEN_DEVICE names no device: %s", qPrintable(device));
            return false;
        }
        m_densityClass = match.captured(1).toInt();
        m_size = QSize(match.captured(2).toInt(), match.captured(3).toInt());
        DeviceInfo::setDensityOverride(m_densityClass);
        DeviceInfo::setApplicationSizeOverride(m_size);
        const QString className = FixDeviceStyles::isOldSmartphone()
                                      ? QStringLiteral("%1-old").arg(m_densityClass)
                                      : QString::number(m_densityClass);
        m_folder =
            QDir(qEnvironmentVariable("LUMETH_SCREENS_DIR", QStringLiteral("screens"))).filePath(className);
        return QDir().mkpath(m_folder);
    }

    [[nodiscard]] int densityClass() const { return m_densityClass; }
    [[nodiscard]] QSize size() const { return m_size; }

    // Writes a grab of app into the folder as <name>.png, once the app and its pop-ups are laid out
    // and, given settleMs, once the pop-ups that have just opened have faded in.
    void save(Lumeth& app, const QString& name, int settleMs = 0) const {
        QCoreApplication::processEvents();
        app.validateNow();
        for (QWidget* popUp : PopUpManager::popUps(&app)) {
            if (auto* component = qobject_cast<UIComponent*>(popUp))
                component->validateNow();
        }
        if (settleMs > 0)
            QTest::qWait(settleMs);
        const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        QVERIFY2(app.grab().save(path), qPrintable(path));
    }

private:
    int m_densityClass = 240;
    QSize m_size{480, 800};
    QString m_folder;
};

} // namespace lumeth::testing
