#pragma once

#include "platform/events/ListenerForwarding.h"

namespace lumeth {

class KorvEvent;

// The framework's one channel for the whole process, created on first use and never destroyed.
// Every operation passes straight through to a plain dispatcher; subscriptions are strong unless
// asked otherwise.
class KorvEventDispatcher : public ListenerForwarding<Subscriptions::Strong> {
public:
    static KorvEventDispatcher& getInstance();

    bool dispatchEvent(KorvEvent& event);

private:
    KorvEventDispatcher() = default;
    ~KorvEventDispatcher() = default;
    KorvEventDispatcher(const KorvEventDispatcher&) = delete;
    KorvEventDispatcher& operator=(const KorvEventDispatcher&) = delete;
};

} // namespace lumeth
