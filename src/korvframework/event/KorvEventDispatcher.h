#pragma once

#include "platform/events/EventDispatcher.h"

namespace lumeth {

class KorvEvent;

// The framework's one channel for the whole process, created on first use and never destroyed.
// Every operation passes straight through to a plain dispatcher.
class KorvEventDispatcher {
public:
    static KorvEventDispatcher& getInstance();

    template <class Owner, class Class, class E>
    void addEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = false) {
        m_dispatcher.addEventListener(type, owner, listener, useCapture, priority, useWeakReference);
    }

    template <class Owner, class Class, class E>
    void removeEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                             bool useCapture = false) {
        m_dispatcher.removeEventListener(type, owner, listener, useCapture);
    }

    void addEventListener(const QString& type, ListenerOwnerRef owner, const QString& id,
                          EventDispatcher::Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) {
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

    bool dispatchEvent(KorvEvent& event);
    [[nodiscard]] bool hasEventListener(const QString& type) const {
        return m_dispatcher.hasEventListener(type);
    }
    [[nodiscard]] bool willTrigger(const QString& type) const { return m_dispatcher.willTrigger(type); }

private:
    KorvEventDispatcher() = default;
    ~KorvEventDispatcher() = default;
    KorvEventDispatcher(const KorvEventDispatcher&) = delete;
    KorvEventDispatcher& operator=(const KorvEventDispatcher&) = delete;

    EventDispatcher m_dispatcher;
};

} // namespace lumeth
