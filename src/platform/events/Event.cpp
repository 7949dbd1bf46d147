/*
 * Implements an event's cancelling and copying; clone() passes on only the constructor's three
 * values, so dispatch state and cancellation start afresh.
 */
#include "platform/events/Event.h"

namespace lumeth {

Event::Event(const QString& type, bool bubbles, bool cancelable)
    : m_type(type)
    , m_bubbles(bubbles)
    , m_cancelable(cancelable) {}

Event::~Event() = default;

void Event::preventDefault() {
    if (m_cancelable)
        m_defaultPrevented = true;
}

std::unique_ptr<Event> Event::clone() const {
    return std::make_unique<Event>(m_type, m_bubbles, m_cancelable);
}

} // namespace lumeth
