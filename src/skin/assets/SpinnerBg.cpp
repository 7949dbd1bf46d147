#include "skin/assets/SpinnerBg.h"

#include <QPainter>
#include <QPainterPath>

namespace lumeth {

namespace {

// The drawing, in view-box units: a dark rounded box with a faint ring and one bright arc on it,
// from the top of the ring clockwise to its right.
const QRectF kViewBox(0, 0, 60, 60);
constexpr qreal kBoxRadius = 12;
const QColor kBox = QColor::fromRgbF(0x1E / 255.0, 0x23 / 255.0, 0x29 / 255.0, 0.85); // the box
const QColor kRing = QColor::fromRgbF(1, 1, 1, 0.18); // the ring under the arc: white, faint
const QColor kArc = Qt::white;                        // the arc
const QPointF kCentre(30, 30);
constexpr qreal kRingRadius = 16;
constexpr qreal kStroke = 5;

} // namespace

SpinnerBg::SpinnerBg(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

QRectF SpinnerBg::viewBox() const {
    return kViewBox;
}

QSize SpinnerBg::sizeHint() const {
    return kViewBox.size().toSize();
}

void SpinnerBg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / kViewBox.width(), height() / kViewBox.height());
    painter.translate(-kViewBox.topLeft());

    painter.setPen(Qt::NoPen);
    painter.setBrush(kBox);
    painter.drawRoundedRect(kViewBox, kBoxRadius, kBoxRadius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRing, kStroke));
    painter.drawEllipse(kCentre, kRingRadius, kRingRadius);

    const QRectF ring(kCentre - QPointF(kRingRadius, kRingRadius), QSizeF(2 * kRingRadius, 2 * kRingRadius));
    QPainterPath arc;
    arc.arcMoveTo(ring, 90);
    arc.arcTo(ring, 90, -90);
    painter.setPen(QPen(kArc, kStroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
}

} // namespace lumeth
