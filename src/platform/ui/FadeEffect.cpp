/*
 * Drives a property animation on the target from a fixed or current start value to the end value,
 * and reports a natural finish as effectEnd.
 */
#include "platform/ui/FadeEffect.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

namespace lumeth {

FadeEffect::FadeEffect(QObject* target, QObject* parent)
    : FadeEffect(target, QByteArrayLiteral("opacity"), parent) {}

FadeEffect::FadeEffect(QObject* target, const QByteArray& property, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_animation(new QPropertyAnimation(target, property, this)) {
    // finished() comes only when the animation reaches its end, never from stop().
    connect(m_animation, &QPropertyAnimation::finished, this, &FadeEffect::effectEnd);
}

void FadeEffect::setEasingCurve(const QEasingCurve& curve) {
    m_animation->setEasingCurve(curve);
}

void FadeEffect::play() {
    if (!m_target)
        return;
    // The running fade is stopped before the property is read, so a replay without a set start
    // goes on from where the last one stood. A start value set once holds for later plays too:
    // with 1.0 set, each play() jumps back to 1.0 first. A new duration or end value takes hold
    // here.
    m_animation->stop();
    m_startedFrom = m_alphaFrom.value_or(m_target->property(m_animation->propertyName()).toReal());
    m_animation->setDuration(m_duration);
    m_animation->setStartValue(m_startedFrom);
    m_animation->setEndValue(m_alphaTo);
    m_animation->start();
}

void FadeEffect::stop() {
    m_animation->stop();
}

bool FadeEffect::isPlaying() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

} // namespace lumeth
