/*
 * Checks that each change to an observable list sends exactly the signal that describes it, and no
 * other. Every table row holds a change, the contents expected after it and the expected arguments
 * or count for the three signals. The test applies the change to a fresh list of 1, 2, 3 while
 * spies record what is emitted.
 */
#include "platform/collections/ObservableList.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using lumeth::ObservableList;

namespace {

using IntList = ObservableList<int>;
using ListStep = std::function<void(IntList&)>;

} // namespace

class tst_ObservableList : public QObject {
    Q_OBJECT

private slots:
    void notifications_data();
    void notifications();
};

void tst_ObservableList::notifications_data() {
    QTest::addColumn<ListStep>("change");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QList<int>>("inserted"); // first, count
    QTest::addColumn<QList<int>>("removed");  // first, count
    QTest::addColumn<int>("refreshed");

    // Appending 4 to three items puts it at index 3, so the signal carries first 3 and count 1.
    QTest::newRow("append") << ListStep([](IntList& l) { l.append(4); }) << QList<int>{1, 2, 3, 4}
                            << QList<int>{3, 1} << QList<int>{} << 0;
    QTest::newRow("insert at the front") << ListStep([](IntList& l) { l.insert(0, 0); })
                                         << QList<int>{0, 1, 2, 3} << QList<int>{0, 1} << QList<int>{} << 0;
    // Removing index 1 takes out the 2; the signal names the place it had before the removal.
    QTest::newRow("remove in the middle") << ListStep([](IntList& l) { l.removeAt(1); }) << QList<int>{1, 3}
                                          << QList<int>{} << QList<int>{1, 1} << 0;
    // A refresh leaves the items alone and is reported by its own signal only.
    QTest::newRow("refresh") << ListStep([](IntList& l) { l.refresh(); }) << QList<int>{1, 2, 3}
                             << QList<int>{} << QList<int>{} << 1;
}

void tst_ObservableList::notifications() {
    QFETCH(ListStep, change);
    QFETCH(QList<int>, items);
    QFETCH(QList<int>, inserted);
    QFETCH(QList<int>, removed);
    QFETCH(int, refreshed);

    IntList list({1, 2, 3});
    // The spies are attached after the list is filled, so its starting items are not counted.
    QSignalSpy insertedSpy(&list, &IntList::itemsInserted);
    QSignalSpy removedSpy(&list, &IntList::itemsRemoved);
    QSignalSpy refreshedSpy(&list, &IntList::refreshed);
    change(list);

    QCOMPARE(list.items(), items);
    // Reads the first emission only, and gives an empty list if there was none, which matches the
    // empty columns of the table.
    const auto firstAndCount = [](const QSignalSpy& spy) {
        return spy.isEmpty() ? QList<int>{} : QList<int>{spy[0][0].toInt(), spy[0][1].toInt()};
    };
    // The count is compared too, because firstAndCount would not notice a second emission.
    QCOMPARE(insertedSpy.count(), inserted.isEmpty() ? 0 : 1);
    QCOMPARE(firstAndCount(insertedSpy), inserted);
    QCOMPARE(removedSpy.count(), removed.isEmpty() ? 0 : 1);
    QCOMPARE(firstAndCount(removedSpy), removed);
    QCOMPARE(refreshedSpy.count(), refreshed);
}

QTEST_APPLESS_MAIN(tst_ObservableList)
#include "tst_ObservableList.moc"
