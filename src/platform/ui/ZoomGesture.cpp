#include "platform/ui/ZoomGesture.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace lumeth {

ZoomGesture::ZoomGesture(QWidget* target)
    : QObject(target)
    , m_target(target) {
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    target->grabGesture(Qt::PinchGesture);
    target->installEventFilter(this);
}

ZoomGesture::~ZoomGesture() = default;

bool ZoomGesture::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::Gesture:
        return gestureEvent(static_cast<QGestureEvent*>(event));
    case QEvent::Wheel:
        return wheelEvent(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool ZoomGesture::gestureEvent(QGestureEvent* event) {
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    // Taken here, so that it does not travel on to the parents.
    event->accept(pinch);
    if (pinch->state() == Qt::GestureStarted)
        m_lastTotalScale = 1;
    if (!(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return true;
    // The step's factor, from the spread since the gesture began: whatever the recogniser keeps
    // between its own updates, each step reports the change since the step before.
    const double total = pinch->totalScaleFactor();
    if (!(total > 0) || !std::isfinite(total) || !(m_lastTotalScale > 0))
        return true;
    const double factor = total / m_lastTotalScale;
    m_lastTotalScale = total;
    if (factor == 1)
        return true;
    const QPointF point = m_target->mapFromGlobal(pinch->centerPoint());
    emit zoomed(factor, factor, point);
    return true;
}

bool ZoomGesture::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int angle = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    event->accept();
    if (angle == 0)
        return true;
    const double factor = std::pow(kWheelNotchFactor, angle / 120.0);
    emit zoomed(factor, factor, event->position());
    return true;
}

} // namespace lumeth
