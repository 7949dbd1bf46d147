/*
 * Carries the flag as a plain pointer: clone passes the same pointer on, so a copy refers to the
 * same StateControlInfo and neither event owns it.
 */
#include "korvframework/event/StateInfoChangeEvent.h"

namespace lumeth {

StateInfoChangeEvent::StateInfoChangeEvent(const QString& type, StateControlInfo* stateControlInfo,
                                           bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable)
    , m_stateControlInfo(stateControlInfo) {}

std::unique_ptr<Event> StateInfoChangeEvent::clone() const {
    return std::make_unique<StateInfoChangeEvent>(type(), m_stateControlInfo, bubbles(), cancelable());
}

} // namespace lumeth
