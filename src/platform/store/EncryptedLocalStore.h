#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumeth {

// The device's encrypted key-value store: items of bytes by name. An item that cannot be read, for
// whatever reason, is absent; a store that cannot write keeps nothing rather than keep it in the
// clear.
class EncryptedLocalStore {
public:
    virtual ~EncryptedLocalStore() = default;

    [[nodiscard]] virtual std::optional<QByteArray> item(const QString& name) = 0;
    virtual void setItem(const QString& name, const QByteArray& data) = 0;
    virtual void removeItem(const QString& name) = 0;

protected:
    EncryptedLocalStore() = default;
    EncryptedLocalStore(const EncryptedLocalStore&) = default;
    EncryptedLocalStore& operator=(const EncryptedLocalStore&) = default;
};

} // namespace lumeth
