#pragma once

#include "platform/store/EncryptedLocalStore.h"

#include <QList>
#include <QObject>

class QEventLoop;

namespace QKeychain {
class Job;
}

namespace lumeth {

// The store on the platform's secret store (Secret Service, Keychain, Keystore) through QtKeychain.
// Reads are synchronous: they wait, in a local event loop that takes no user input, for the writes
// before them and then for their own answer. The app uses it only on the secret-store thread
// (SecretStoreThread), where those waits hold nothing of the window's; every keychain job of a
// process must come from one thread. Writes and removals are started one after another in
// the order they were asked for. The plain-text fallback of QtKeychain is never used, so when no
// secret store answers, every item reads as absent and nothing is written anywhere. Every wait is
// bounded by `timeoutMs`.
class KeychainLocalStore : public QObject, public EncryptedLocalStore {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeychainLocalStore)

public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit KeychainLocalStore(const QString& service = QStringLiteral("Lumeth"), QObject* parent = nullptr,
                                int timeoutMs = kDefaultTimeoutMs);
    // Waits, within the time-out, for the writes still under way.
    ~KeychainLocalStore() override;

    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override;
    void setItem(const QString& name, const QByteArray& data) override;
    void removeItem(const QString& name) override;

    // Returns once every write and removal asked for so far has ended, or the time-out passed.
    void waitForWrites();

private:
    struct Change {
        QString name;
        std::optional<QByteArray> data; // none: remove the item
    };

    void startNextChange();
    void changeEnded(QKeychain::Job* job);
    bool wait(QKeychain::Job* job);

    QString m_service;
    int m_timeoutMs;
    QList<Change> m_changes;
    QKeychain::Job* m_runningChange = nullptr;
    QList<QEventLoop*> m_waitingForWrites;
};

} // namespace lumeth
