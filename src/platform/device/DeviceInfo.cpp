#include "platform/device/DeviceInfo.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>

namespace lumeth {

namespace {

struct Overrides {
    std::optional<int> density;
    std::optional<QSize> size;
    std::optional<QString> version;
    QPointer<QWidget> applicationWidget;
};

Overrides& overrides() {
    static Overrides state;
    return state;
}

QScreen* currentScreen() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* widget = overrides().applicationWidget; widget && widget->screen())
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

// Qt reports geometry in device-independent units; where the platform keeps them apart from device
// pixels (iOS points) the ratio converts. With high-DPI scaling off elsewhere it is 1.
qreal pixelRatio(const QScreen* screen) {
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString readPlatformWord() {
    const QString os = QSysInfo::productType();
    if (os == u"ios")
        return QStringLiteral("IOS");
    if (os == u"android")
        return QStringLiteral("AND");
    if (os == u"windows")
        return QStringLiteral("WIN");
    if (os == u"macos" || os == u"osx")
        return QStringLiteral("MAC");
    return QStringLiteral("LNX");
}

// The system's name and version do not change while the app runs; on Linux, Qt reads them from a
// file each time they are asked for, and the skins and screens ask for them at every turn.
const QString& platformWord() {
    static const QString word = readPlatformWord();
    return word;
}

const QString& systemVersion() {
    static const QString version = platformWord() + u' ' + QSysInfo::productVersion();
    return version;
}

} // namespace

int DeviceInfo::densityClass() {
    if (overrides().density)
        return *overrides().density;
    const QScreen* screen = currentScreen();
    // Without a screen nothing is reported: take the class every density choice defaults to, not
    // the 160 one, which with no application width would pass for a small old phone.
    if (!screen)
        return 240;
    return densityClassOf(platformWord(), screen->physicalDotsPerInch() * pixelRatio(screen));
}

int DeviceInfo::densityClassOf(const QString& platformWord, double dotsPerInch) {
    if (platformWord == u"IOS" || platformWord == u"AND")
        return classifyDpi(dotsPerInch);
    return 240;
}

QSize DeviceInfo::applicationSize() {
    if (overrides().size)
        return *overrides().size;
    const QScreen* screen = currentScreen();
    const qreal ratio = pixelRatio(screen);
    if (const QWidget* widget = overrides().applicationWidget)
        return widget->size() * ratio;
    return screen ? screen->size() * ratio : QSize();
}

QString DeviceInfo::runtimeVersion() {
    if (overrides().version)
        return *overrides().version;
    return systemVersion();
}

int DeviceInfo::classifyDpi(double dotsPerInch) {
    if (dotsPerInch < 200)
        return 160;
    if (dotsPerInch < 280)
        return 240;
    if (dotsPerInch < 400)
        return 320;
    return 480;
}

void DeviceInfo::setApplicationWidget(QWidget* widget) {
    overrides().applicationWidget = widget;
}

void DeviceInfo::setDensityOverride(std::optional<int> densityClass) {
    overrides().density = densityClass;
}

void DeviceInfo::setApplicationSizeOverride(std::optional<QSize> size) {
    overrides().size = size;
}

void DeviceInfo::setRuntimeVersionOverride(std::optional<QString> version) {
    overrides().version = std::move(version);
}

std::optional<int> DeviceInfo::densityOverride() {
    return overrides().density;
}

std::optional<QSize> DeviceInfo::applicationSizeOverride() {
    return overrides().size;
}

std::optional<QString> DeviceInfo::runtimeVersionOverride() {
    return overrides().version;
}

void DeviceInfo::clearOverrides() {
    overrides().density.reset();
    overrides().size.reset();
    overrides().version.reset();
}

ScopedDeviceOverride::ScopedDeviceOverride(std::optional<int> densityClass, std::optional<QSize> size,
                                           std::optional<QString> runtimeVersion)
    : m_density(DeviceInfo::densityOverride())
    , m_size(DeviceInfo::applicationSizeOverride())
    , m_version(DeviceInfo::runtimeVersionOverride()) {
    if (densityClass)
        DeviceInfo::setDensityOverride(densityClass);
    if (size)
        DeviceInfo::setApplicationSizeOverride(size);
    if (runtimeVersion)
        DeviceInfo::setRuntimeVersionOverride(runtimeVersion);
}

ScopedDeviceOverride::~ScopedDeviceOverride() {
    DeviceInfo::setDensityOverride(m_density);
    DeviceInfo::setApplicationSizeOverride(m_size);
    DeviceInfo::setRuntimeVersionOverride(m_version);
}

} // namespace lumeth
