#pragma once

#include <memory>

namespace lumeth {

class Message;

namespace detail {
class ContainerCore;
struct WiringState;
} // namespace detail

// The dispatch function that the container injects. Delivers a message synchronously to the
// receivers of its dynamic class and returns when they are done; a message sent inside a receiver
// is handled in full before the sender goes on. A message without receiver is dropped.
//
// A copy is cheap. It belongs to the wiring it was handed out by: once its owner is unwired (a view
// that left the display, a finished command) or the container is gone, it delivers nothing. A
// default-made one delivers nothing either.
class Dispatcher {
public:
    Dispatcher() = default;

    void dispatch(const Message& message) const;
    void operator()(const Message& message) const { dispatch(message); }

private:
    friend class detail::ContainerCore;
    Dispatcher(std::weak_ptr<detail::ContainerCore> core, std::shared_ptr<const detail::WiringState> owner);

    std::weak_ptr<detail::ContainerCore> m_core;
    std::shared_ptr<const detail::WiringState> m_owner;
};

} // namespace lumeth
