/*
 * Turns two-finger touches and Ctrl + wheel on a widget into zoom steps by filtering the widget's
 * events. Touches are only observed and go on to the widget, while a wheel event with Ctrl is
 * accepted and stops here. The last spread is the one state carried between events, so each factor
 * is relative to the step before.
 */
#include "platform/ui/input/ZoomGesture.h"

#include <QLineF>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace lumeth {

ZoomGesture::ZoomGesture(QWidget* target)
    : QObject(target)
    , m_target(target) {
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    target->installEventFilter(this);
}

ZoomGesture::~ZoomGesture() = default;

bool ZoomGesture::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchEvent(static_cast<QTouchEvent*>(event));
        return false;
    case QEvent::Wheel:
        return wheelEvent(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

// The spread is measured from where the second finger came down, so that fingers that close back
// to where they started end the pinch at the scale it began with.
void ZoomGesture::touchEvent(QTouchEvent* event) {
    QList<QPointF> down;
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate) {
        for (const QEventPoint& point : event->points()) {
            if (point.state() != QEventPoint::Released)
                down.append(point.position());
        }
    }
    // A lifted finger or a third one ends the pinch, and the next pair starts from its own spread,
    // without a jump.
    if (down.size() != 2) {
        m_lastSpread.reset();
        return;
    }
    const double spread = QLineF(down[0], down[1]).length();
    // Two fingers on one point give no ratio, so the previous spread stays the base for the next
    // step.
    if (!(spread > 0) || !std::isfinite(spread))
        return;
    if (!m_lastSpread) {
        m_lastSpread = spread;
        return;
    }
    const double factor = spread / *m_lastSpread;
    m_lastSpread = spread;
    if (factor == 1)
        return;
    emit zoomed(factor, factor, (down[0] + down[1]) / 2);
}

bool ZoomGesture::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int angle = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    event->accept();
    if (angle == 0)
        return true;
    // An angle of 240 gives 1.1 squared, 1.21, and -120 gives 1 / 1.1.
    const double factor = std::pow(kWheelNotchFactor, angle / 120.0);
    emit zoomed(factor, factor, event->position());
    return true;
}

} // namespace lumeth
