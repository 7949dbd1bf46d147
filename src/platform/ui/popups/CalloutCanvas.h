#pragma once

#include <QBrush>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>

namespace lumeth {

// A drawing surface: a widget that paints the shapes drawn on it, in order, below its children,
// until it is cleared. Keeping the shapes (rather than painting at once) lets a skin draw when its
// geometry changes and lets a test read back what was drawn.
class CalloutCanvas : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutCanvas)

public:
    struct Shape {
        QPainterPath path;
        QBrush brush; // Qt::NoBrush for a stroke
        QPen pen;     // Qt::NoPen for a fill
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    };

    explicit CalloutCanvas(QWidget* parent = nullptr);

    void clear();
    void fillPath(const QPainterPath& path, const QBrush& brush,
                  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);
    void fillRect(const QRectF& rect, const QBrush& brush);
    void fillRoundedRect(const QRectF& rect, double radius, const QBrush& brush);
    // A polyline of the given weight, with flat ends.
    void strokePolyline(const QPolygonF& points, const QColor& color, double weight);

    [[nodiscard]] const QList<Shape>& shapes() const { return m_shapes; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void add(Shape shape);

    QList<Shape> m_shapes;
};

} // namespace lumeth
