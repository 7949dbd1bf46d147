#pragma once

#include "widgets/TextFormat.h"

namespace lumeth {

// Text formats of the light text fields that no style name covers.
class TextFormatUtils final {
public:
    TextFormatUtils() = delete;

    // The result list's row numbers: bold, grey, right-aligned, in the device's sans-serif font.
    // Made once, at its first use, for the density class and application width of that moment.
    [[nodiscard]] static const TextFormat& RESULT_NUMBER_TXT();
    // The same format for the device as it is now.
    [[nodiscard]] static TextFormat makeResultNumberTxt();
};

} // namespace lumeth
