#pragma once

#include "platform/store/EncryptedLocalStore.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace lumeth {

// A store that reads the items it is told of once, when it is made, and serves every later read
// of an item from memory; writes and removals change the memory at once and go on to the backing
// store. The device's secret store answers reads only after a wait, and a wait that lets other
// events run in the middle of a screen change would let them act on a half-made screen; with the
// items read before anything else runs, no read waits again.
class CachedLocalStore : public EncryptedLocalStore {
public:
    CachedLocalStore(std::unique_ptr<EncryptedLocalStore> backing, const QStringList& preloaded);
    ~CachedLocalStore() override;

    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override;
    void setItem(const QString& name, const QByteArray& data) override;
    void removeItem(const QString& name) override;

    [[nodiscard]] EncryptedLocalStore& backing() const { return *m_backing; }

private:
    std::unique_ptr<EncryptedLocalStore> m_backing;
    // Every item read or changed so far; an absent item is kept as absent.
    QHash<QString, std::optional<QByteArray>> m_items;
};

} // namespace lumeth
