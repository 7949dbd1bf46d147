#pragma once

namespace lumeth {

// Makes the app's skins known to the toolkit: every skin class under its name for the style
// sheet's "skinClass", and the border images' 9-slice margins. Called once at start, before the
// first control is made; calling it again does no harm.
class SkinClasses final {
public:
    SkinClasses() = delete;

    static void registerAll();
};

} // namespace lumeth
