/*
 * Paints the callout's arrow on three canvases: an erase surface, the gradient triangle and the
 * highlight line. A redraw clears all three, builds the triangle for the current direction and
 * fills it so that its gradient continues the body's. Colour, alpha, direction and frame are read
 * from the skin at each redraw, so the skin has to lay itself out first.
 */
#include "skin/skinclasses/controls/CalloutArrowSkin.h"

#include "platform/ui/popups/Callout.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "skin/skinclasses/controls/CustomCalloutSkin.h"

#include <QLinearGradient>

namespace lumeth {

CalloutArrowSkin::CalloutArrowSkin(CustomCalloutSkin* skin)
    : QWidget(skin)
    , m_skin(skin)
    , m_eraseFill(new CalloutCanvas(skin))
    , m_triangleFill(new CalloutCanvas(this))
    , m_highlightFill(new CalloutCanvas(skin)) {
    // The erase surface is created after the arrow and would otherwise lie above it, as later
    // siblings do, and cut into the triangle itself.
    m_eraseFill->stackUnder(this);
    skin->setEraseBlend(m_eraseFill, true);
    for (CalloutCanvas* surface : {m_eraseFill, m_triangleFill, m_highlightFill})
        surface->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The base is inset by gap at both ends and the tip is the middle of the opposite edge. A 20 by 60
// box pointing Right gives (0, 8), (20, 30), (0, 52).
QPolygonF CalloutArrowSkin::triangle() const {
    const double w = width();
    const double h = height();
    switch (m_skin->arrowDirection()) {
    case CalloutArrowDirection::Right:
        return {{QPointF(0, gap), QPointF(w, h / 2), QPointF(0, h - gap)}};
    case CalloutArrowDirection::Left:
        return {{QPointF(w, gap), QPointF(0, h / 2), QPointF(w, h - gap)}};
    case CalloutArrowDirection::Down:
        return {{QPointF(gap, 0), QPointF(w / 2, h), QPointF(w - gap, 0)}};
    case CalloutArrowDirection::Up:
        return {{QPointF(gap, h), QPointF(w / 2, 0), QPointF(w - gap, h)}};
    case CalloutArrowDirection::None:
        break;
    }
    return {};
}

void CalloutArrowSkin::redraw() {
    m_triangleFill->setGeometry(rect());
    m_highlightFill->setGeometry(m_skin->frameRect());
    // Cleared before the early return, so that a callout that loses its arrow keeps no old
    // triangle, erase or highlight.
    m_triangleFill->clear();
    m_eraseFill->clear();
    m_highlightFill->clear();
    const QPolygonF shape = triangle();
    if (shape.isEmpty())
        return;

    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    const double alpha = m_skin->backgroundAlpha();
    const QColor background = m_skin->backgroundColor();
    // The frame's top edge in the arrow's own coordinates, which is where the body's gradient
    // starts. An arrow at y 100 in a frame whose top is 20 gives -80, so the gradient runs from
    // -80 to 30.
    const double skinTop = -(pos().y() - m_skin->frameRect().top());
    QColor top =
        CustomCalloutSkin::brightnessStep(background, StandardCalloutLook::backgroundGradientBrightnessTop);
    QColor bottom = CustomCalloutSkin::brightnessStep(
        background, StandardCalloutLook::backgroundGradientBrightnessBottom);
    top.setAlphaF(float(alpha));
    bottom.setAlphaF(float(alpha));
    QLinearGradient gradient(0, skinTop, 0, skinTop + backgroundGradientHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);

    if (alpha < 1) {
        // An erase surface of the skin's layer: it cuts away what lies beneath the translucent
        // triangle (the shadow's blur reaches under it).
        m_eraseFill->setGeometry(geometry());
        m_eraseFill->fillPath(path, QColor(Qt::black));
    }
    m_triangleFill->fillPath(path, gradient);
    drawHighlight();
}

void CalloutArrowSkin::drawHighlight() {
    const double alpha = m_skin->backgroundAlpha();
    QColor color(Qt::white);
    color.setAlphaF(float(0.2 * alpha));
    const double skinWidth = m_skin->frameRect().width();
    const QPoint at = pos() - m_skin->frameRect().topLeft();
    const double ax = at.x();
    const double ay = at.y();
    const double w = width();
    const double h = height();
    const CalloutArrowDirection direction = m_skin->arrowDirection();
    if (direction != CalloutArrowDirection::Up) {
        const bool sideways =
            direction == CalloutArrowDirection::Left || direction == CalloutArrowDirection::Right;
        // With the arrow at the left, the body starts arrowHeight further in. For Down and a skin
        // 200 wide, the line runs from 8 to 192.
        const double x =
            direction == CalloutArrowDirection::Left ? gap + CustomCalloutSkin::arrowHeight : gap;
        const double length = skinWidth - 2 * gap - (sideways ? CustomCalloutSkin::arrowHeight : 0);
        m_highlightFill->strokePolyline({QPointF(x, 1.5), QPointF(x + length, 1.5)}, color, highlightWeight);
        return;
    }
    // Just inside the body's top edge, which is the arrow's bottom edge when it points up. The
    // line follows the body to the arrow, climbs over the tip and goes on to the right.
    const double y = ay + h + 1.5;
    const bool leftPiece = ax > gap;
    if (leftPiece)
        m_highlightFill->strokePolyline({QPointF(gap, y), QPointF(ax + gap, y)}, color, highlightWeight);
    m_highlightFill->strokePolyline(
        {QPointF(ax + gap, y), QPointF(ax + w / 2, ay + 1.5), QPointF(ax + w - gap, y)}, color,
        highlightWeight);
    // With a left piece the line ends gap short of the skin's right edge. For a skin of 200, ax 50
    // and w 60, it starts at 102 and is 90 long, ending at 192.
    const double length = skinWidth - w - (leftPiece ? ax : 0);
    if (length > 0)
        m_highlightFill->strokePolyline({QPointF(ax + w - gap, y), QPointF(ax + w - gap + length, y)}, color,
                                        highlightWeight);
}

// Position matters as well as size: the gradient's start and the highlight's path both come from
// pos(). redraw leaves the arrow's own geometry alone, so these events do not repeat themselves.
void CalloutArrowSkin::moveEvent(QMoveEvent*) {
    redraw();
}

void CalloutArrowSkin::resizeEvent(QResizeEvent*) {
    redraw();
}

} // namespace lumeth
