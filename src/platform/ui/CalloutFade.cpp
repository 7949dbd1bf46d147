/*
 * Runs one property animation on the target, easing out from the property's present value to the
 * end value, and passes the animation's finish on as effectEnd.
 */
#include "platform/ui/CalloutFade.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

namespace lumeth {

CalloutFade::CalloutFade(QObject* target, const QByteArray& property, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_animation(new QPropertyAnimation(target, property, this)) {
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(m_animation, &QPropertyAnimation::finished, this, &CalloutFade::effectEnd);
}

void CalloutFade::play() {
    if (!m_target)
        return;
    // Stopping first freezes the property, so a fade replayed halfway, say at 0.4, goes on from
    // 0.4 without a jump. Duration and end value are read here, so setting them during a fade
    // affects the next play().
    m_animation->stop();
    m_alphaFrom = m_target->property(m_animation->propertyName()).toDouble();
    m_animation->setDuration(m_duration);
    m_animation->setStartValue(m_alphaFrom);
    m_animation->setEndValue(m_alphaTo);
    m_animation->start();
}

void CalloutFade::stop() {
    // QAbstractAnimation::stop() does not emit finished(), so no effectEnd either.
    m_animation->stop();
}

bool CalloutFade::isPlaying() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

} // namespace lumeth
