/*
 * Checks which state changes of a list row lead to a display update and which data changes reach
 * its listeners. A table pairs each setter with whether it redraws; the test settles the row with
 * validateNow, calls the setter twice with the same value and compares the update count after each
 * call. A separate test lets a listener collect the row's data at each dispatch.
 */
#include "platform/ui/lists/ItemRenderer.h"

#include <QTest>

#include <functional>

using namespace lumeth;

namespace {

// Counts its display updates.
class CountingRow : public ItemRenderer {
public:
    void press(bool down) { setDown(down); }
    void hover(bool hovered) { setHovered(hovered); }

    int updates = 0;

protected:
    void updateDisplayList(int width, int height) override {
        ItemRenderer::updateDisplayList(width, height);
        // Counted after the base class's own pass, so the tests see real passes and not mere
        // requests.
        ++updates;
    }
};

using Setter = std::function<void(CountingRow&, int)>;

} // namespace

// Lets a QVariant hold a Setter, which addColumn and QFETCH need to carry the lambdas from the
// table to the test.
Q_DECLARE_METATYPE(Setter)

class tst_ItemRenderer : public QObject {
    Q_OBJECT

private slots:
    void newStateAsksForADisplayUpdate_data();
    void newStateAsksForADisplayUpdate();
    void dataChangeIsDispatchedToListeners();
};

void tst_ItemRenderer::newStateAsksForADisplayUpdate_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<bool>("redraws");
    // Each setter is called with 1 (a new value), then with 1 again (the held one).
    QTest::newRow("selected") << Setter([](CountingRow& row, int v) { row.setSelected(v); }) << true;
    QTest::newRow("caret") << Setter([](CountingRow& row, int v) { row.setShowsCaret(v); }) << true;
    QTest::newRow("down") << Setter([](CountingRow& row, int v) { row.press(v); }) << true;
    QTest::newRow("hovered") << Setter([](CountingRow& row, int v) { row.hover(v); }) << true;
    QTest::newRow("label") << Setter([](CountingRow& row, int v) { row.setLabel(QString::number(v)); })
                           << true;
    // From here on the setters change what the row holds without asking for an update, so the
    // count stays 0 after both calls.
    QTest::newRow("dragging") << Setter([](CountingRow& row, int v) { row.setDragging(v); }) << false;
    QTest::newRow("index") << Setter([](CountingRow& row, int v) { row.setItemIndex(v); }) << false;
    QTest::newRow("data") << Setter([](CountingRow& row, int v) { row.setData(v); }) << false;
}

void tst_ItemRenderer::newStateAsksForADisplayUpdate() {
    QFETCH(Setter, set);
    QFETCH(bool, redraws);
    CountingRow row;
    row.validateNow();
    // Drops any updates of the first validation, so that only those caused by the setter are
    // counted.
    row.updates = 0;
    set(row, 1);
    row.validateNow();
    QCOMPARE(row.updates, redraws ? 1 : 0);
    set(row, 1);
    row.validateNow();
    // Still 1 and not 2 for a redrawing setter: setting the value already held asks for nothing.
    QCOMPARE(row.updates, redraws ? 1 : 0);
}

void tst_ItemRenderer::dataChangeIsDispatchedToListeners() {
    ItemRenderer row;
    // Never shows up in seen, since the listener is added afterwards.
    row.setData(QStringLiteral("before anybody listens"));
    QList<QVariant> seen;
    row.addEventListener(QString::fromLatin1(ItemRenderer::DATA_CHANGE), nullptr, QStringLiteral("log"),
                         [&](Event&) { seen << row.data(); });
    row.setData(3);
    // The held item again: a refreshed list asks the row to read it anew.
    row.setData(3);
    // Clearing the data is dispatched as well, with an invalid QVariant.
    row.setData(QVariant());
    QCOMPARE(seen, QList<QVariant>({QVariant(3), QVariant(3), QVariant()}));
}

QTEST_MAIN(tst_ItemRenderer)
#include "tst_ItemRenderer.moc"
