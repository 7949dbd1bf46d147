#pragma once

#include "platform/device/DeviceInfo.h"

namespace lumeth {

// The skins' density rule: the 160, 320 and 480 values in their classes, the 240 value in any other.
template <class T>
[[nodiscard]] T byDensityClass(const T& at160, const T& at240, const T& at320, const T& at480) {
    switch (DeviceInfo::densityClass()) {
    case 160:
        return at160;
    case 320:
        return at320;
    case 480:
        return at480;
    default:
        return at240;
    }
}

} // namespace lumeth
