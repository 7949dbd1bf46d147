#include "platform/container/Dispatcher.h"

#include "platform/container/ContainerCore.h"

namespace lumeth {

Dispatcher::Dispatcher(std::weak_ptr<detail::ContainerCore> core,
                       std::shared_ptr<const detail::WiringState> owner)
    : m_core(std::move(core))
    , m_owner(std::move(owner)) {}

void Dispatcher::dispatch(const Message& message) const {
    if (m_owner && !m_owner->wired)
        return;
    // Held for the whole delivery, so that a receiver may even end the container.
    if (const std::shared_ptr<detail::ContainerCore> core = m_core.lock())
        core->dispatch(message);
}

} // namespace lumeth
