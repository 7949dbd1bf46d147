#include "platform/store/CachedLocalStore.h"

namespace lumeth {

CachedLocalStore::CachedLocalStore(std::unique_ptr<EncryptedLocalStore> backing, const QStringList& preloaded)
    : m_backing(std::move(backing)) {
    for (const QString& name : preloaded)
        m_items.insert(name, m_backing->item(name));
}

CachedLocalStore::~CachedLocalStore() = default;

std::optional<QByteArray> CachedLocalStore::item(const QString& name) {
    const auto known = m_items.constFind(name);
    if (known != m_items.cend())
        return *known;
    std::optional<QByteArray> data = m_backing->item(name);
    m_items.insert(name, data);
    return data;
}

void CachedLocalStore::setItem(const QString& name, const QByteArray& data) {
    m_items.insert(name, data);
    m_backing->setItem(name, data);
}

void CachedLocalStore::removeItem(const QString& name) {
    m_items.insert(name, std::nullopt);
    m_backing->removeItem(name);
}

} // namespace lumeth
