/*
 * Each drawing call becomes an entry in one list through add(), which also schedules a repaint,
 * and paintEvent() replays that list. Shapes therefore pile up, later ones over earlier ones,
 * until clear() empties it.
 */
#include "platform/ui/popups/CalloutCanvas.h"

#include <utility>

namespace lumeth {

CalloutCanvas::CalloutCanvas(QWidget* parent)
    : QWidget(parent) {}

void CalloutCanvas::clear() {
    if (m_shapes.isEmpty())
        return;
    m_shapes.clear();
    update();
}

void CalloutCanvas::fillPath(const QPainterPath& path, const QBrush& brush, QPainter::CompositionMode mode) {
    add({path, brush, Qt::NoPen, mode});
}

void CalloutCanvas::fillRect(const QRectF& rect, const QBrush& brush) {
    QPainterPath path;
    path.addRect(rect);
    fillPath(path, brush);
}

void CalloutCanvas::fillRoundedRect(const QRectF& rect, double radius, const QBrush& brush) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    fillPath(path, brush);
}

void CalloutCanvas::strokePolyline(const QPolygonF& points, const QColor& color, double weight) {
    QPainterPath path;
    path.addPolygon(points);
    QPen pen(color, weight);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // With no brush, drawPath() strokes the line without filling the area its points enclose.
    add({path, Qt::NoBrush, pen, QPainter::CompositionMode_SourceOver});
}

void CalloutCanvas::add(Shape shape) {
    m_shapes.append(std::move(shape));
    update();
}

void CalloutCanvas::paintEvent(QPaintEvent*) {
    if (m_shapes.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Shape& shape : m_shapes) {
        // The painter keeps its settings from one shape to the next, so all three are set each
        // time; otherwise a special composition mode would carry over to the following shape.
        painter.setCompositionMode(shape.mode);
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        painter.drawPath(shape.path);
    }
}

} // namespace lumeth
