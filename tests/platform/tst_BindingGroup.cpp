/*
 * Checks that a BindingGroup keeps connections to one source at a time and drops them when it is
 * bound elsewhere or destroyed. The table gives a sequence of names with the binder calls and
 * notifications expected from it; a separate test follows one source past the group's end.
 * Counters are compared right after each emit, with no event loop in between, so delivery has to
 * be synchronous.
 */
#include "platform/ui/Binding.h"

#include <QTest>

#include <memory>

using lumeth::BindingGroup;

namespace {

class Source : public QObject {
    Q_OBJECT

signals:
    void changed();
};

} // namespace

class tst_BindingGroup : public QObject {
    Q_OBJECT

private slots:
    void bindTo_data();
    void bindTo();
    void connectionsEndWithTheGroup();
};

void tst_BindingGroup::bindTo_data() {
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<int>("bindsMade");
    QTest::addColumn<int>("fromA");
    QTest::addColumn<int>("fromB");

    QTest::newRow("never bound") << QStringList{} << 0 << 0 << 0;
    QTest::newRow("bound to a") << QStringList{"a"} << 1 << 1 << 0;
    QTest::newRow("bound to a again: still one connection") << QStringList{"a", "a"} << 1 << 1 << 0;
    QTest::newRow("moved from a to b") << QStringList{"a", "b"} << 2 << 0 << 1;
    QTest::newRow("moved back to a") << QStringList{"a", "b", "a"} << 3 << 1 << 0;
    // Binding to none drops the connection to a but doesn't call the binder, so the count stays at
    // 1.
    QTest::newRow("bound to none") << QStringList{"a", ""} << 1 << 0 << 0;
    // Going through none makes the group forget a: naming it again calls the binder a second time,
    // unlike the sequence a, a.
    QTest::newRow("bound to none, then to a") << QStringList{"a", "", "a"} << 2 << 1 << 0;
}

// Each name of the sequence binds the group to that source ("" to none); then each source
// notifies once.
void tst_BindingGroup::bindTo() {
    QFETCH(QStringList, sequence);
    QFETCH(int, bindsMade);
    QFETCH(int, fromA);
    QFETCH(int, fromB);

    QObject follower;
    Source a;
    Source b;
    BindingGroup group(&follower);
    int binds = 0;
    int heardA = 0;
    int heardB = 0;
    for (const QString& name : sequence) {
        Source* source = name == "a" ? &a : name == "b" ? &b : nullptr;
        group.bindTo(source, [&](Source* bound) {
            ++binds;
            // The slot copies this pointer because the local ends with the binder call, while the
            // counter it points to lives until the end of the test.
            int* heard = bound == &a ? &heardA : &heardB;
            group.connect(bound, &Source::changed, [heard] { ++*heard; });
        });
    }
    emit a.changed();
    emit b.changed();
    QCOMPARE(binds, bindsMade);
    QCOMPARE(heardA, fromA);
    QCOMPARE(heardB, fromB);
}

void tst_BindingGroup::connectionsEndWithTheGroup() {
    QObject follower;
    Source source;
    int heard = 0;
    auto group = std::make_unique<BindingGroup>(&follower);
    group->bindTo(&source,
                  [&](Source* bound) { group->follow(bound, &Source::changed, [&heard] { ++heard; }); });
    QCOMPARE(heard, 1); // a follower takes the value at once
    emit source.changed();
    QCOMPARE(heard, 2);
    // The source and the follower both outlive the group, so only the group's end can explain why
    // the next emit isn't heard.
    group.reset();
    emit source.changed();
    QCOMPARE(heard, 2);
}

QTEST_APPLESS_MAIN(tst_BindingGroup)
#include "tst_BindingGroup.moc"
