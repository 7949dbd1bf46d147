/*
 * Drives a real ItemList inside a shown window and checks its rows, selection, events and
 * scrolling from outside, through the public calls and simulated mouse and touch input. Most tests
 * build a Fixture, which wires a shared list of integers, a row factory that counts what it makes,
 * and a text log of change and tap events. Window exposure is awaited before input is sent,
 * because rows are found by where they appear on screen. Small row classes report what the list
 * did to them: how often data was handed over, what was drawn, how high they want to be. Checks
 * that depend on the event loop use the QTRY macros, while plain comparisons state that the effect
 * is already there when the call returns.
 */
#include "platform/collections/ObservableList.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/skins/ListSkin.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace lumeth;

namespace {

// A row that lets the test see its pointer states and counts what the list hands it.
class Row : public ItemRenderer {
public:
    [[nodiscard]] bool down() const { return isDown(); }
    [[nodiscard]] bool hovered() const { return isHovered(); }

    // Counts calls, not changes: being handed an equal value again still adds one. This lets the
    // tests tell a row left alone from a row given the same item twice.
    void setData(const QVariant& data) override {
        ++dataSets;
        ItemRenderer::setData(data);
    }

    // Tests either set this back to 0 or note its value before the step they measure, since the
    // first fill has already counted.
    int dataSets = 0;
};

// As tall as its item says.
class TallRow : public Row {
public:
    // Item 20 with 15 extra asks for 35 pixels. The width of 50 is only a hint: the tests expect
    // rows as wide as the list.
    [[nodiscard]] QSize sizeHint() const override { return {50, data().toInt() + extra}; }

    // A changed sizeHint() is not noticed by itself. updateGeometry() is what announces it, and
    // the new layout follows through the event loop, so callers have to wait for the result.
    void grow(int by) {
        extra += by;
        updateGeometry();
    }

    // Belongs to the row widget and not to its item, so it stays with the widget whatever data it
    // is given later.
    int extra = 0;
};

// Covers an area of item x 100 square pixels, so its height follows the width it is given.
class AreaRow : public Row {
public:
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Integer division rounds down: item 3 at width 240 gives 300 / 240 = 1, and item 2 gives 0.
    // The width is the divisor and must not be 0.
    [[nodiscard]] int heightForWidth(int width) const override { return data().toInt() * 100 / width; }
    // The height of 1 differs on purpose from heightForWidth(), so a list that used the hint for
    // these rows would fail the expected heights.
    [[nodiscard]] QSize sizeHint() const override { return {50, 1}; }
};

// Replaces the background step and keeps what it last drew.
class PaintedRow : public Row {
public:
    struct Drawn {
        QSize size;
        bool selected = false;
        bool down = false;
        // Lets a test compare size and both states in one QTRY_COMPARE, so that it waits for a
        // drawing in which all three are right together.
        bool operator==(const Drawn&) const = default;
    };

    Drawn drawn;
    // Grows with each background step, which lets a test show that a row was not drawn again even
    // when the result would look the same.
    int steps = 0;

protected:
    // The inherited step still runs first; the record is taken after it, from the states the row
    // has at that moment.
    void updateDisplayList(int width, int height) override {
        Row::updateDisplayList(width, height);
        drawn = {QSize(width, height), isSelected(), isDown()};
        ++steps;
    }
};

// Counts the mouse presses that reach the object it filters.
class PressCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false lets the press go on to the filtered object, so counting does not change
        // how the event travels.
        return false;
    }

    int presses = 0;
};

using IntList = ObservableList<int>;

// Values equal their indices: range(5) is 0, 1, 2, 3, 4. Several tests rely on this when they
// compare a row's data with its index. A count of 0 gives an empty list.
QList<int> range(int count) {
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

// A shown window holding one list, with a log of the list's events.
struct Fixture {
    // A row height of 0 stands for rows that take their own height; a positive one fixes the
    // height for all rows. The list is a child of the host and is deleted with it. Since items is
    // declared before host, the fixture's own hold on the data outlasts the widgets.
    explicit Fixture(const QList<int>& values, int rowHeight, QSize size = {240, 400})
        : items(std::make_shared<IntList>(values)) {
        host.resize(size);
        list = new ItemList({}, &host);
        list->setGeometry(QRect(QPoint(), size));
        list->setRowHeight(rowHeight);
        // Counts rows made through this factory only. A test that sets another factory has to
        // count for itself. The lambda keeps the fixture's address, so the fixture must stay where
        // it was built.
        list->setItemRendererFactory([this] {
            ++made;
            return new Row;
        });
        list->setDataProvider(items);
        // Logged as old index, then new index, with -1 for none: choosing row 2 when nothing was
        // selected reads "change -1 2". One shared log also records the order of change and tap.
        list->addEventListener(
            QString::fromLatin1(ListEvent::CHANGE), nullptr, QStringLiteral("log"), [this](Event& event) {
                auto& change = static_cast<ListEvent&>(event);
                log << QStringLiteral("change %1 %2").arg(change.oldIndex()).arg(change.newIndex());
            });
        list->addEventListener(QString::fromLatin1(ItemList::TAP), nullptr, QStringLiteral("log"),
                               [this](Event&) { log << QStringLiteral("tap"); });
        // Shown last, when the data, the factory and the listeners are in place. Tests still wait
        // for exposure before they send pointer input.
        host.show();
    }

    // An index without a row gives null, and the cast keeps it null, so the result can go straight
    // into tappable(). The cast is unchecked and holds because the factories used with it make Row
    // or a class derived from it.
    [[nodiscard]] Row* row(int index) const { return static_cast<Row*>(list->rendererAt(index)); }

    std::shared_ptr<IntList> items;
    QWidget host;
    ItemList* list = nullptr;
    int made = 0;
    QStringList log;
};

// The deepest shown widget under a point of the window, and the point in its coordinates, the way
// a real pointer event is routed (QTest alone would also reach hidden widgets).
QWidget* under(QWidget* window, QPoint point, QPoint* local) {
    // childAt() returns null where no child lies under the point; the window itself is then the
    // target. The returned widget is the window or one of its descendants, which mapFrom() needs.
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    *local = target->mapFrom(window, point);
    return target;
}

// Holds only for the current scroll position, so it is worked out right before use. In the usual
// fixture, row 2 of 40-pixel rows at width 240 has its centre at (119, 99).
QPoint centreOf(QWidget* window, QWidget* widget) {
    return widget->mapTo(window, widget->rect().center());
}

// Press and release both go to the widget found before the press, even if the press makes the list
// move or replace rows.
void tapAt(QWidget* window, QPoint point) {
    QPoint local;
    QWidget* target = under(window, point, &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

// A row that can be tapped: it exists and a part of it is on screen.
bool tappable(QWidget* row) {
    // isVisible() stays true for a row scrolled out of the viewport; only the empty visible region
    // reveals that. The null check comes first, so a missing row simply counts as not tappable.
    return row && row->isVisible() && !row->visibleRegion().isEmpty();
}

// Keeps the order in which the list returns its rows, so that a test can also check which row
// comes first.
QList<int> shownIndices(const ItemList& list) {
    QList<int> indices;
    for (ItemRenderer* row : list.renderers())
        indices << row->itemIndex();
    return indices;
}

// Each row shows its own item: the data, index and label of the item at its index.
bool rowsMatchItems(const ItemList& list, const IntList& items) {
    for (ItemRenderer* row : list.renderers()) {
        // The range is tested before items.at(), so a row with a stale index fails the check and
        // is not used to read past the end. The label must be the plain number, so this fits only
        // lists without a label function.
        const int index = row->itemIndex();
        if (index < 0 || index >= items.size() || row->data() != QVariant(items.at(index)) ||
            row->label() != QString::number(items.at(index))) {
            // The caller's QVERIFY would only report false; this names the row that did not match.
            qWarning() << "row" << index << "shows" << row->data() << row->label();
            return false;
        }
    }
    // A list without rows also passes, which is why many callers check the number of rows as well.
    return true;
}

bool rowsMatchSelection(const ItemList& list) {
    const QList<int> selected = list.selectedIndices();
    for (ItemRenderer* row : list.renderers()) {
        // Tests both directions: a selected index whose row looks plain fails, and so does a row
        // that still looks selected after its index left the selection. Only indices that have a
        // row are covered.
        if (row->isSelected() != selected.contains(row->itemIndex()))
            return false;
    }
    return true;
}

// Presses the shown widget under a point of the window, and returns it.
QWidget* pressAt(QWidget* window, QPoint point) {
    // The widget is returned because Qt sends later moves and the release to the widget that took
    // the press. QTest does not route them, so the caller passes this target on.
    QPoint local;
    QWidget* target = under(window, point, &local);
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    return target;
}

// Drags the pressed target to a point of the window in steps, and holds there until the list has
// followed.
void dragTo(QWidget* target, QWidget* window, QPoint from, QPoint to, ItemList* list) {
    // Taken before the first move, so that the wait at the end recognises any scrolling the drag
    // causes.
    const int startPosition = list->scrollPosition();
    const int steps = 10;
    for (int step = 1; step <= steps; ++step) {
        // From y 260 to y 60 in ten steps gives 240, 220 and so on down to 60, one move after
        // every 16 milliseconds.
        const QPoint at = from + (to - from) * step / steps;
        // Mapped anew for each step, because the target row moves with the content once the list
        // scrolls. A local point worked out once would drift away from the finger's place in the
        // window.
        QTest::mouseMove(target, target->mapFrom(window, at), 16);
    }
    // Runs the event loop until the position differs, since the scroller may follow the pointer
    // later than the move itself.
    QTRY_VERIFY(list->scrollPosition() != startPosition);
}

// Lets go of the dragged target: with a flick, or after standing still, so that the list stops.
void letGo(QWidget* target, QWidget* window, QPoint at, bool flick) {
    if (!flick)
        QTest::mouseMove(target, target->mapFrom(window, at), 400);
    // QTest waits before it sends an event, so without a flick the extra move comes 400
    // milliseconds after the last one at the same place, and the release that follows carries no
    // speed. With a flick the release comes straight after the drag.
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

enum class ChangeKind { Insert, Remove, Refresh };

// Insert reads at and value, Remove reads only at, and Refresh reads only refreshedItems. The
// tables fill the unused fields with 0 or an empty list.
struct DataChange {
    ChangeKind kind = ChangeKind::Insert;
    int at = 0;
    int value = 0;
    QList<int> refreshedItems;
};

void apply(IntList& items, const DataChange& change) {
    switch (change.kind) {
    case ChangeKind::Insert:
        items.insert(change.at, change.value);
        break;
    case ChangeKind::Remove:
        items.removeAt(change.at);
        break;
    case ChangeKind::Refresh: {
        // Everything replaced first; the list hears of it once, at the end.
        {
            // Lives in its own block so that signals are back on before refresh() is called. In
            // the same scope as refresh() it would silence that signal too, and the list would
            // keep showing the old items.
            const QSignalBlocker quiet(&items);
            while (!items.isEmpty())
                items.removeAt(0);
            for (int value : change.refreshedItems)
                items.append(value);
        }
        items.refresh();
        break;
    }
    }
}

} // namespace

// Needed to hold a DataChange in a test table column. The macro has to stand at global scope,
// hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(DataChange)

class tst_ItemList : public QObject {
    Q_OBJECT

private slots:
    void rowsShowTheirItems();
    void fixedHeightMakesAScreenfulAndRecycles();
    void scrollingMakesNoRows();
    void newDataListStartsAtTheTopWithTheSameRows();
    void newDataListHandsEachRowItsItemOnce();
    // QTest does not run a slot ending in _data as a test; it fills the table for the slot of the
    // same name, which then runs once for each table row.
    void ownHeights_data();
    void ownHeights();
    void rowThatGrowsMovesTheRowsBelow();
    void settingTheFactoryAgainRemakesEveryRow();
    void dataChangesKeepTheSelection_data();
    void dataChangesKeepTheSelection();
    void dataChangeTouchesOnlyTheRowsItMoves();
    void taps_data();
    void taps();
    void tapsOneAfterAnother();
    void codeSelectionRaisesNothing();
    void pressShowsDownAndPointerShowsHover();
    void pressOnARowThatGoesIsNoTap();
    void dragScrollsAndIsNotATap();
    void flickGoesOnAndAPressStopsIt();
    void touchTapsAndDrags();
    void listenersMayRemakeTheRows();
    void scrollPosition();
    void scrollingDisabledTakesTheHeightOfItsRows_data();
    void scrollingDisabledTakesTheHeightOfItsRows();
    void listInsideAScrollingColumn();
    void pointerGoesOnPastAListThatDoesNotScroll_data();
    void pointerGoesOnPastAListThatDoesNotScroll();
    void caretShowsWhileTheListHasTheFocus();
    void newSkinKeepsTheRows();
    void replacedBackgroundStepDrawsTheRowStates();
};

// Values differ from their indices here, so a lookup that mixed the two up would show: item 9 is
// at index 2, and 4 is not in the list.
void tst_ItemList::rowsShowTheirItems() {
    Fixture f({7, 8, 9}, 50);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QCOMPARE(f.list->count(), 3);
    QCOMPARE(f.list->itemAt(1), QVariant(8));
    QCOMPARE(f.list->indexOfItem(QVariant(9)), 2);
    QCOMPARE(f.list->indexOfItem(QVariant(4)), -1);
    QCOMPARE(shownIndices(*f.list), QList<int>({0, 1, 2}));
    QVERIFY(rowsMatchItems(*f.list, *f.items));
    for (ItemRenderer* row : f.list->renderers()) {
        QCOMPARE(row->parentWidget(), f.list->dataGroup());
        QCOMPARE(row->owner(), f.list);
        // Positions are relative to the data group, so row 2 starts at y 100 whatever the scroll
        // position.
        QCOMPARE(row->geometry(), QRect(0, row->itemIndex() * 50, f.list->dataGroup()->width(), 50));
        QVERIFY(tappable(row));
    }
    QCOMPARE(f.list->dataGroup()->width(), 240);

    // Set when the rows already exist: row 2 has to take the new label at once, without new data.
    // The next check asks for the label of 3, which is not in the list at all.
    f.list->setLabelFunction([](const QVariant& item) { return QStringLiteral("n%1").arg(item.toInt()); });
    QCOMPARE(f.row(2)->label(), QStringLiteral("n9"));
    QCOMPARE(f.list->itemToLabel(QVariant(3)), QStringLiteral("n3"));
}

void tst_ItemList::fixedHeightMakesAScreenfulAndRecycles() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // 400 pixels of 40-pixel rows: ten in view, one more for the row cut at each edge.
    QVERIFY2(f.made <= 11, qPrintable(QString::number(f.made)));
    // Equal counts mean that no row was made and then left unused.
    QCOMPARE(f.list->renderers().size(), f.made);
    QCOMPARE(f.list->rendererAt(0)->itemIndex(), 0);
    QVERIFY(!f.list->rendererAt(50));
    QCOMPARE(f.list->maxScrollPosition(), 200 * 40 - 400);

    // The widget is remembered, not the index, to prove later that the same object was moved to
    // another item.
    Row* top = f.row(0);
    // Position 4020 cuts row 100 in half at the top. The last pixel in view is 4419, and 4419 / 40
    // = 110, so indices 100 to 110 need a row: eleven, the most that this view can show.
    f.list->setScrollPosition(4000 + 20);
    QCOMPARE(f.list->scrollPosition(), 4020);
    QVERIFY(!f.list->rendererAt(0));
    // Every index in view has its row, shown where the index lies.
    for (int index = 100; index <= (4020 + 399) / 40; ++index) {
        Row* row = f.row(index);
        QVERIFY2(tappable(row), qPrintable(QString::number(index)));
        QCOMPARE(row->y(), index * 40);
    }
    QVERIFY(rowsMatchItems(*f.list, *f.items));
    // The first row now shows another item.
    QVERIFY(f.list->renderers().contains(top));
    QVERIFY(top->itemIndex() >= 100);
    // Works because range() makes each value equal to its index.
    QCOMPARE(top->data(), QVariant(top->itemIndex()));
}

void tst_ItemList::scrollingMakesNoRows() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const int made = f.made;
    // A step of 37 does not line up with rows of 40, so the view's edges cut the rows at many
    // different offsets. At position 37, pixels 37 to 436 are in view and rows 0 and 10 are the
    // outer ones.
    for (int position = 0; position <= f.list->maxScrollPosition(); position += 37) {
        f.list->setScrollPosition(position);
        const int first = position / 40;
        QVERIFY(f.list->rendererAt(first));
        QVERIFY(f.list->rendererAt(std::min(199, (position + 399) / 40)));
    }
    // The largest step reached is 7585 while the end is at 7600, so the last position is visited
    // on its own, followed by the longest jump back.
    f.list->setScrollPosition(f.list->maxScrollPosition());
    QVERIFY(tappable(f.row(199)));
    f.list->setScrollPosition(0);
    QVERIFY(tappable(f.row(0)));
    QCOMPARE(f.made, made);
    QVERIFY(rowsMatchItems(*f.list, *f.items));
}

void tst_ItemList::newDataListStartsAtTheTopWithTheSameRows() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // Scrolled away first, since otherwise a return to the top could not be told from never having
    // moved.
    f.list->setScrollPosition(4000);
    const int made = f.made;
    auto others = std::make_shared<IntList>(range(150));
    f.list->setDataProvider(others);
    QCOMPARE(f.list->scrollPosition(), 0);
    QCOMPARE(f.made, made);
    QCOMPARE(shownIndices(*f.list).first(), 0);
    QVERIFY(tappable(f.row(0)));
    QVERIFY(rowsMatchItems(*f.list, *others));
    // Every row on screen is one that the list knows.
    int shown = 0;
    // findChildren() also finds hidden rows kept for reuse, so only those not hidden are counted.
    // A row left on screen that the list no longer tracks would make this number too large.
    for (ItemRenderer* row : f.list->dataGroup()->findChildren<ItemRenderer*>())
        shown += row->isHidden() ? 0 : 1;
    QCOMPARE(shown, f.list->renderers().size());

    // The type is written out because it cannot be deduced from nullptr. No provider means a count
    // of 0 and no rows.
    f.list->setDataProvider<int>(nullptr);
    QCOMPARE(f.list->count(), 0);
    QVERIFY(f.list->renderers().isEmpty());
}

void tst_ItemList::newDataListHandsEachRowItsItemOnce() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.list->setScrollPosition(4000);
    // Notes the count for each widget, because recycling has already given the rows different
    // totals.
    QHash<ItemRenderer*, int> handed;
    for (ItemRenderer* row : f.list->renderers())
        handed.insert(row, static_cast<Row*>(row)->dataSets);
    // Not first the old items at the top, then the new ones.
    f.list->setDataProvider(std::make_shared<IntList>(range(150)));
    // A row that was not in the notes counts from 0, since value() returns 0 for an unknown key.
    for (ItemRenderer* row : f.list->renderers())
        QCOMPARE(static_cast<Row*>(row)->dataSets, handed.value(row) + 1);
}

// The heights for area rows come from item x 100 / width: at 200 pixels the items 20, 50 and 30
// give 10, 25 and 15. At 100 pixels the height equals the item.
void tst_ItemList::ownHeights_data() {
    QTest::addColumn<bool>("heightForWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("heights");
    // Items 20, 50 and 30.
    QTest::newRow("size hint") << false << 240 << QList<int>{20, 50, 30};
    QTest::newRow("height for width, wide") << true << 200 << QList<int>{10, 25, 15};
    QTest::newRow("height for width, narrow") << true << 100 << QList<int>{20, 50, 30};
}

void tst_ItemList::ownHeights() {
    QFETCH(bool, heightForWidth);
    QFETCH(int, width);
    QFETCH(QList<int>, heights);
    Fixture f({20, 50, 30}, 0, {width, 400});
    // The return type is spelled out because the two branches return different pointer types.
    f.list->setItemRendererFactory([heightForWidth]() -> ItemRenderer* {
        if (heightForWidth)
            return new AreaRow;
        return new TallRow;
    });
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QCOMPARE(f.list->renderers().size(), 3);
    int y = 0;
    for (int index = 0; index < 3; ++index) {
        // Each row starts where the heights before it end: with the size hints, at 0, 20 and 70.
        QCOMPARE(f.row(index)->geometry(), QRect(0, y, width, heights[index]));
        y += heights[index];
    }
    // The full height of the rows, 100 for the size hints. It is below the view's 400 pixels, so
    // there is nothing to scroll.
    QCOMPARE(f.list->heightForWidth(width), y);
    QCOMPARE(f.list->maxScrollPosition(), 0);
    // A tap is placed by the rows' own heights.
    tapAt(&f.host, QPoint(5, heights[0] + heights[1] - 1));
    // With the size hints the tap was at y 69, the last pixel of row 1, which covers 20 to 69. One
    // pixel lower would have hit row 2.
    QCOMPARE(f.list->selectedIndex(), 1);
}

void tst_ItemList::rowThatGrowsMovesTheRowsBelow() {
    Fixture f({20, 20, 20}, 0);
    f.list->setItemRendererFactory([] { return new TallRow; });
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QCOMPARE(f.row(2)->y(), 40);
    static_cast<TallRow*>(f.list->rendererAt(0))->grow(15);
    // Only this check waits. Once row 0 has its new height, the rows below must have moved in the
    // same pass: 20 + 15 = 35, then 35 + 20 = 55.
    QTRY_COMPARE(f.row(0)->height(), 35);
    QCOMPARE(f.row(1)->y(), 35);
    QCOMPARE(f.row(2)->y(), 55);
}

void tst_ItemList::settingTheFactoryAgainRemakesEveryRow() {
    Fixture f(range(5), 0);
    f.list->setItemRendererFactory([] { return new TallRow; });
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.list->setSelectedIndex(3);
    // A QPointer turns null when its object is deleted, so it can show that the old rows are
    // really gone and not just hidden.
    QList<QPointer<ItemRenderer>> old;
    for (ItemRenderer* row : f.list->renderers())
        old << row;
    QCOMPARE(old.size(), 5);

    int made = 0;
    f.list->setItemRendererFactory([&made] {
        ++made;
        return new AreaRow;
    });
    // The new rows are made during the call, one for each item, including those whose area at this
    // width rounds to a height of 0.
    QCOMPARE(made, 5);
    // Delivers the pending deferred deletions now. They normally wait for the event loop, which
    // has not run since the factory was set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<ItemRenderer>& row : old)
        QVERIFY(!row);
    for (ItemRenderer* row : f.list->renderers())
        QVERIFY(dynamic_cast<AreaRow*>(row));
    QVERIFY(rowsMatchItems(*f.list, *f.items));
    // Only the widgets are replaced: the selection belongs to the list and must show again on the
    // new row 3.
    QCOMPARE(f.list->selectedIndex(), 3);
    QVERIFY(f.row(3)->isSelected());
}

void tst_ItemList::dataChangesKeepTheSelection_data() {
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<DataChange>("change");
    QTest::addColumn<QList<int>>("selectedAfter");

    // Items start at 10, so a value can never pass for an index in these rows.
    const QList<int> five{10, 11, 12, 13, 14};
    QTest::newRow("insert before the selection")
        << five << false << QList<int>{2} << DataChange{ChangeKind::Insert, 0, 99, {}} << QList<int>{3};
    // Inserting at the selected index pushes the selected item 12 down to 3; the new item does not
    // take over the selection.
    QTest::newRow("insert at the selection")
        << five << false << QList<int>{2} << DataChange{ChangeKind::Insert, 2, 99, {}} << QList<int>{3};
    QTest::newRow("insert after the selection")
        << five << false << QList<int>{2} << DataChange{ChangeKind::Insert, 3, 99, {}} << QList<int>{2};
    // An insert at 1 leaves index 0 alone and shifts 2 to 3 and 4 to 5.
    QTest::newRow("insert among several") << five << true << QList<int>{0, 2, 4}
                                          << DataChange{ChangeKind::Insert, 1, 99, {}} << QList<int>{0, 3, 5};
    QTest::newRow("remove before the selection")
        << five << false << QList<int>{2} << DataChange{ChangeKind::Remove, 0, 0, {}} << QList<int>{1};
    QTest::newRow("remove the selected item")
        << five << false << QList<int>{2} << DataChange{ChangeKind::Remove, 2, 0, {}} << QList<int>{};
    // Index 2 drops out with its item, 1 stays, and 4 moves up to 3.
    QTest::newRow("remove one of several") << five << true << QList<int>{1, 2, 4}
                                           << DataChange{ChangeKind::Remove, 2, 0, {}} << QList<int>{1, 3};
    QTest::newRow("remove the last item")
        << five << false << QList<int>{4} << DataChange{ChangeKind::Remove, 4, 0, {}} << QList<int>{};
    // A refresh gives no positions, so the selection is followed by item: 11 and 13 were selected,
    // and in the new order 13 is at 0 and 11 at 2.
    QTest::newRow("refresh, items moved")
        << five << true << QList<int>{1, 3} << DataChange{ChangeKind::Refresh, 0, 0, {13, 12, 11, 10}}
        << QList<int>{0, 2};
    QTest::newRow("refresh, selected item gone")
        << five << false << QList<int>{4} << DataChange{ChangeKind::Refresh, 0, 0, {10, 11}} << QList<int>{};
    QTest::newRow("refresh, all gone")
        << five << false << QList<int>{0} << DataChange{ChangeKind::Refresh, 0, 0, {}} << QList<int>{};
}

void tst_ItemList::dataChangesKeepTheSelection() {
    QFETCH(QList<int>, items);
    QFETCH(bool, multiple);
    QFETCH(QList<int>, selected);
    QFETCH(DataChange, change);
    QFETCH(QList<int>, selectedAfter);

    // Runs each change for rows of their own height and for fixed rows, since the result for the
    // selection has to be the same in both.
    for (int rowHeight : {0, 40}) {
        Fixture f(items, rowHeight);
        if (rowHeight == 0)
            f.list->setItemRendererFactory([] { return new TallRow; });
        // Must come before the selection is set: a list that allows one selection would keep just
        // one of several indices.
        f.list->setAllowMultipleSelection(multiple);
        f.list->setSelectedIndices(selected);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));

        apply(*f.items, change);

        QCOMPARE(f.list->selectedIndices(), selectedAfter);
        QCOMPARE(f.list->count(), f.items->size());
        // Holds because each of these lists fits in 400 pixels: at most six rows of 40, or 10 + 11
        // + 12 + 13 + 14 + 99 = 159 for rows of their own height.
        QCOMPARE(f.list->renderers().size(), f.items->size());
        QVERIFY(rowsMatchItems(*f.list, *f.items));
        QVERIFY(rowsMatchSelection(*f.list));
        // Changes made to the data may move or clear the selection, but they raise neither a
        // change nor a tap.
        QVERIFY(f.log.isEmpty());
        if (rowHeight == 0) {
            int y = 0;
            // Rows must lie against each other without gap or overlap after the change, in the
            // order the list returns them.
            for (ItemRenderer* row : f.list->renderers()) {
                QCOMPARE(row->y(), y);
                y += row->height();
            }
        }
    }
}

void tst_ItemList::dataChangeTouchesOnlyTheRowsItMoves() {
    {
        Fixture f(range(200), 40);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        const int made = f.made;
        QList<Row*> before;
        for (int index = 0; index < 3; ++index) {
            before << f.row(index);
            before.last()->dataSets = 0;
        }
        // Inserted in the middle of the view. A screenful is already there, so a row for the new
        // item comes from recycling, and the rows above it must be neither swapped nor handed
        // data.
        f.items->insert(3, 1000);
        QCOMPARE(f.made, made);
        for (int index = 0; index < 3; ++index) {
            QCOMPARE(f.row(index), before[index]);
            QCOMPARE(before[index]->dataSets, 0);
        }
        QCOMPARE(f.row(3)->data(), QVariant(1000));
        QVERIFY(rowsMatchItems(*f.list, *f.items));

        // A refresh hands every row its item again, to be read anew, and makes no row.
        for (ItemRenderer* row : f.list->renderers())
            static_cast<Row*>(row)->dataSets = 0;
        f.items->refresh();
        QCOMPARE(f.made, made);
        for (ItemRenderer* row : f.list->renderers())
            QCOMPARE(static_cast<Row*>(row)->dataSets, 1);
    }
    {
        // With rows of their own height all five items have a row and none is spare, so the insert
        // makes exactly one. The rows below keep their widget and data and only take a new index.
        Fixture f(range(5), 0);
        f.list->setItemRendererFactory([&f] {
            ++f.made;
            return new TallRow;
        });
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QList<Row*> before;
        for (ItemRenderer* row : f.list->renderers()) {
            before << static_cast<Row*>(row);
            before.last()->dataSets = 0;
        }
        // Cleared after the setup, which has already made rows through both factories.
        f.made = 0;
        f.items->insert(2, 30);
        QCOMPARE(f.made, 1);
        QCOMPARE(f.row(0), before[0]);
        // The widget that showed index 2 is found again at index 3, the same object with a new
        // place.
        QCOMPARE(f.row(3), before[2]);
        QCOMPARE(f.row(3)->itemIndex(), 3);
        for (Row* row : before)
            QCOMPARE(row->dataSets, 0);
        // The new item is 30, and a TallRow is as high as its item.
        QCOMPARE(f.row(3)->y(), f.row(2)->y() + 30);
        QVERIFY(rowsMatchItems(*f.list, *f.items));
    }
}

void tst_ItemList::taps_data() {
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("tapped"); // -1: below the last row
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<QStringList>("events");

    // The change comes before the tap, and a tap on a row already selected raises only the tap.
    QTest::newRow("single, first selection")
        << false << true << QList<int>{} << 2 << QList<int>{2} << QStringList{"change -1 2", "tap"};
    QTest::newRow("single, another row")
        << false << true << QList<int>{1} << 3 << QList<int>{3} << QStringList{"change 1 3", "tap"};
    QTest::newRow("single, the selected row")
        << false << true << QList<int>{1} << 1 << QList<int>{1} << QStringList{"tap"};
    // The new index is the row just tapped and the old one is the selection before it, here 3,
    // even though both rows end up selected.
    QTest::newRow("multiple, adds") << true << true << QList<int>{3} << 1 << QList<int>{1, 3}
                                    << QStringList{"change 3 1", "tap"};
    // Taking a row out reports -1 as the new index although row 1 is still selected. The old index
    // is 1, the lowest of the selection before the tap, not the tapped row 3.
    QTest::newRow("multiple, takes out")
        << true << true << QList<int>{1, 3} << 3 << QList<int>{1} << QStringList{"change 1 -1", "tap"};
    QTest::newRow("multiple, the last one out")
        << true << true << QList<int>{2} << 2 << QList<int>{} << QStringList{"change 2 -1", "tap"};
    // A tap on the empty area below the rows raises a tap but leaves the selection as it was.
    QTest::newRow("outside the rows")
        << false << true << QList<int>{1} << -1 << QList<int>{1} << QStringList{"tap"};
    QTest::newRow("outside the rows, multiple")
        << true << true << QList<int>{1, 2} << -1 << QList<int>{1, 2} << QStringList{"tap"};
    QTest::newRow("disabled") << false << false << QList<int>{1} << 2 << QList<int>{1} << QStringList{};
    QTest::newRow("disabled, outside the rows")
        << false << false << QList<int>{} << -1 << QList<int>{} << QStringList{};
}

void tst_ItemList::taps() {
    QFETCH(bool, multiple);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, selected);
    QFETCH(int, tapped);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(QStringList, events);

    // Taps must give the same selection and the same events whether or not the list handles
    // scrolling itself.
    for (bool scrolling : {true, false}) {
        Fixture f(range(5), 40);
        f.list->setScrollingEnabled(scrolling);
        f.list->setAllowMultipleSelection(multiple);
        f.list->setSelectedIndices(selected);
        f.list->setEnabled(enabled);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        if (tapped >= 0) {
            QVERIFY(tappable(f.row(tapped)));
            tapAt(&f.host, centreOf(&f.host, f.row(tapped)));
        } else {
            // y 230 is 30 pixels below the fifth row, which ends at 200, and still inside the
            // list's 400 pixels.
            tapAt(&f.host, QPoint(120, 5 * 40 + 30));
        }
        QCOMPARE(f.list->selectedIndices(), selectedAfter);
        QVERIFY(rowsMatchSelection(*f.list));
        QCOMPARE(f.log, events);
    }
}

void tst_ItemList::tapsOneAfterAnother() {
    Fixture f(range(5), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    for (int index : {4, 0, 0, 2})
        tapAt(&f.host, centreOf(&f.host, f.row(index)));
    // The second tap on row 0 adds only "tap", and each change starts from the index the last one
    // ended with.
    QCOMPARE(f.log, QStringList({"change -1 4", "tap", "change 4 0", "tap", "tap", "change 0 2", "tap"}));
    QCOMPARE(f.list->selectedItem(), QVariant(2));
}

void tst_ItemList::codeSelectionRaisesNothing() {
    Fixture f({10, 11, 12, 13}, 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.list->setSelectedIndex(2);
    QCOMPARE(f.list->selectedItem(), QVariant(12));
    QVERIFY(f.row(2)->isSelected());
    f.list->setSelectedItem(QVariant(11));
    QCOMPARE(f.list->selectedIndex(), 1);
    QVERIFY(!f.row(2)->isSelected());
    // An item that is not in the list clears the selection instead of keeping the old one. An
    // index past the end also gives -1.
    f.list->setSelectedItem(QVariant(99));
    QCOMPARE(f.list->selectedIndex(), -1);
    f.list->setSelectedIndex(7);
    QCOMPARE(f.list->selectedIndex(), -1);
    // One selection at most without multiple selection.
    f.list->setSelectedIndices({3, 1});
    QCOMPARE(f.list->selectedIndices(), QList<int>{3});

    f.list->setAllowMultipleSelection(true);
    // The unknown 99 is skipped, and the result is sorted by index, not by the order given: 13 and
    // 10 become 0 and 3.
    f.list->setSelectedItems({QVariant(13), QVariant(99), QVariant(10)});
    QCOMPARE(f.list->selectedIndices(), QList<int>({0, 3}));
    QCOMPARE(f.list->selectedItems(), QList<QVariant>({QVariant(10), QVariant(13)}));
    QCOMPARE(f.list->selectedIndex(), 0);
    QVERIFY(rowsMatchSelection(*f.list));
    // Going back to a single selection keeps the lowest index and takes the mark off the other
    // row.
    f.list->setAllowMultipleSelection(false);
    QCOMPARE(f.list->selectedIndices(), QList<int>{0});
    QVERIFY(rowsMatchSelection(*f.list));

    // A new data list starts with nothing selected.
    f.list->setDataProvider(std::make_shared<IntList>(QList<int>{1, 2}));
    QCOMPARE(f.list->selectedIndex(), -1);
    // Covers the whole test: none of the selections made by code above has raised an event.
    QVERIFY(f.log.isEmpty());
}

void tst_ItemList::pressShowsDownAndPointerShowsHover() {
    Fixture f(range(5), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    Row* row = f.row(1);
    QVERIFY(tappable(row));
    // Press and release are sent separately so that the state in between can be read. The
    // selection is checked after the release.
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(row->down());
    QVERIFY(!f.row(0)->down());
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!row->down());
    QCOMPARE(f.list->selectedIndex(), 1);

    // Sent straight to the row, so the check does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(row, &enter);
    QVERIFY(row->hovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(row, &leave);
    QVERIFY(!row->hovered());
}

void tst_ItemList::pressOnARowThatGoesIsNoTap() {
    Fixture f(range(20), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // Guarded because the list may delete this row during the test.
    QPointer<Row> pressed = f.row(9);
    QVERIFY(tappable(pressed));
    QWidget* viewport = f.list->scroller()->viewport();
    // Worked out while the row still exists. Row 9 starts at 360, so the point is (10, 370) in the
    // viewport.
    const QPoint at = pressed->mapTo(viewport, QPoint(10, 10));
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(pressed->down());
    // The list shrinks under the finger: the pressed row leaves the view and goes.
    f.list->resize(240, 200);
    QTRY_VERIFY(!f.list->rendererAt(9));
    // Goes to the viewport, since the pressed row may no longer exist to receive it.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.list->selectedIndex(), -1);
}

void tst_ItemList::dragScrollsAndIsNotATap() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const int made = f.made;
    Row* pressed = f.row(6);
    // y 260 lies in row 6, which covers 240 to 279.
    QWidget* target = pressAt(&f.host, QPoint(120, 260));
    QCOMPARE(target, pressed);
    QVERIFY(pressed->down());
    dragTo(target, &f.host, QPoint(120, 260), QPoint(120, 60), f.list);
    QVERIFY(f.list->renderers().contains(pressed));
    // The row loses its pressed look while the button is still held, as soon as the press has
    // become a drag.
    QVERIFY(!pressed->down());
    letGo(target, &f.host, QPoint(120, 60), false);
    // Compared with 100 and not with the full 200 pixels of the drag, since QScroller starts to
    // follow only after a certain distance.
    QVERIFY2(f.list->scrollPosition() > 100, qPrintable(QString::number(f.list->scrollPosition())));
    QCOMPARE(QScroller::scroller(f.list->scroller()->viewport())->state(), QScroller::Inactive);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.list->selectedIndex(), -1);
    QCOMPARE(f.made, made);
    QVERIFY(rowsMatchItems(*f.list, *f.items));

    // A short press after it is a tap again.
    const int under = (f.list->scrollPosition() + 200) / 40;
    tapAt(&f.host, QPoint(120, 200));
    QCOMPARE(f.log, QStringList({QStringLiteral("change -1 %1").arg(under), QStringLiteral("tap")}));
}

void tst_ItemList::flickGoesOnAndAPressStopsIt() {
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QScroller* scroller = QScroller::scroller(f.list->scroller()->viewport());
    QWidget* target = pressAt(&f.host, QPoint(120, 360));
    dragTo(target, &f.host, QPoint(120, 360), QPoint(120, 160), f.list);
    letGo(target, &f.host, QPoint(120, 160), true);
    QCOMPARE(scroller->state(), QScroller::Scrolling);
    const int released = f.list->scrollPosition();
    // Asks for more than one row of movement after the release, so it is the fling that moves the
    // list and not a late step of the drag.
    QTRY_VERIFY(f.list->scrollPosition() > released + 40);
    // The next drag has to start from a list at rest, because a press on a moving one only stops
    // it.
    scroller->stop();

    // A press on the moving list stops it and selects nothing.
    target = pressAt(&f.host, QPoint(120, 360));
    dragTo(target, &f.host, QPoint(120, 360), QPoint(120, 160), f.list);
    letGo(target, &f.host, QPoint(120, 160), true);
    // Makes sure the list is still moving, as the tap below would otherwise be an ordinary one.
    QCOMPARE(scroller->state(), QScroller::Scrolling);
    tapAt(&f.host, QPoint(120, 200));
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.list->selectedIndex(), -1);
    QTRY_COMPARE(scroller->state(), QScroller::Inactive);
    QVERIFY(rowsMatchItems(*f.list, *f.items));
}

void tst_ItemList::touchTapsAndDrags() {
    // Qt leaves a test's touch device to the test.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    // The unique_ptr keeps ownership. It is declared before the fixture, so the device outlives
    // the window that receives its events.
    QPointingDevice* finger = device.get();
    Fixture f(range(200), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const QPoint onRow2 = centreOf(&f.host, f.row(2));
    // Each statement is one touch event: the sequence sends itself when the temporary object is
    // destroyed at the semicolon. Points are given in the window's coordinates, and Qt finds the
    // row.
    QTest::touchEvent(&f.host, finger).press(0, onRow2, &f.host);
    QVERIFY(f.row(2)->down());
    QTest::touchEvent(&f.host, finger).release(0, onRow2, &f.host);
    QCOMPARE(f.log, QStringList({"change -1 2", "tap"}));

    f.log.clear();
    QTest::touchEvent(&f.host, finger).press(0, QPoint(120, 300), &f.host);
    // Ten moves of 20 pixels, from 280 down to 100.
    for (int y = 280; y >= 100; y -= 20)
        QTest::touchEvent(&f.host, finger).move(0, QPoint(120, y), &f.host);
    QTRY_VERIFY(f.list->scrollPosition() > 0);
    QTest::touchEvent(&f.host, finger).release(0, QPoint(120, 100), &f.host);
    QVERIFY(f.log.isEmpty());
    // Still the row from the first tap: the drag neither selected nor cleared anything.
    QCOMPARE(f.list->selectedIndex(), 2);
    // The release follows the moves closely and may leave a fling running, so it is ended here.
    QScroller::scroller(f.list->scroller()->viewport())->stop();
}

void tst_ItemList::listenersMayRemakeTheRows() {
    Fixture f(range(5), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    auto others = std::make_shared<IntList>(QList<int>{7, 8});
    // Runs in the middle of a tap and replaces the very row that was tapped. Its own name keeps it
    // beside the "log" listener, and the tap event must still arrive after it.
    f.list->addEventListener(QString::fromLatin1(ListEvent::CHANGE), nullptr, QStringLiteral("remake"),
                             [&](Event&) {
                                 f.list->setItemRendererFactory([] { return new Row; });
                                 f.list->setDataProvider(others);
                             });
    tapAt(&f.host, centreOf(&f.host, f.row(3)));
    QCOMPARE(f.log, QStringList({"change -1 3", "tap"}));
    // The new data list has cleared the selection that the tap had just made.
    QCOMPARE(f.list->selectedIndex(), -1);
    QCOMPARE(f.list->renderers().size(), 2);
    QVERIFY(rowsMatchItems(*f.list, *others));
    // Lets the replaced rows be deleted before the next tap, to show that the list no longer
    // depends on them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tapAt(&f.host, centreOf(&f.host, f.row(1)));
    QCOMPARE(f.log, QStringList({"change -1 3", "tap", "change -1 1", "tap"}));
}

void tst_ItemList::scrollPosition() {
    Fixture f(range(30), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QCOMPARE(f.list->scrollPosition(), 0);
    QCOMPARE(f.list->maxScrollPosition(), 30 * 40 - 400);
    // At 333 row 8, which covers 320 to 359, is partly in view, while row 7 ends at 319 and is
    // just out of it.
    f.list->setScrollPosition(333);
    QCOMPARE(f.list->scrollPosition(), 333);
    // Scrolled by drag and fling only: no scroll bar, the rows as wide as the list.
    QVERIFY(!f.list->scroller()->verticalScrollBar()->isVisible());
    QCOMPARE(f.list->scroller()->viewport()->width(), f.list->width());
    QVERIFY(tappable(f.row(8)));
    QVERIFY(!tappable(f.row(7)));
    // Positions out of range are limited to the ends: 5000 becomes 30 x 40 - 400 = 800, and -10
    // becomes 0.
    f.list->setScrollPosition(5000);
    QCOMPARE(f.list->scrollPosition(), f.list->maxScrollPosition());
    QVERIFY(tappable(f.row(29)));
    f.list->setScrollPosition(-10);
    QCOMPARE(f.list->scrollPosition(), 0);

    // Fewer items than the view holds: nothing to scroll.
    f.items->removeAt(0);
    for (int i = 0; i < 25; ++i)
        f.items->removeAt(0);
    QCOMPARE(f.list->maxScrollPosition(), 0);
    // 26 of the 30 items are gone, and the four left need only 160 of the 400 pixels.
    QCOMPARE(f.list->renderers().size(), 4);
}

void tst_ItemList::scrollingDisabledTakesTheHeightOfItsRows_data() {
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("height");
    QTest::newRow("fixed rows") << 40 << 8 * 40;
    // Items 0..7 as area rows at 240: 0, 0, 0, 1, 1, 2, 2, 2.
    QTest::newRow("rows of their own height") << 0 << 8;
}

void tst_ItemList::scrollingDisabledTakesTheHeightOfItsRows() {
    QFETCH(int, rowHeight);
    QFETCH(int, height);
    Fixture f(range(8), rowHeight, {240, 100});
    if (rowHeight == 0)
        f.list->setItemRendererFactory([] { return new AreaRow; });
    // A list that scrolls can take any height it is given, so it reports a height for its width
    // only once scrolling is off.
    QVERIFY(!f.list->hasHeightForWidth());
    f.list->setScrollingEnabled(false);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QVERIFY(f.list->hasHeightForWidth());
    QCOMPARE(f.list->heightForWidth(240), height);
    QCOMPARE(f.list->sizeHint().height(), height);
    QCOMPARE(f.list->scroller()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!f.list->scroller()->verticalScrollBar()->isVisible());
    // The host has no layout, so the list stays 100 pixels high, and with fixed rows there are 320
    // pixels that could move. Neither the list's own call nor the scroll bar's value may shift
    // them.
    f.list->setScrollPosition(30);
    QCOMPARE(f.list->scrollPosition(), 0);
    f.list->scroller()->verticalScrollBar()->setValue(30);
    QCOMPARE(f.list->scrollPosition(), 0);

    f.list->setScrollingEnabled(true);
    QVERIFY(!f.list->hasHeightForWidth());
    // Only the fixed rows, 320 pixels in all, are higher than the view. The area rows add up to 8
    // and have nothing to scroll.
    if (height > 100) {
        f.list->setScrollPosition(30);
        QCOMPARE(f.list->scrollPosition(), 30);
    }
}

void tst_ItemList::listInsideAScrollingColumn() {
    auto items = std::make_shared<IntList>(range(6));
    QScrollArea column;
    column.resize(240, 200);
    column.setWidgetResizable(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* list = new ItemList;
    // Without its own scrolling the list takes its full height in the layout, and the column
    // around it does the scrolling.
    list->setScrollingEnabled(false);
    list->setRowHeight(50);
    list->setItemRendererFactory([] { return new Row; });
    list->setDataProvider(items);
    layout->addWidget(list);
    layout->addStretch();
    column.setWidget(content);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    // The layout works through the event loop, so the height arrives later, both here and after
    // the append.
    QTRY_COMPARE(list->height(), 6 * 50);
    QCOMPARE(list->renderers().size(), 6);
    QCOMPARE(column.verticalScrollBar()->maximum(), 6 * 50 - column.viewport()->height());

    items->append(6);
    QTRY_COMPARE(list->height(), 7 * 50);
    QCOMPARE(list->renderers().size(), 7);

    // The column scrolls; the list's rows scroll with it and take taps where they are shown.
    column.verticalScrollBar()->setValue(150);
    // Row 4 covers 200 to 249, so at column position 150 it is seen at 50 to 99.
    auto* row = list->rendererAt(4);
    QVERIFY(tappable(row));
    QPoint local;
    QWidget* target = under(&column, centreOf(&column, row), &local);
    QCOMPARE(target, row);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QCOMPARE(list->selectedIndex(), 4);
    QCOMPARE(list->scrollPosition(), 0);

    // A press on the moving column stops it: the student catches the scroll, and chooses nothing.
    QScroller* columnScroller = QScroller::scroller(column.viewport());
    // Two seconds leave enough time for the click to land while the column is still moving.
    columnScroller->scrollTo(QPointF(0, 0), 2000);
    QTRY_COMPARE(columnScroller->state(), QScroller::Scrolling);
    // Looks at the positions at the time of the call, so it is called again after the column has
    // stopped. It skips row 4, which is already selected, because a click there could not show a
    // difference.
    const auto otherRow = [&] {
        for (ItemRenderer* each : list->renderers()) {
            if (each->itemIndex() != 4 && tappable(each) &&
                column.viewport()->rect().contains(each->mapTo(column.viewport(), each->rect().center())))
                return each;
        }
        // Cast so that both returns of the lambda have the same type.
        return static_cast<ItemRenderer*>(nullptr);
    };
    ItemRenderer* moving = otherRow();
    QVERIFY(moving);
    target = under(&column, centreOf(&column, moving), &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QCOMPARE(list->selectedIndex(), 4);
    columnScroller->stop();
    ItemRenderer* still = otherRow();
    QVERIFY(still);
    target = under(&column, centreOf(&column, still), &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QCOMPARE(list->selectedIndex(), still->itemIndex());
}

void tst_ItemList::pointerGoesOnPastAListThatDoesNotScroll_data() {
    QTest::addColumn<bool>("scrolling");
    QTest::addColumn<int>("pressesAround");
    QTest::newRow("list that scrolls") << true << 0;
    QTest::newRow("list that does not scroll") << false << 1;
}

// What is around a list that does not scroll (a scrolling column) sees the pointer too.
void tst_ItemList::pointerGoesOnPastAListThatDoesNotScroll() {
    QFETCH(bool, scrolling);
    QFETCH(int, pressesAround);
    Fixture f(range(5), 40);
    f.list->setScrollingEnabled(scrolling);
    // Sits on the host, the list's parent. Qt passes a mouse press on to the parent when a widget
    // ignores it, so a count of 1 means that the list let it through, and 0 that it kept it.
    PressCounter around;
    f.host.installEventFilter(&around);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    tapAt(&f.host, centreOf(&f.host, f.row(2)));
    QCOMPARE(f.log, QStringList({"change -1 2", "tap"}));
    QCOMPARE(around.presses, pressesAround);
}

void tst_ItemList::caretShowsWhileTheListHasTheFocus() {
    Fixture f(range(5), 40);
    // Keyboard focus needs an active window; exposure alone is not enough.
    f.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    // A tap does not give a list the focus.
    tapAt(&f.host, centreOf(&f.host, f.row(2)));
    QVERIFY(!f.list->hasFocus());
    QVERIFY(!f.row(2)->showsCaret());
    f.list->setFocusPolicy(Qt::TabFocus);
    f.list->setFocus();
    QTRY_VERIFY(f.list->hasFocus());
    // The caret belongs to the selected row, not to every row of a focused list, and moves along
    // when the selection changes.
    QVERIFY(f.row(2)->showsCaret());
    QVERIFY(!f.row(1)->showsCaret());
    f.list->setSelectedIndex(4);
    QVERIFY(f.row(4)->showsCaret());
    QVERIFY(!f.row(2)->showsCaret());
    f.list->clearFocus();
    QTRY_VERIFY(!f.list->hasFocus());
    QVERIFY(!f.row(4)->showsCaret());
}

void tst_ItemList::newSkinKeepsTheRows() {
    Fixture f(range(5), 40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.list->setSelectedIndex(1);
    // Compared as pointers in order, so the new skin must keep the same widgets and not make equal
    // ones.
    const QList<ItemRenderer*> rows = f.list->renderers();
    f.list->setSkin(new ListSkin);
    QCOMPARE(f.list->renderers(), rows);
    for (ItemRenderer* row : rows)
        QCOMPARE(row->parentWidget(), f.list->dataGroup());
    QVERIFY(tappable(f.row(3)));
    tapAt(&f.host, centreOf(&f.host, f.row(3)));
    QCOMPARE(f.log, QStringList({"change 1 3", "tap"}));
}

void tst_ItemList::replacedBackgroundStepDrawsTheRowStates() {
    Fixture f(range(200), 40);
    f.list->setItemRendererFactory([] { return new PaintedRow; });
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // The unchecked cast holds because the factory set above makes nothing but PaintedRow.
    auto painted = [&f](int index) { return static_cast<PaintedRow*>(f.list->rendererAt(index)); };
    const QSize rowSize(f.list->dataGroup()->width(), 40);
    using Drawn = PaintedRow::Drawn;
    // Drawing comes after layout through the event loop, so each row is awaited until it has its
    // full size and plain state.
    for (ItemRenderer* row : f.list->renderers())
        QTRY_COMPARE(static_cast<PaintedRow*>(row)->drawn, (Drawn{rowSize, false, false}));

    // Only the rows whose state changed draw again.
    // Row 6 is away from the pointer, which rests over row 0 and may hover it.
    const int untouched = painted(6)->steps;
    f.list->setSelectedIndex(1);
    QTRY_COMPARE(painted(1)->drawn, (Drawn{rowSize, true, false}));
    QTest::mousePress(painted(3), Qt::LeftButton, {}, QPoint(10, 10));
    // Pressed but not yet selected. The release turns this round and takes the selection from row
    // 1, which must draw itself plain.
    QTRY_COMPARE(painted(3)->drawn, (Drawn{rowSize, false, true}));
    QTest::mouseRelease(painted(3), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(painted(3)->drawn, (Drawn{rowSize, true, false}));
    QTRY_COMPARE(painted(1)->drawn, (Drawn{rowSize, false, false}));
    QCOMPARE(painted(6)->steps, untouched);

    // A recycled row that comes to show the selected item draws it selected, and the row that
    // leaves the selected item draws itself plain again.
    PaintedRow* wasSelected = painted(3);
    f.list->setSelectedIndex(150);
    // Position 5920 puts row 148 at the top and the selected row 150 at y 80. Index 150 had no row
    // when it was selected.
    f.list->setScrollPosition(148 * 40);
    QVERIFY(f.list->renderers().contains(wasSelected));
    QVERIFY(wasSelected->itemIndex() != 3);
    QTRY_COMPARE(painted(150)->drawn, (Drawn{rowSize, true, false}));
    // The old widget may be the very one that now shows item 150, so the expected state is read
    // from its index.
    QTRY_COMPARE(wasSelected->drawn.selected, wasSelected->itemIndex() == 150);
}

// Provides main() with a QApplication and runs the slots. The generated moc code is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ItemList)
#include "tst_ItemList.moc"
