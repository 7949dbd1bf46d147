#pragma once

#include "platform/events/Event.h"

namespace lumeth {

// An event of the framework's process-wide channel.
class KorvEvent : public Event {
public:
    explicit KorvEvent(const QString& type, bool bubbles = false, bool cancelable = false);

    // Sends this event on the channel; every command registered for its type has run when this
    // returns. False only when a listener cancelled a cancelable event.
    bool dispatch();

    [[nodiscard]] std::unique_ptr<Event> clone() const override;
};

} // namespace lumeth
