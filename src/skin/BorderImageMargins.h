#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

namespace lumeth {

// The fixed 9-slice margins of the catalogue's border images (src/skin/assets/images.csv), found by
// the image's exact resource path, in pixels of the image itself: each image's margins are given
// at one class's size and scale with the size of the image they are asked for.
class BorderImageMargins final {
public:
    BorderImageMargins() = delete;

    // No margins (the whole image stretches) for an image that is not a border image.
    [[nodiscard]] static QMargins forImage(const QString& image, const QSize& pixelSize);
    // forImage with the image's own size.
    [[nodiscard]] static QMargins forImage(const QString& image);
};

} // namespace lumeth
