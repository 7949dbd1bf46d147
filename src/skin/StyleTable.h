#pragma once

#include <QStringList>

namespace lumeth {

class StyleManager;

// The app's style sheet: which selector carries which skin, colours, fonts and font sizes.
class StyleTable final {
public:
    StyleTable() = delete;

    // Declares the whole sheet on `sheet`. Font sizes and line heights are designed for the 240 class
    // and scaled once here for `densityClass` (as 240 at 160 and at any other class).
    static void install(StyleManager& sheet, int densityClass);
    // install() on the application's sheet for the device's current class.
    static void install();
};

} // namespace lumeth
