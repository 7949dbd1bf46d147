#pragma once

#include "platform/store/EncryptedLocalStore.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWaitCondition>

#include <memory>

namespace lumeth {

// A store that keeps every item in memory and leaves the backing store to the secret-store thread.
// The items it is told of are asked for there when it is made, and arrive while the window is being
// made and shown; a read of one of them serves it from memory. Writes and removals change the memory
// at once and go on to the backing store in the order they were asked for, after the reads asked
// before them. The device's secret store answers only after a wait, and no wait may fall on the
// window's thread: there, nothing waits but a read of an item that has not arrived yet, which waits
// for that answer alone (the start waits for the items through whenPreloaded instead).
class CachedLocalStore : public EncryptedLocalStore {
public:
    CachedLocalStore(std::unique_ptr<EncryptedLocalStore> backing, const QStringList& preloaded);
    // Waits for the changes still under way (each bounded by the backing store's own time-out).
    ~CachedLocalStore() override;

    CachedLocalStore(const CachedLocalStore&) = delete;
    CachedLocalStore& operator=(const CachedLocalStore&) = delete;

    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override;
    void setItem(const QString& name, const QByteArray& data) override;
    void removeItem(const QString& name) override;
    void whenPreloaded(QObject* context, std::function<void()> then) override;

    [[nodiscard]] bool isPreloaded() const { return m_preloaded; }
    // Used on the secret-store thread only; here for what its type says.
    [[nodiscard]] EncryptedLocalStore& backing() const { return *m_backing; }

private:
    struct Waiting {
        QPointer<QObject> context;
        bool guarded; // had a context when it began to wait
        std::function<void()> then;
    };

    void askBacking(const QString& name);
    void preloadArrived();

    std::unique_ptr<EncryptedLocalStore> m_backing;

    mutable QMutex m_mutex;
    QWaitCondition m_arrived;
    // Every item read or changed so far; an absent item is kept as absent.
    QHash<QString, std::optional<QByteArray>> m_items;
    // Asked of the backing store, its answer not in yet; a change of the item meanwhile drops it.
    QSet<QString> m_asked;

    // The thread that made the store, and what waits there for the items read ahead.
    QObject m_home;
    bool m_preloaded = false;
    QList<Waiting> m_waiting;
};

} // namespace lumeth
