#pragma once

#include "platform/events/EventDispatcher.h"

namespace lumeth {

// The change flag of one navigation level. Changing it notifies its subscribers with
// StateInfoChangeEvent::CHANGES_CHANGED; setting the value it already has notifies nobody.
// Subscriptions are weak unless asked otherwise.
class StateControlInfo {
public:
    StateControlInfo();
    StateControlInfo(const StateControlInfo&) = delete;
    StateControlInfo& operator=(const StateControlInfo&) = delete;

    [[nodiscard]] bool changes() const { return m_changes; }
    void setChanges(bool changes);

    template <class Owner, class Class, class E>
    void addEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = true) {
        m_dispatcher.addEventListener(type, owner, listener, useCapture, priority, useWeakReference);
    }

    template <class Owner, class Class, class E>
    void removeEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                             bool useCapture = false) {
        m_dispatcher.removeEventListener(type, owner, listener, useCapture);
    }

    void addEventListener(const QString& type, ListenerOwnerRef owner, const QString& id,
                          EventDispatcher::Listener listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = true) {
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

private:
    bool m_changes = false;
    EventDispatcher m_dispatcher;
};

} // namespace lumeth
