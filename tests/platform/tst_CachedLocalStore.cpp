#include "platform/store/CachedLocalStore.h"
#include "platform/store/MemoryLocalStore.h"

#include <QTest>

using lumeth::CachedLocalStore;
using lumeth::MemoryLocalStore;

namespace {

// A backing store that counts its reads.
class CountingStore final : public MemoryLocalStore {
public:
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        ++reads[name];
        return MemoryLocalStore::item(name);
    }
    QHash<QString, int> reads;
};

} // namespace

class tst_CachedLocalStore : public QObject {
    Q_OBJECT

private slots:
    void readsTheNamedItemsOnceWhenMade();
    void changesGoThroughAndAreServedFromMemory();
};

void tst_CachedLocalStore::readsTheNamedItemsOnceWhenMade() {
    auto backing = std::make_unique<CountingStore>();
    CountingStore* counted = backing.get();
    counted->setItem("user", "demo.student");
    CachedLocalStore store(std::move(backing), {"user", "password"});
    QCOMPARE(counted->reads.value("user"), 1);
    QCOMPARE(counted->reads.value("password"), 1);

    for (int again = 0; again < 3; ++again) {
        QCOMPARE(store.item("user"), std::optional<QByteArray>("demo.student"));
        QCOMPARE(store.item("password"), std::nullopt); // absent stays absent, unread
    }
    QCOMPARE(counted->reads.value("user"), 1);
    QCOMPARE(counted->reads.value("password"), 1);
    // Another item is read when first asked for, then kept.
    QCOMPARE(store.item("other"), std::nullopt);
    QCOMPARE(store.item("other"), std::nullopt);
    QCOMPARE(counted->reads.value("other"), 1);
}

void tst_CachedLocalStore::changesGoThroughAndAreServedFromMemory() {
    auto backing = std::make_unique<CountingStore>();
    CountingStore* counted = backing.get();
    CachedLocalStore store(std::move(backing), {"user", "password"});

    store.setItem("user", "someone");
    store.setItem("password", QByteArray());
    QCOMPARE(store.item("user"), std::optional<QByteArray>("someone"));
    QCOMPARE(store.item("password"), std::optional<QByteArray>(QByteArray()));
    QCOMPARE(counted->MemoryLocalStore::item("user"), std::optional<QByteArray>("someone"));

    store.removeItem("user");
    QCOMPARE(store.item("user"), std::nullopt);
    QCOMPARE(counted->MemoryLocalStore::item("user"), std::nullopt);
    QCOMPARE(counted->reads.value("user"), 1);
}

QTEST_APPLESS_MAIN(tst_CachedLocalStore)
#include "tst_CachedLocalStore.moc"
