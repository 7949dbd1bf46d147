/*
 * An event without data that does not bubble but is cancelable; clone() simply makes another.
 */
#include "korvframework/event/NavigationFinishEvent.h"

namespace lumeth {

NavigationFinishEvent::NavigationFinishEvent()
    : Event(QString::fromLatin1(NAVIGATION_FINISH), false, true) {}

std::unique_ptr<Event> NavigationFinishEvent::clone() const {
    return std::make_unique<NavigationFinishEvent>();
}

} // namespace lumeth
