/*
 * Keeps items in memory in front of a backing store whose reads and writes run on
 * SecretStoreThread. item() waits for that thread when a name is not yet known; changes show in
 * memory at once and reach the backing store later. m_mutex guards m_items (nullopt for a known
 * absence) and m_asked (names being read), and m_arrived wakes waiting readers.
 */
#include "platform/store/CachedLocalStore.h"

#include "platform/store/SecretStoreThread.h"

#include <QSemaphore>

namespace lumeth {

CachedLocalStore::CachedLocalStore(std::unique_ptr<EncryptedLocalStore> backing, const QStringList& preloaded)
    : m_backing(std::move(backing)) {
    if (auto* object = dynamic_cast<QObject*>(m_backing.get()))
        SecretStoreThread::adopt(object);
    for (const QString& name : preloaded)
        askBacking(name);
    if (preloaded.isEmpty()) {
        m_preloaded = true;
        return;
    }
    // After the reads: the thread runs its work in order.
    SecretStoreThread::post([this] {
        QMetaObject::invokeMethod(
            &m_home, [this] { preloadArrived(); }, Qt::QueuedConnection);
    });
}

CachedLocalStore::~CachedLocalStore() {
    // The backing store goes on its own thread, after the work given before; until then this object
    // must stand, since that work refers to it.
    QSemaphore done;
    SecretStoreThread::post([this, &done] {
        m_backing.reset();
        done.release();
    });
    done.acquire();
}

std::optional<QByteArray> CachedLocalStore::item(const QString& name) {
    QMutexLocker lock(&m_mutex);
    if (!m_items.contains(name) && !m_asked.contains(name)) {
        lock.unlock();
        askBacking(name);
        lock.relock();
    }
    while (m_asked.contains(name))
        m_arrived.wait(&m_mutex);
    return m_items.value(name);
}

void CachedLocalStore::setItem(const QString& name, const QByteArray& data) {
    {
        const QMutexLocker lock(&m_mutex);
        m_items.insert(name, data);
        // Disowns a read still under way: if the store holds "a" and "b" is set before that read
        // ends, the late "a" finds its name gone from m_asked and is dropped.
        m_asked.remove(name);
    }
    m_arrived.wakeAll();
    SecretStoreThread::post([this, name, data] { m_backing->setItem(name, data); });
}

void CachedLocalStore::removeItem(const QString& name) {
    {
        const QMutexLocker lock(&m_mutex);
        // The absence is kept as an entry, so a later item() returns nullopt without asking the
        // store.
        m_items.insert(name, std::nullopt);
        m_asked.remove(name);
    }
    m_arrived.wakeAll();
    SecretStoreThread::post([this, name] { m_backing->removeItem(name); });
}

void CachedLocalStore::whenPreloaded(QObject* context, std::function<void()> then) {
    if (m_preloaded) {
        then();
        return;
    }
    // The flag tells a null context, whose callback runs regardless, from one destroyed meanwhile,
    // whose callback is dropped.
    m_waiting.append({QPointer<QObject>(context), context != nullptr, std::move(then)});
}

void CachedLocalStore::askBacking(const QString& name) {
    {
        const QMutexLocker lock(&m_mutex);
        m_asked.insert(name);
    }
    SecretStoreThread::post([this, name] {
        std::optional<QByteArray> data = m_backing->item(name);
        {
            const QMutexLocker lock(&m_mutex);
            if (m_asked.remove(name))
                m_items.insert(name, std::move(data));
        }
        m_arrived.wakeAll();
    });
}

void CachedLocalStore::preloadArrived() {
    m_preloaded = true;
    // Taken out first, with m_preloaded already set: a callback that calls whenPreloaded gets its
    // own run at once and leaves the list being walked unchanged.
    const auto waiting = std::exchange(m_waiting, {});
    for (const Waiting& waiter : waiting) {
        if (waiter.context || !waiter.guarded)
            waiter.then();
    }
}

} // namespace lumeth
