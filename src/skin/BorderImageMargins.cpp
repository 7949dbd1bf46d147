/*
 * Finds an image's row in the margin table through a hash built on first use, then scales the
 * row's margins from the design size to the pixel size asked for.
 */
#include "skin/BorderImageMargins.h"

#include "platform/ui/images/BitmapReading.h"
#include "skin/BorderImageMarginTable.h"

#include <QHash>

#include <cmath>

namespace lumeth {

namespace {

// Multiplies before dividing and rounds to the nearest pixel: 5 at design 24 and actual 36 is 7.5,
// giving 8.
int scaled(int length, int actual, int design) {
    return static_cast<int>(std::lround(static_cast<double>(length) * actual / design));
}

const BorderImageMarginRow* rowFor(const QString& image) {
    static const QHash<QString, const BorderImageMarginRow*> rows = [] {
        QHash<QString, const BorderImageMarginRow*> byImage;
        // The hash keeps pointers into the table, so the rows must outlive it. For a repeated path
        // the last row wins.
        for (const BorderImageMarginRow& row : kBorderImageMarginRows)
            byImage.insert(row.image.toString(), &row);
        return byImage;
    }();
    return rows.value(image);
}

} // namespace

QMargins BorderImageMargins::forImage(const QString& image, const QSize& pixelSize) {
    const BorderImageMarginRow* row = rowFor(image);
    if (!row || pixelSize.isEmpty())
        return {};
    // Left and right scale with the width, top and bottom with the height, so a change of
    // proportions is followed on each axis.
    const int w = pixelSize.width();
    const int h = pixelSize.height();
    const QSize& d = row->designSize;
    const QMargins& m = row->margins;
    return {scaled(m.left(), w, d.width()), scaled(m.top(), h, d.height()), scaled(m.right(), w, d.width()),
            scaled(m.bottom(), h, d.height())};
}

QMargins BorderImageMargins::forImage(const QString& image) {
    return forImage(image, BitmapReading::size(image));
}

} // namespace lumeth
