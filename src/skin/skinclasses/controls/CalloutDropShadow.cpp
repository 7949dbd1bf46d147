/*
 * Renders a blurred, offset rounded box into an image and paints that image. The box is drawn
 * opaque, its alpha is read out as coverage, blurred in three passes each way, then turned into
 * pixels of the look's colour. The result is cached until the widget's size changes.
 */
#include "skin/skinclasses/controls/CalloutDropShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace lumeth {

namespace {

// One pass of a box blur of the given radius along rows (step 1) or columns (step width).
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool alongRows) {
    if (radius <= 0)
        return;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    // The window reads from this copy, since the results overwrite the same line in values.
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        const int start = alongRows ? l * width : l;
        for (int i = 0; i < length; ++i)
            line[i] = values[start + i * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            values[start + i * step] = sum / float(2 * radius + 1);
            const int out = i - radius;
            const int in = i + radius + 1;
            sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
        }
    }
}

} // namespace

CalloutDropShadow::CalloutDropShadow(const Look& look, int outset, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_outset(outset) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CalloutDropShadow::box() const {
    return rect().adjusted(m_outset, m_outset, -m_outset, -m_outset);
}

void CalloutDropShadow::paintEvent(QPaintEvent*) {
    // Size is a sufficient key because the look and the outset are fixed at construction.
    if (m_cache.size() != size())
        m_cache = render();
    QPainter painter(this);
    painter.drawImage(0, 0, m_cache);
}

QImage CalloutDropShadow::render() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A widget no larger than twice the outset has no box left and paints nothing.
    if (image.isNull() || box().isEmpty())
        return image;
    const double radians = m_look.angle * std::numbers::pi / 180;
    QPainterPath path;
    // With y pointing down, angle 90 gives an offset of (0, distance).
    path.addRoundedRect(
        QRectF(box()).translated(m_look.distance * std::cos(radians), m_look.distance * std::sin(radians)),
        m_look.cornerRadius, m_look.cornerRadius);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::black);
    }
    const int w = image.width();
    const int h = image.height();
    std::vector<float> coverage(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            coverage[size_t(y) * w + x] = float(qAlpha(row[x])) / 255.f;
    }
    // Three box passes approximate a gaussian whose reach is about the blur length.
    const int radiusX = int(std::lround(m_look.blurX / 4));
    const int radiusY = int(std::lround(m_look.blurY / 4));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(coverage, w, h, radiusX, true);
        boxBlur(coverage, w, h, radiusY, false);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Coverage 0.5 with a look alpha of 0.4 gives 51. The black drawn earlier is replaced
            // entirely; the colour is premultiplied because the image format requires it.
            const int a = int(std::lround(coverage[size_t(y) * w + x] * m_look.alpha * 255));
            row[x] = qPremultiply(qRgba(m_look.color.red(), m_look.color.green(), m_look.color.blue(), a));
        }
    }
    return image;
}

} // namespace lumeth
