#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

namespace lumeth {

// The fixed 9-slice margins of the catalogue's border images, in pixels of the image itself: each
// image family is designed at one size and its margins scale with the class's image.
class BorderImageMargins final {
public:
    BorderImageMargins() = delete;

    // No margins (the whole image stretches) for an image that is not a border image.
    [[nodiscard]] static QMargins forImage(const QString& image, const QSize& pixelSize);
    // forImage with the image's own size.
    [[nodiscard]] static QMargins forImage(const QString& image);
};

} // namespace lumeth
