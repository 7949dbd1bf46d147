#pragma once

#include "platform/events/Event.h"
#include "platform/events/ListenerOwner.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lumeth {

// The object a subscription belongs to: a QObject, a ListenerOwner, or nobody (nullptr). Its
// address, with the listener's member function or id, identifies the subscription; its lifetime
// is followed so that no listener is ever called on a destroyed owner.
class ListenerOwnerRef {
public:
    ListenerOwnerRef(std::nullptr_t) {}

    template <class T> ListenerOwnerRef(T* owner) {
        if constexpr (std::is_base_of_v<QObject, T>) {
            auto* object = const_cast<QObject*>(static_cast<const QObject*>(owner));
            m_address = object;
            m_object = object;
            m_tracked = object != nullptr;
        } else if constexpr (std::is_base_of_v<ListenerOwner, T>) {
            const auto* token = static_cast<const ListenerOwner*>(owner);
            m_address = token;
            if (token)
                m_token = token->lifeToken();
            m_tracked = token != nullptr;
        } else {
            static_assert(sizeof(T) == 0, "a listener's owner is a QObject or a ListenerOwner");
        }
    }

    // The address that identifies the owner; computed without touching the object, so that it may
    // also be taken from a pointer to an owner that is gone.
    template <class T> [[nodiscard]] static const void* addressOf(T* owner) {
        if constexpr (std::is_base_of_v<QObject, T>)
            return static_cast<const QObject*>(owner);
        else
            return static_cast<const ListenerOwner*>(owner);
    }

    [[nodiscard]] const void* address() const { return m_address; }
    [[nodiscard]] bool isTracked() const { return m_tracked; }
    [[nodiscard]] bool isAlive() const {
        return !m_tracked || (m_object ? !m_object.isNull() : !m_token.expired());
    }

private:
    const void* m_address = nullptr;
    QPointer<QObject> m_object;
    std::weak_ptr<const void> m_token;
    bool m_tracked = false;
};

// Listeners by event type, with a capture flag and a priority (higher first; equal priorities in
// subscription order). Dispatch is synchronous and re-entrant: a listener may dispatch, subscribe
// and unsubscribe. A listener removed during a dispatch does not run afterwards in it; one added
// during a dispatch first runs for the next one; one whose owner is destroyed never runs again.
//
// Two forms of listener:
// - a member function of its owner: identified by (owner, member function); it ends with its
//   owner whatever the weak flag says, since nothing is left to call;
// - a callable with an explicit owner and id: identified by (owner, id). A weak one ends with its
//   owner; a strong one is kept, with whatever it captured, until it is removed. A callable
//   without owner (nullptr) is kept until it is removed, weak or not.
// Adding a listener that is already subscribed with the same identity and capture flag does
// nothing.
//
// Dispatchers may form a chain through eventParent(): an event then runs the capture listeners of
// the ancestors from the outermost in, the plain listeners of the target, and, when it bubbles,
// the plain listeners of the ancestors from the innermost out.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <class Owner, class Class, class E>
    void addEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                          bool useCapture = false, int priority = 0, bool useWeakReference = false) {
        static_assert(std::is_base_of_v<Class, Owner>, "the listener must be a member of its owner");
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event");
        Q_ASSERT(owner);
        addListener(
            type, ListenerOwnerRef(owner), memberId(listener),
            [owner, listener](Event& event) {
                if (auto* typed = dynamic_cast<E*>(&event))
                    (owner->*listener)(*typed);
            },
            useCapture, priority, useWeakReference, true);
    }

    template <class Owner, class Class, class E>
    void removeEventListener(const QString& type, Owner* owner, void (Class::*listener)(E&),
                             bool useCapture = false) {
        removeListener(type, ListenerOwnerRef::addressOf(owner), memberId(listener), useCapture);
    }

    void addEventListener(const QString& type, ListenerOwnerRef owner, const QString& id, Listener listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);

    template <class Owner>
    void removeEventListener(const QString& type, Owner* owner, const QString& id, bool useCapture = false) {
        removeListener(type, ListenerOwnerRef::addressOf(owner), callableId(id), useCapture);
    }
    void removeEventListener(const QString& type, std::nullptr_t, const QString& id,
                             bool useCapture = false) {
        removeListener(type, nullptr, callableId(id), useCapture);
    }

    // Returns false only when a listener cancelled a cancelable event.
    bool dispatchEvent(Event& event);

    // Whether this dispatcher has a live listener for the type (in any phase).
    [[nodiscard]] bool hasEventListener(const QString& type) const;
    // Whether this dispatcher or one of its ancestors has a live listener for the type.
    [[nodiscard]] bool willTrigger(const QString& type) const;

    // The next dispatcher up the chain, or nullptr.
    [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Subscription;
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    template <class M> static QByteArray memberId(M member) {
        QByteArray id("m:");
        id += typeid(M).name();
        id += ':';
        id.append(reinterpret_cast<const char*>(&member), sizeof member);
        return id;
    }

    static QByteArray callableId(const QString& id) { return "c:" + id.toUtf8(); }

    void addListener(const QString& type, const ListenerOwnerRef& owner, const QByteArray& id,
                     Listener listener, bool useCapture, int priority, bool useWeakReference,
                     bool memberForm);
    void removeListener(const QString& type, const void* owner, const QByteArray& id, bool useCapture);
    // Drops the ended subscriptions of the type and returns the live ones of the phase.
    Subscriptions liveSubscriptions(const QString& type, bool useCapture) const;

    mutable QHash<QString, Subscriptions> m_subscriptions;
    std::shared_ptr<const char> m_life = std::make_shared<const char>('\0');
};

} // namespace lumeth
