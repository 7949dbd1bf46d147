#pragma once

#include "platform/events/EventDispatcher.h"

namespace lumeth {

// What a subscription is when its caller does not say: weak ones do not keep their owner alive.
enum class Subscriptions { Strong, Weak };

// The listener calls of a class that owns a plain dispatcher and passes each of them straight
// through to it. Every such class names its own default for the weak flag.
template <Subscriptions byDefault> class ListenerForwarding {
public:
    static constexpr bool kWeakByDefault = byDefault == Subscriptions::Weak;

    template <class Owner, class Class, class E>
    void addEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = kWeakByDefault) {
        m_dispatcher.addEventListener(type, owner, listener, useCapture, priority, useWeakReference);
    }

    template <class Owner, class Class, class E>
    void removeEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                             bool useCapture = false) {
        m_dispatcher.removeEventListener(type, owner, listener, useCapture);
    }

    void addEventListener(const QString& type, ListenerOwnerRef owner, const QString& id,
                          EventDispatcher::Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = kWeakByDefault) {
        m_dispatcher.addEventListener(type, owner, id, std::move(listener), useCapture, priority,
                                      useWeakReference);
    }

    template <class Owner>
    void removeEventListener(const QString& type, Owner* owner, const QString& id, bool useCapture = false) {
        m_dispatcher.removeEventListener(type, owner, id, useCapture);
    }
    void removeEventListener(const QString& type, std::nullptr_t, const QString& id,
                             bool useCapture = false) {
        m_dispatcher.removeEventListener(type, nullptr, id, useCapture);
    }

    [[nodiscard]] bool hasEventListener(const QString& type) const {
        return m_dispatcher.hasEventListener(type);
    }
    [[nodiscard]] bool willTrigger(const QString& type) const { return m_dispatcher.willTrigger(type); }

protected:
    ListenerForwarding() = default;
    ~ListenerForwarding() = default;
    ListenerForwarding(const ListenerForwarding&) = delete;
    ListenerForwarding& operator=(const ListenerForwarding&) = delete;

    EventDispatcher m_dispatcher;
};

} // namespace lumeth
