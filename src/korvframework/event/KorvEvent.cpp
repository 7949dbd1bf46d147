/*
 * Events that send themselves through the shared dispatcher.
 */
#include "korvframework/event/KorvEvent.h"

#include "korvframework/event/KorvEventDispatcher.h"

namespace lumeth {

KorvEvent::KorvEvent(const QString& type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

bool KorvEvent::dispatch() {
    return KorvEventDispatcher::getInstance().dispatchEvent(*this);
}

// Copies only the base properties, so a subclass with data of its own needs its own clone().
std::unique_ptr<Event> KorvEvent::clone() const {
    return std::make_unique<KorvEvent>(type(), bubbles(), cancelable());
}

} // namespace lumeth
