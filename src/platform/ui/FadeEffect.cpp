#include "platform/ui/FadeEffect.h"

#include <QPropertyAnimation>

namespace lumeth {

FadeEffect::FadeEffect(QObject* target, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_animation(new QPropertyAnimation(target, "opacity", this)) {
    // finished() comes only when the animation reaches its end, never from stop().
    connect(m_animation, &QPropertyAnimation::finished, this, &FadeEffect::effectEnd);
}

void FadeEffect::play() {
    if (!m_target)
        return;
    m_animation->stop();
    const qreal from = m_alphaFrom.value_or(m_target->property("opacity").toReal());
    m_animation->setDuration(m_duration);
    m_animation->setStartValue(from);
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
