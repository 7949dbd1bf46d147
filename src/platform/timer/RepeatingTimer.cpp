/*
 * Counts the timeouts of a QTimer and reports each with its running number. Stopping keeps the
 * count, so a later start goes on from it; only reset returns it to zero.
 */
#include "platform/timer/RepeatingTimer.h"

#include <QTimer>

namespace lumeth {

RepeatingTimer::RepeatingTimer(int delay, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this)) {
    // The clock shows whole seconds; a coarse timer may drift by a good part of one.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(delay);
    connect(m_timer, &QTimer::timeout, this, &RepeatingTimer::onTimeout);
}

int RepeatingTimer::delay() const {
    return m_timer->interval();
}

void RepeatingTimer::setDelay(int delay) {
    m_timer->setInterval(delay);
}

bool RepeatingTimer::isRunning() const {
    return m_timer->isActive();
}

void RepeatingTimer::start() {
    // Starting an active QTimer would restart its current interval and delay the next tick.
    if (m_timer->isActive())
        return;
    m_timer->start();
    emit started();
}

void RepeatingTimer::stop() {
    m_timer->stop();
}

void RepeatingTimer::reset() {
    m_timer->stop();
    m_currentCount = 0;
}

void RepeatingTimer::onTimeout() {
    // Counted before the signal, so the first tick reports 1.
    ++m_currentCount;
    emit ticked(m_currentCount);
}

} // namespace lumeth
