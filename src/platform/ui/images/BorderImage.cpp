/*
 * Paints the current bitmap over the whole widget while its borders keep their thickness. Each
 * paint takes the pixmap, recolours a copy if a tint applies, asks borderMargins for the margins
 * and hands both to drawBorderPixmap, which is static and needs no widget. The margins function is
 * one pointer shared by all instances, and margins set on an element go before it.
 */
#include "platform/ui/images/BorderImage.h"

#include <qdrawutil.h>
#include <QImage>
#include <QPainter>

namespace lumeth {

namespace {

BorderImage::MarginsFunction g_marginsFunction = nullptr;

QPixmap tinted(const QPixmap& pixmap, const QColor& from, const QColor& to) {
    // Colours must not be premultiplied here, or the offset would act on values already scaled by
    // alpha.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int dr = to.red() - from.red();
    const int dg = to.green() - from.green();
    const int db = to.blue() - from.blue();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Clamped because qRgba keeps only the low eight bits: 220 moved by 60 is 280, which
            // would wrap to 24 instead of stopping at 255. Alpha stays as it was.
            line[x] = qRgba(qBound(0, qRed(p) + dr, 255), qBound(0, qGreen(p) + dg, 255),
                            qBound(0, qBlue(p) + db, 255), qAlpha(p));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

BorderImage::BorderImage(QWidget* parent)
    : BitmapImage(parent) {}

void BorderImage::setMarginsFunction(MarginsFunction function) {
    // Nothing is repainted here; images already shown use the new function from their next paint.
    g_marginsFunction = function;
}

void BorderImage::setBorderMargins(std::optional<QMargins> margins) {
    m_margins = margins;
    update();
}

QMargins BorderImage::borderMargins() const {
    // Zero margins set on the element count as set: they keep the function from being asked, and
    // the whole bitmap stretches.
    if (m_margins)
        return *m_margins;
    const QString image = currentImage();
    if (!g_marginsFunction || image.isEmpty())
        return {};
    return g_marginsFunction(image, currentPixmap().size());
}

void BorderImage::setTint(std::optional<QColor> from, std::optional<QColor> to) {
    m_tintFrom = from;
    m_tintTo = to;
    update();
}

bool BorderImage::isTinted() const {
    return m_tintFrom && m_tintTo && m_tintFrom->rgb() != m_tintTo->rgb();
}

void BorderImage::drawBorderPixmap(QPainter& painter, const QRect& target, const QPixmap& pixmap,
                                   const QMargins& margins) {
    if (pixmap.isNull() || target.isEmpty())
        return;
    if (margins.isNull()) {
        painter.drawPixmap(target, pixmap);
        return;
    }
    const qreal ratio = pixmap.devicePixelRatio();
    const QMargins source = margins;
    // The source margins are in bitmap pixels, the target's in logical units: 20 pixels at a ratio
    // of 2 become 10.
    QMargins fitted(qRound(source.left() / ratio), qRound(source.top() / ratio),
                    qRound(source.right() / ratio), qRound(source.bottom() / ratio));
    const int across = fitted.left() + fitted.right();
    if (across > target.width() && across > 0) {
        // Margins of 30 and 10 in a width of 20 become 30 * 20 / 40 = 15 and 5. The right one is
        // the remainder, so rounding leaves neither a gap nor an overlap.
        fitted.setLeft(fitted.left() * target.width() / across);
        fitted.setRight(target.width() - fitted.left());
    }
    const int down = fitted.top() + fitted.bottom();
    if (down > target.height() && down > 0) {
        fitted.setTop(fitted.top() * target.height() / down);
        fitted.setBottom(target.height() - fitted.top());
    }
    qDrawBorderPixmap(&painter, target, fitted, pixmap, pixmap.rect(), source, QTileRules());
}

void BorderImage::paintEvent(QPaintEvent*) {
    QPixmap pixmap = currentPixmap();
    if (pixmap.isNull())
        return;
    if (isTinted())
        pixmap = tinted(pixmap, *m_tintFrom, *m_tintTo);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBorderPixmap(painter, rect(), pixmap, borderMargins());
}

} // namespace lumeth
