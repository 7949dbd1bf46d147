#include "platform/device/DeviceInfo.h"
#include "utils/FixDeviceStyles.h"

#include <QTest>

using lumeth::DeviceInfo;
using lumeth::FixDeviceStyles;
using lumeth::ScopedDeviceOverride;

// A process without a GUI application has no screen to report a density class or a size.
class tst_DeviceWithoutScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DeviceInfo::clearOverrides(); }
    void defaultClassIsNoOldPhone();
};

void tst_DeviceWithoutScreen::defaultClassIsNoOldPhone() {
    QVERIFY(DeviceInfo::applicationSize().isEmpty());
    QCOMPARE(DeviceInfo::densityClass(), 240);
    QVERIFY(!FixDeviceStyles::isOldSmartphone());
    QCOMPARE(FixDeviceStyles::fixForRuntimeDPI(100), 80.0);

    // An override still decides.
    const ScopedDeviceOverride oldPhone(160, QSize(320, 480));
    QVERIFY(FixDeviceStyles::isOldSmartphone());
}

QTEST_APPLESS_MAIN(tst_DeviceWithoutScreen)
#include "tst_DeviceWithoutScreen.moc"
