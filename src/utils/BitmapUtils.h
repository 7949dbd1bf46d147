#pragma once

#include <QByteArray>
#include <QRgb>

class QWidget;

namespace lumeth {

// Pictures of components, for animating a still image in place of a live one. Each operation sets
// the component's opacity to 1 first (the change stays on the component), and draws the
// component and its children in the component's own coordinates, whether it is shown or not.
class BitmapUtils final {
public:
    BitmapUtils() = delete;

    // A new image element (parentless, smoothed when scaled) of the component's size showing a
    // transparent picture of it: transparent white where the component draws nothing. With
    // `group`, a plain group of that size holding such an image.
    [[nodiscard]] static QWidget* render(QWidget* component, bool group = false);
    // As render, on a bitmap filled with fillColor (0xAARRGGBB), which keeps its alpha only when
    // `transparent`; the group form's group also gets an opaque black background.
    [[nodiscard]] static QWidget* customRender(QWidget* component, bool transparent = false,
                                               QRgb fillColor = 0xFFFFFFFF, bool group = false);
    // The component drawn on opaque white: its pixels row by row from the top left, four bytes a
    // pixel in the order alpha, red, green, blue.
    [[nodiscard]] static QByteArray renderByteArray(QWidget* sprite);
};

} // namespace lumeth
