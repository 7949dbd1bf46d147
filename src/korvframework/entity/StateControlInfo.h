#pragma once

#include "platform/events/ListenerForwarding.h"

namespace lumeth {

// The change flag of one navigation level. Changing it notifies its subscribers with
// StateInfoChangeEvent::CHANGES_CHANGED; setting the value it already has notifies nobody.
// Subscriptions are weak unless asked otherwise.
class StateControlInfo : public ListenerForwarding<Subscriptions::Weak> {
public:
    StateControlInfo();
    StateControlInfo(const StateControlInfo&) = delete;
    StateControlInfo& operator=(const StateControlInfo&) = delete;

    [[nodiscard]] bool changes() const { return m_changes; }
    void setChanges(bool changes);

private:
    bool m_changes = false;
};

} // namespace lumeth
