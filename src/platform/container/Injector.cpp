#include "platform/container/Injector.h"

#include "platform/container/ContainerCore.h"

namespace lumeth {

Injector::Injector(detail::ContainerCore& core, std::shared_ptr<detail::WiringState> owner)
    : m_core(core)
    , m_owner(std::move(owner)) {}

Dispatcher Injector::dispatcher() const {
    return m_core.dispatcherFor(m_owner);
}

void* Injector::find(const std::type_info& type, const QString* id) const {
    return m_core.find(type, id);
}

void Injector::addHandler(const std::type_info& type, std::function<void(const Message&)> handler) {
    m_core.addHandler(m_owner, type, std::move(handler));
}

} // namespace lumeth
