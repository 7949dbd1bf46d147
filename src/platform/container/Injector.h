#pragma once

#include "platform/container/Dispatcher.h"
#include "platform/container/Message.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace lumeth {

// What a class being wired is given in its wire(Injector&): the container's objects by type or by
// id, its own dispatch function, and the registration of its message handlers. Handlers live as
// long as their owner stays wired. The injector is valid only for the length of the wire() call.
class Injector {
public:
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // The one container object of type T (its class or a type it was added under), or nullptr
    // when there is none or more than one.
    template <class T> [[nodiscard]] T* get() const { return static_cast<T*>(find(typeid(T), nullptr)); }

    // The container object of that id, when it was added as or under type T; nullptr otherwise.
    template <class T> [[nodiscard]] T* get(const QString& id) const {
        return static_cast<T*>(find(typeid(T), &id));
    }

    [[nodiscard]] Dispatcher dispatcher() const;

    // receiver->member(message) for every message of class M while the owner stays wired.
    template <class M, class R, class C> void handle(R* receiver, void (C::*member)(const M&)) {
        static_assert(std::is_base_of_v<C, R>, "the handler is a member of the receiver");
        handle<M>([receiver, member](const M& message) { (receiver->*member)(message); });
    }

    template <class M> void handle(std::function<void(const M&)> handler) {
        static_assert(std::is_base_of_v<Message, M>, "messages derive from lumeth::Message");
        addHandler(typeid(M), [handler = std::move(handler)](const Message& message) {
            // The bus calls a handler only for messages whose dynamic class is exactly M.
            handler(static_cast<const M&>(message));
        });
    }

private:
    friend class detail::ContainerCore;
    Injector(detail::ContainerCore& core, std::shared_ptr<detail::WiringState> owner);

    [[nodiscard]] void* find(const std::type_info& type, const QString* id) const;
    void addHandler(const std::type_info& type, std::function<void(const Message&)> handler);

    detail::ContainerCore& m_core;
    std::shared_ptr<detail::WiringState> m_owner;
};

} // namespace lumeth
