#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QObject;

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

    // Calls then once the items that this store reads ahead have arrived: at once when none is on
    // its way, else later from the event loop of the thread that made the store, and not at all when
    // context is gone by then.
    virtual void whenPreloaded(QObject* context, std::function<void()> then) {
        Q_UNUSED(context)
        then();
    }

protected:
    EncryptedLocalStore() = default;
    EncryptedLocalStore(const EncryptedLocalStore&) = default;
    EncryptedLocalStore& operator=(const EncryptedLocalStore&) = default;
};

} // namespace lumeth
