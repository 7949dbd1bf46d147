#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace lumeth {

// What the app knows of the device it runs on: the screen's density class, the application's size in
// device pixels and the runtime's version text. Every query reads the platform (or an override) at the
// moment it is asked; nothing is cached, because callers rely on seeing a rotation or a resize at once.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    // On a phone 160, 240, 320 or 480 from the screen's density (240 without a screen); on the desktop
    // 240, the phone-sized window's class; an override may set any positive number.
    [[nodiscard]] static int densityClass();
    [[nodiscard]] static QSize applicationSize();
    [[nodiscard]] static int applicationWidth() { return applicationSize().width(); }
    [[nodiscard]] static int applicationHeight() { return applicationSize().height(); }
    // "IOS 17.2", "AND 14", "LNX 6.1", ...: a platform word and the OS version.
    [[nodiscard]] static QString runtimeVersion();
    [[nodiscard]] static bool isIOS() { return runtimeVersion().startsWith(u"IOS"); }

    // Buckets a physical density (dots per inch of the device's pixels) the way the mobile platforms
    // do: half-way between two classes goes to the higher one.
    [[nodiscard]] static int classifyDpi(double dotsPerInch);
    // The class of a screen of that density on a platform (the word of runtimeVersion): a phone's
    // from its density; a desktop monitor's density says nothing of the phone it stands in for.
    [[nodiscard]] static int densityClassOf(const QString& platformWord, double dotsPerInch);

    // The widget whose size is the application's size (the application object). Without one the
    // primary screen's size is used.
    static void setApplicationWidget(QWidget* widget);

    // Overrides win over the platform; tests and the desktop's emulation flags set them.
    static void setDensityOverride(std::optional<int> densityClass);
    static void setApplicationSizeOverride(std::optional<QSize> size);
    static void setRuntimeVersionOverride(std::optional<QString> version);
    [[nodiscard]] static std::optional<int> densityOverride();
    [[nodiscard]] static std::optional<QSize> applicationSizeOverride();
    [[nodiscard]] static std::optional<QString> runtimeVersionOverride();
    static void clearOverrides();
};

// Sets device overrides for a scope and restores the previous ones when it ends.
class ScopedDeviceOverride {
public:
    ScopedDeviceOverride(std::optional<int> densityClass, std::optional<QSize> size = std::nullopt,
                         std::optional<QString> runtimeVersion = std::nullopt);
    ~ScopedDeviceOverride();
    ScopedDeviceOverride(const ScopedDeviceOverride&) = delete;
    ScopedDeviceOverride& operator=(const ScopedDeviceOverride&) = delete;

private:
    std::optional<int> m_density;
    std::optional<QSize> m_size;
    std::optional<QString> m_version;
};

} // namespace lumeth
