#pragma once

#include "platform/store/EncryptedLocalStore.h"

#include <QHash>

namespace lumeth {

// A store that lives only as long as the object, for tests.
class MemoryLocalStore : public EncryptedLocalStore {
public:
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        const auto it = m_items.constFind(name);
        if (it == m_items.cend())
            return std::nullopt;
        return *it;
    }
    void setItem(const QString& name, const QByteArray& data) override { m_items.insert(name, data); }
    void removeItem(const QString& name) override { m_items.remove(name); }

private:
    QHash<QString, QByteArray> m_items;
};

} // namespace lumeth
