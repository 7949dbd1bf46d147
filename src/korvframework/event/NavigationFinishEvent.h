#pragma once

#include "platform/events/Event.h"

namespace lumeth {

// Dispatched on a navigable view whose level has no name left to show in the path.
class NavigationFinishEvent : public Event {
public:
    static constexpr char NAVIGATION_FINISH[] = "navigationFinish";

    NavigationFinishEvent();

    [[nodiscard]] std::unique_ptr<Event> clone() const override;
};

} // namespace lumeth
