#pragma once

namespace lumeth::skin {

// What the app's look needs before its first control is made: the embedded fonts, the skin classes
// (controls and callouts) with the border images' margins, bitmaps that follow the device's density
// class, and the style sheet for the device's current class. Calling it again does no harm: it
// leaves the same fonts, classes and sheet values.
void initialize();

} // namespace lumeth::skin
