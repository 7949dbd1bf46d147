#pragma once

#include "platform/events/Event.h"

namespace lumeth {

class StateControlInfo;

// Tells the subscribers of a level's change flag that the flag has changed.
class StateInfoChangeEvent : public Event {
public:
    static constexpr char CHANGES_CHANGED[] = "changesChanged";

    StateInfoChangeEvent(const QString& type, StateControlInfo* stateControlInfo, bool bubbles = false,
                         bool cancelable = false);

    [[nodiscard]] StateControlInfo* stateControlInfo() const { return m_stateControlInfo; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    StateControlInfo* m_stateControlInfo;
};

} // namespace lumeth
