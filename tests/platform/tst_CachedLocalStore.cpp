#include "platform/store/CachedLocalStore.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/store/SecretStoreThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <thread>

using lumeth::CachedLocalStore;
using lumeth::EncryptedLocalStore;
using lumeth::MemoryLocalStore;
using lumeth::SecretStoreThread;

namespace {

// What a device's secret store holds and what it was asked, in order and on which thread: it
// outlives the stores that use it, as the device's store outlives the app.
class DeviceItems {
public:
    void put(const QString& name, const std::optional<QByteArray>& data) {
        const QMutexLocker lock(&m_mutex);
        if (data)
            m_items.setItem(name, *data);
        else
            m_items.removeItem(name);
    }
    [[nodiscard]] std::optional<QByteArray> get(const QString& name) const {
        const QMutexLocker lock(&m_mutex);
        return m_items.item(name);
    }
    void note(const QString& what) {
        const QMutexLocker lock(&m_mutex);
        m_log << what;
        m_onlyStoreThread = m_onlyStoreThread && QThread::currentThread() == SecretStoreThread::thread();
    }
    [[nodiscard]] QStringList log() const {
        const QMutexLocker lock(&m_mutex);
        return m_log;
    }
    [[nodiscard]] bool usedOnlyOnTheStoreThread() const {
        const QMutexLocker lock(&m_mutex);
        return m_onlyStoreThread;
    }

    // A read waits for a release of held, when set, then in a local event loop for waitMs, as the
    // device's store does.
    QSemaphore* held = nullptr;
    int waitMs = 0;

private:
    mutable QMutex m_mutex;
    mutable MemoryLocalStore m_items;
    QStringList m_log;
    bool m_onlyStoreThread = true;
};

class DeviceStore final : public EncryptedLocalStore {
public:
    explicit DeviceStore(DeviceItems& items)
        : m_items(items) {}
    // Noted when it answers.
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        if (m_items.held)
            m_items.held->acquire();
        if (m_items.waitMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(m_items.waitMs, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        m_items.note(QStringLiteral("read ") + name);
        return m_items.get(name);
    }
    void setItem(const QString& name, const QByteArray& data) override {
        m_items.note(QStringLiteral("set ") + name);
        m_items.put(name, data);
    }
    void removeItem(const QString& name) override {
        m_items.note(QStringLiteral("remove ") + name);
        m_items.put(name, std::nullopt);
    }

private:
    DeviceItems& m_items;
};

} // namespace

class tst_CachedLocalStore : public QObject {
    Q_OBJECT

private slots:
    void readsTheNamedItemsAheadOnTheStoreThread();
    void nothingToReadAheadIsReadyAtOnce();
    void aReadOfAnItemOnItsWayWaitsForItAlone();
    void changesGoThroughInOrderAndAreServedFromMemory_data();
    void changesGoThroughInOrderAndAreServedFromMemory();
    void aWaiterWhoseContextWentIsNotCalled();
};

void tst_CachedLocalStore::readsTheNamedItemsAheadOnTheStoreThread() {
    DeviceItems device;
    device.put("user", "demo.student");
    device.waitMs = 50;
    CachedLocalStore store(std::make_unique<DeviceStore>(device), {"user", "password"});
    QVERIFY(!store.isPreloaded());
    bool arrived = false;
    QObject context;
    store.whenPreloaded(&context, [&] { arrived = true; });
    // The answers come by the event loop, never within the call that asks to wait for them.
    QVERIFY(!arrived);
    QTRY_VERIFY(arrived);
    QVERIFY(store.isPreloaded());
    QCOMPARE(device.log(), (QStringList{"read user", "read password"}));
    QVERIFY(device.usedOnlyOnTheStoreThread());

    for (int again = 0; again < 3; ++again) {
        QCOMPARE(store.item("user"), std::optional<QByteArray>("demo.student"));
        QCOMPARE(store.item("password"), std::nullopt); // absent stays absent, unread
    }
    // Another item is read when first asked for, then kept.
    QCOMPARE(store.item("other"), std::nullopt);
    QCOMPARE(store.item("other"), std::nullopt);
    QCOMPARE(device.log(), (QStringList{"read user", "read password", "read other"}));
    // Once they are in, a new waiter is called at once.
    bool atOnce = false;
    store.whenPreloaded(&context, [&] { atOnce = true; });
    QVERIFY(atOnce);
}

void tst_CachedLocalStore::nothingToReadAheadIsReadyAtOnce() {
    DeviceItems device;
    CachedLocalStore store(std::make_unique<DeviceStore>(device), {});
    QVERIFY(store.isPreloaded());
    bool called = false;
    store.whenPreloaded(nullptr, [&] { called = true; });
    QVERIFY(called);
    QCoreApplication::processEvents();
    QCOMPARE(device.log(), QStringList{});
}

// A read, on the thread that made the store, of an item whose answer is not in waits for that answer
// without an event loop: nothing else runs on that thread meanwhile.
void tst_CachedLocalStore::aReadOfAnItemOnItsWayWaitsForItAlone() {
    QSemaphore held;
    DeviceItems device;
    device.put("user", "demo.student");
    device.held = &held;
    CachedLocalStore store(std::make_unique<DeviceStore>(device), {"user"});
    bool otherEventRan = false;
    QTimer::singleShot(0, this, [&] { otherEventRan = true; });
    std::thread release([&held] {
        QThread::msleep(100);
        held.release();
    });
    QCOMPARE(store.item("user"), std::optional<QByteArray>("demo.student"));
    release.join();
    QVERIFY(!otherEventRan);
    QTRY_VERIFY(store.isPreloaded());
    QTRY_VERIFY(otherEventRan);
}

void tst_CachedLocalStore::changesGoThroughInOrderAndAreServedFromMemory_data() {
    QTest::addColumn<bool>("beforeTheReadsArrive");
    QTest::newRow("after the reads arrived") << false;
    QTest::newRow("while the reads are on their way: the changes win") << true;
}

void tst_CachedLocalStore::changesGoThroughInOrderAndAreServedFromMemory() {
    QFETCH(bool, beforeTheReadsArrive);
    QSemaphore held;
    DeviceItems device;
    device.put("user", "old.student");
    device.put("password", "old");
    // Each read waits in a local event loop of the store's thread, in which nothing of the later work
    // may run.
    device.waitMs = 20;
    if (beforeTheReadsArrive)
        device.held = &held;
    {
        CachedLocalStore store(std::make_unique<DeviceStore>(device), {"user", "password"});
        if (!beforeTheReadsArrive)
            QTRY_VERIFY(store.isPreloaded());

        store.setItem("user", "someone");
        store.setItem("password", QByteArray());
        QCOMPARE(store.item("password"), std::optional<QByteArray>(QByteArray()));
        store.removeItem("user");
        store.setItem("user", "someone else");
        store.removeItem("password");
        // Memory at once, whatever the backing store has done so far.
        QCOMPARE(store.item("user"), std::optional<QByteArray>("someone else"));
        QCOMPARE(store.item("password"), std::nullopt);
        held.release(2);
        QTRY_VERIFY(store.isPreloaded());
        // Old answers that arrived after the changes change nothing.
        QCOMPARE(store.item("user"), std::optional<QByteArray>("someone else"));
        QCOMPARE(store.item("password"), std::nullopt);
        // Gone, it has waited for its changes to end.
    }
    QVERIFY(device.usedOnlyOnTheStoreThread());
    QCOMPARE(device.log(), (QStringList{"read user", "read password", "set user", "set password",
                                        "remove user", "set user", "remove password"}));
    QCOMPARE(device.get("user"), std::optional<QByteArray>("someone else"));
    QCOMPARE(device.get("password"), std::nullopt);
}

void tst_CachedLocalStore::aWaiterWhoseContextWentIsNotCalled() {
    DeviceItems device;
    CachedLocalStore store(std::make_unique<DeviceStore>(device), {"user"});
    bool called = false;
    bool kept = false;
    auto context = std::make_unique<QObject>();
    QObject stays;
    store.whenPreloaded(context.get(), [&] { called = true; });
    store.whenPreloaded(&stays, [&] { kept = true; });
    context.reset();
    QTRY_VERIFY(kept);
    QVERIFY(!called);
}

QTEST_GUILESS_MAIN(tst_CachedLocalStore)
#include "tst_CachedLocalStore.moc"
