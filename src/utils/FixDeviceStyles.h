#pragma once

#include <QString>

namespace lumeth {

// Adaptation to the device class: the test for a small old phone (a 160-class screen whose application
// is at most 320 pixels wide), the smaller font sizes the style sheet takes on one, the answer-option
// backgrounds that depend on it, and the scale of lengths designed for the 320 class. Every answer
// reads the device at the moment it is asked.
class FixDeviceStyles final {
public:
    FixDeviceStyles() = delete;

    [[nodiscard]] static bool isOldSmartphone();
    // Sets the old-phone font sizes and line heights on the application's style sheet, in table
    // order. The declarations are global, so controls made before and after the call show them.
    static void setOldSmartphoneStyles();
    [[nodiscard]] static double fixForRuntimeDPI(double value);
    [[nodiscard]] static QString responseNormalBackground();
    [[nodiscard]] static QString responseSelectedlBackground();
};

} // namespace lumeth
