/*
 * Shows the items of a data source as renderer rows inside a skin's scroll area, and turns pointer
 * input into scrolling, selection and tap events. With a fixed row height just the rows around the
 * view exist and are reused while scrolling; otherwise each item has its row. Whatever changes the
 * data, the skin, the size or the position ends in place(), which matches rows to indices, fills
 * gaps and sizes the data group. Selection, caret and rows are all keyed by index, so they are
 * shifted together when items come or go. Setting the selection from code dispatches nothing;
 * CHANGE and TAP come from tap().
 */
#include "platform/ui/ItemList.h"

#include "platform/ui/ItemRenderer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyleHints>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumeth {

ListEvent::ListEvent(const QString& type, int oldIndex, int newIndex)
    : Event(type)
    , m_oldIndex(oldIndex)
    , m_newIndex(newIndex) {}

// Builds the copy from the type and the two indices, so it is again a ListEvent.
std::unique_ptr<Event> ListEvent::clone() const {
    return std::make_unique<ListEvent>(type(), m_oldIndex, m_newIndex);
}

namespace {

// Hands the events of the list's viewport, data group and rows to the list; also the context of
// every connection the list makes, so that they all end with the list's private part.
class ListInput : public QObject {
public:
    explicit ListInput(std::function<bool(QObject*, QEvent*)> filter)
        : m_filter(std::move(filter)) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_filter;
};

// The types must match as well, because QVariant's own comparison converts between numbers: an int
// 1 and a double 1.0 would count as equal.
bool sameItem(const QVariant& a, const QVariant& b) {
    return a.metaType() == b.metaType() && a == b;
}

} // namespace

struct ItemList::Private {
    using Placed = std::pair<int, ItemRenderer*>;

    explicit Private(ItemList* list)
        : q(list)
        , input([this](QObject* watched, QEvent* event) { return filter(watched, event); }) {}

    ItemList* q;

    // Shared ownership handed in with the data source. The notifier below is a plain pointer that
    // the list does not own.
    std::shared_ptr<void> keepAlive;
    ObservableListBase* notifier = nullptr;
    // Both functions are empty until setDataSource() is called; the list then counts 0 items.
    std::function<int()> countOf;
    std::function<QVariant(int)> itemOf;
    RendererFactory factory;
    LabelFunction labelFunction;

    // Ascending, with the items they held when they were selected (to find them after a refresh).
    QList<int> selected;
    // Entry i belongs to selected[i], so whatever drops an index must drop its value too.
    QList<QVariant> selectedValues;
    // Index of the item last tapped or set from code, -1 for none. It need not be selected: a tap
    // that deselects an item leaves the caret on it.
    int caret = -1;

    // The rows that exist, showing the indices first, first + 1, ...
    int first = 0;
    // Holds no null, since arrange() ends the window at the first slot it cannot fill.
    std::vector<ItemRenderer*> rows;
    int contentHeight = 0;
    // Viewport width at the last arrange(), -1 before the first. A different width makes rows of
    // their own height be measured again.
    int measuredWidth = -1;
    // One remembered answer of heightAt() for a width other than the laid-out one; arrange()
    // clears it by setting the width to -1.
    mutable int hfwWidth = -1;
    mutable int hfwHeight = 0;
    // True while rows are being placed. Calls that come in meanwhile set placeAgain instead of
    // placing rows themselves.
    bool placing = false;
    bool placeAgain = false;

    QPointer<QScrollArea> area;
    QPointer<QWidget> group;

    // The row drawn as pressed; null once the tap is cancelled, even though the press goes on.
    QPointer<ItemRenderer> pressedRow;
    int pressedIndex = -1;
    bool pressActive = false;
    // The press can no longer become a tap, but while pressActive holds, its moves still go to the
    // scroller.
    bool pressCancelled = false;
    QPointF pressGlobal;

    // Declared last: destroyed first, which ends the filters and connections before the rest goes.
    ListInput input;

    [[nodiscard]] int count() const { return countOf ? countOf() : 0; }
    [[nodiscard]] QVariant itemAt(int index) const {
        return itemOf && index >= 0 && index < count() ? itemOf(index) : QVariant();
    }
    [[nodiscard]] bool fixedRows() const { return q->m_rowHeight > 0; }
    [[nodiscard]] QWidget* viewport() const { return area ? area->viewport() : nullptr; }
    [[nodiscard]] QScrollBar* bar() const { return area ? area->verticalScrollBar() : nullptr; }
    // Needs a set area. QScroller makes the viewport's scroller at the first call and returns the
    // same one afterwards.
    [[nodiscard]] QScroller* scroller() const { return QScroller::scroller(viewport()); }
    [[nodiscard]] int position() const { return area ? bar()->value() : 0; }
    // The rows that cover the view at any position. From the scroller's own size: its viewport
    // is laid out only once the scroller is shown.
    [[nodiscard]] int capacity() const {
        // Needs a fixed row height. Rounded up, plus one for a row cut at the top: a view of 100
        // with rows of 30 gives 4 + 1 = 5, and at position 29 the view does touch rows 0 to 4.
        const int rowHeight = q->m_rowHeight;
        return (area->maximumViewportSize().height() + rowHeight - 1) / rowHeight + 1;
    }
    [[nodiscard]] bool isSelected(int index) const {
        // The search relies on selected being in ascending order.
        return std::binary_search(selected.cbegin(), selected.cend(), index);
    }
    [[nodiscard]] bool showsCaret(int index) const { return index >= 0 && index == caret && q->hasFocus(); }

    // Asks for the skin when there is no data group yet. The group may still be missing
    // afterwards, so callers go on checking for it or for the area.
    void ensureReady() const {
        if (!group)
            static_cast<void>(q->skin());
    }

    // --- skin ---

    void adoptSkin() {
        // The parts of the former skin may still exist, so the filters and connections on them are
        // taken off before the new parts are stored.
        if (area) {
            area->viewport()->removeEventFilter(&input);
            QObject::disconnect(area->verticalScrollBar(), nullptr, &input, nullptr);
            QObject::disconnect(scroller(), nullptr, &input, nullptr);
            scroller()->stop();
        }
        if (group)
            group->removeEventFilter(&input);
        area = q->scroller();
        group = q->dataGroup();
        // Rows need both parts, with the group as the scrolled widget. Without that the list stays
        // empty, and a null area and group tell the other methods so.
        if (!area || !group || area->widget() != group) {
            area = nullptr;
            group = nullptr;
            for (ItemRenderer* row : rows)
                dropRow(row);
            rows.clear();
            return;
        }
        // The list places its rows itself and sizes the group to them.
        delete group->layout();
        area->setWidgetResizable(false);
        // A tap on a list must not take the keyboard focus from a text input.
        area->setFocusPolicy(Qt::NoFocus);
        area->viewport()->installEventFilter(&input);
        group->installEventFilter(&input);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, &input,
                         [this] { scrolled(); });
        // Once the scroller takes the press for a drag or a fling, it must not select a row on
        // release.
        QObject::connect(scroller(), &QScroller::stateChanged, &input, [this](QScroller::State state) {
            if (state == QScroller::Dragging || state == QScroller::Scrolling)
                cancelTap();
        });
        // Rows made under the former skin move over with their items. setParent() hides a widget,
        // hence the show().
        for (ItemRenderer* row : rows) {
            row->setParent(group);
            row->show();
        }
        applyScrolling();
        relayout(true);
    }

    void applyScrolling() {
        if (!area)
            return;
        // A phone list shows no scroll bar: it scrolls by drag and fling, and its rows take the
        // whole width. The bar stays as the holder of the scroll position.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A list that does not scroll is held at the top; scrolled() undoes later moves of the
        // bar.
        if (!q->m_scrolling) {
            scroller()->stop();
            bar()->setValue(0);
        }
    }

    // --- rows ---

    ItemRenderer* makeRow() {
        // Returns null when there is no factory or it yields nothing. Owner and parent are set
        // before initialize(), so the row can use them there. The group, as parent, deletes the
        // row along with itself.
        ItemRenderer* row = factory ? factory() : nullptr;
        if (!row)
            return nullptr;
        row->m_owner = q;
        row->setParent(group);
        row->installEventFilter(&input);
        row->initialize();
        return row;
    }

    // Does not take the row out of rows; callers replace or clear that list themselves. The owner
    // is cleared because the row lives on until its deferred deletion.
    void dropRow(ItemRenderer* row) {
        if (row == pressedRow)
            cancelTap();
        row->removeEventFilter(&input);
        row->m_owner = nullptr;
        row->hide();
        // Later: the row may be the receiver of the event being handled.
        row->deleteLater();
    }

    void assign(ItemRenderer* row, int index) {
        const QVariant item = itemAt(index);
        row->setItemIndex(index);
        row->setLabel(q->itemToLabel(item));
        row->setSelected(isSelected(index));
        row->setShowsCaret(showsCaret(index));
        // A reused row may still carry the pressed or hovered look of its former item.
        row->setDown(false);
        row->setHovered(false);
        // The data goes in last, when index, label and states already fit the new item.
        row->setData(item);
    }

    static int measure(ItemRenderer* row, int width) {
        row->validateNow();
        // The height is asked for the width the row can really take: offered 300 with a maximum of
        // 280, it is measured at 280.
        const int rowWidth = std::clamp(width, row->minimumWidth(), row->maximumWidth());
        const int height =
            row->hasHeightForWidth() ? row->heightForWidth(rowWidth) : row->sizeHint().height();
        return std::clamp(height, row->minimumHeight(), row->maximumHeight());
    }

    [[nodiscard]] std::vector<Placed> current() const {
        // Pairs each row with its index, so callers can shift the indices before placing: with
        // first = 3 and two rows the pairs carry 3 and 4.
        std::vector<Placed> kept;
        kept.reserve(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k)
            kept.emplace_back(first + int(k), rows[k]);
        return kept;
    }

    void relayout(bool remeasure = false) { place(current(), {}, false, remeasure); }

    // Makes the rows of the window in view: the kept rows go on showing the item at their paired
    // index (taking it again when reassign), the spare ones and new ones from the factory fill
    // the rest; what is left over goes.
    void place(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign, bool remeasure) {
        if (placing) {
            // Called back from a size change of the group; kept rows are already in place.
            placeAgain = true;
            return;
        }
        // Without a data group no row has a place to be shown, so both the spare and the kept ones
        // go.
        if (!group) {
            for (ItemRenderer* row : spare)
                dropRow(row);
            for (const Placed& placed : kept)
                dropRow(placed.second);
            rows.clear();
            return;
        }
        placing = true;
        arrange(std::move(kept), std::move(spare), reassign, remeasure);
        // Resizing the group can move the scroll position and so ask for another window. The
        // rounds are limited to four, so sizes that keep changing each other cannot loop forever.
        for (int round = 0; placeAgain && round < 4; ++round) {
            placeAgain = false;
            arrange(current(), {}, false, false);
        }
        placeAgain = false;
        placing = false;
    }

    void arrange(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign, bool remeasure) {
        const int total = count();
        const int width = viewport()->width();
        const int rowHeight = q->m_rowHeight;
        int windowFirst = 0;
        int windowSize = 0;
        // Without a factory the window stays empty, and rows still in hand are dropped below.
        if (factory) {
            if (rowHeight > 0) {
                windowSize = std::min(total, capacity());
                // The window stays full at the end of the list. With 20 items, rows of 30 and a
                // view of 100, position 500 gives index 16, clamped to 20 - 5 = 15, so rows 15 to
                // 19 exist.
                windowFirst = std::clamp(position() / rowHeight, 0, total - windowSize);
            } else {
                // Rows of their own height must all exist, as the position of each depends on the
                // heights before it.
                windowSize = total;
            }
        }

        std::vector<ItemRenderer*> window(std::size_t(windowSize), nullptr);
        // Rows whose index fell out of the window become spare. When the window moves from 4..8 to
        // 5..9, the rows of 5 to 8 stay and the row of 4 is reused for 9.
        for (const Placed& placed : kept) {
            const int slot = placed.first - windowFirst;
            if (slot >= 0 && slot < windowSize && !window[std::size_t(slot)])
                window[std::size_t(slot)] = placed.second;
            else
                spare.push_back(placed.second);
        }
        // Marks slots that took an item in this pass; their old height says nothing about the new
        // content.
        std::vector<bool> fresh(std::size_t(windowSize), false);
        for (int slot = 0; slot < windowSize; ++slot) {
            const int index = windowFirst + slot;
            ItemRenderer*& row = window[std::size_t(slot)];
            if (!row) {
                if (!spare.empty()) {
                    row = spare.back();
                    spare.pop_back();
                } else {
                    row = makeRow();
                }
                if (!row) {
                    windowSize = slot;
                    window.resize(std::size_t(slot));
                    break;
                }
                assign(row, index);
                fresh[std::size_t(slot)] = true;
            } else if (reassign) {
                assign(row, index);
                fresh[std::size_t(slot)] = true;
            } else if (row->itemIndex() != index) {
                // The row still shows the same item, which merely moved to another index, so its
                // data is left alone.
                row->setItemIndex(index);
            }
        }
        for (ItemRenderer* row : spare)
            dropRow(row);
        first = windowFirst;
        rows = std::move(window);

        int height = 0;
        if (rowHeight > 0) {
            for (int slot = 0; slot < windowSize; ++slot) {
                // Frames follow from the index alone: index 15 with rows of 30 sits at y = 450,
                // whether or not the rows above it exist.
                const QRect frame(0, (windowFirst + slot) * rowHeight, width, rowHeight);
                ItemRenderer* row = rows[std::size_t(slot)];
                if (row->geometry() != frame)
                    row->setGeometry(frame);
            }
            // The group gets the height of all items, so the scroll bar's range covers the whole
            // list although few rows exist.
            height = total * rowHeight;
        } else {
            // At an unchanged width, rows that kept their item also keep their height and are not
            // measured again.
            remeasure = remeasure || width != measuredWidth;
            for (int slot = 0; slot < windowSize; ++slot) {
                ItemRenderer* row = rows[std::size_t(slot)];
                const int rowHeightNow =
                    remeasure || fresh[std::size_t(slot)] ? measure(row, width) : row->height();
                const QRect frame(0, height, width, rowHeightNow);
                if (row->geometry() != frame)
                    row->setGeometry(frame);
                // Adds the height the row really took, so the next row starts exactly where this
                // one ends.
                height += row->height();
            }
        }
        measuredWidth = width;
        for (ItemRenderer* row : rows) {
            if (row->isHidden())
                row->show();
        }
        // Rows or their contents may have changed, so the remembered height for another width is
        // void.
        hfwWidth = -1;
        const bool heightChanged = height != contentHeight;
        contentHeight = height;
        // This may shorten the scroll range and thereby move the position. scrolled() then sets
        // placeAgain, and place() runs another round.
        if (group->size() != QSize(width, height))
            group->resize(width, height);
        // Tells the surrounding layout to ask for the size again, and spares it when the height is
        // as before.
        if (heightChanged)
            q->updateGeometry();
    }

    void scrolled() {
        // Setting the value to 0 calls this method again, this time at position 0, where it goes
        // on to the check below.
        if (!q->m_scrolling && position() != 0) {
            bar()->setValue(0);
            return;
        }
        // Rows of their own height all exist already, so scrolling needs no new ones.
        if (!fixedRows() || !group)
            return;
        if (placing) {
            placeAgain = true;
            return;
        }
        const int total = count();
        const int size = std::min(total, capacity());
        const int windowFirst = std::clamp(position() / q->m_rowHeight, 0, total - size);
        // Most small moves end here: with rows of 30, going from position 31 to 59 leaves the
        // first index at 1.
        if (windowFirst == first && std::size_t(size) == rows.size())
            return;
        relayout();
    }

    [[nodiscard]] int heightAt(int width) const {
        ensureReady();
        if (fixedRows())
            return count() * q->m_rowHeight;
        // A negative width means that the caller has no width in mind; sizeHint() uses it to get
        // the height as laid out now.
        if (width == measuredWidth || width < 0)
            return contentHeight;
        // Measures the rows for the trial width without resizing them, and remembers the sum
        // because layouts tend to ask for the same width repeatedly.
        if (width != hfwWidth) {
            int height = 0;
            for (ItemRenderer* row : rows)
                height += measure(row, width);
            hfwWidth = width;
            hfwHeight = height;
        }
        return hfwHeight;
    }

    // --- data list ---

    void inserted(int at, int added) {
        // Needs the source to hold the new items already, as place() asks for the new count. Items
        // at or after the insertion move up: two items added at 3 turn a selection of 1 and 4 into
        // 1 and 6. The selected values stay as they are.
        cancelTap();
        for (int& index : selected) {
            if (index >= at)
                index += added;
        }
        if (caret >= at)
            caret += added;
        // Visible rows move along with their items, so just the new items need a row to be filled.
        std::vector<Placed> kept = current();
        for (Placed& placed : kept) {
            if (placed.first >= at)
                placed.first += added;
        }
        place(std::move(kept), {}, false, false);
        refreshRowStates();
    }

    void removed(int at, int gone) {
        cancelTap();
        // Removed items leave the selection and later ones move down: with 2 items gone from index
        // 2, a selection of 1, 3 and 6 becomes 1 and 4.
        QList<int> keptIndices;
        QList<QVariant> keptValues;
        for (int i = 0; i < selected.size(); ++i) {
            const int index = selected[i];
            if (index >= at && index < at + gone)
                continue;
            keptIndices << (index >= at + gone ? index - gone : index);
            keptValues << selectedValues[i];
        }
        selected = keptIndices;
        selectedValues = keptValues;
        // Behind the gap the caret moves down with its item; on a removed item it is lost.
        if (caret >= at + gone)
            caret -= gone;
        else if (caret >= at)
            caret = -1;
        // Rows of removed items become spare, so they can be refilled instead of being made anew.
        std::vector<Placed> kept;
        std::vector<ItemRenderer*> spare;
        for (const Placed& placed : current()) {
            if (placed.first >= at + gone)
                kept.emplace_back(placed.first - gone, placed.second);
            else if (placed.first >= at)
                spare.push_back(placed.second);
            else
                kept.push_back(placed);
        }
        place(std::move(kept), std::move(spare), false, false);
        refreshRowStates();
    }

    void refreshed() {
        cancelTap();
        const int total = count();
        // Each selected item is looked for at its old index first, then from the start of the
        // list. Indices already found are skipped, so equal items are not matched to the same
        // index: with both "a" of a, b, a selected, a refresh to b, a, a selects 1 and 2.
        QList<int> found;
        for (int i = 0; i < selected.size(); ++i) {
            const int index = selected[i];
            if (index < total && !found.contains(index) && sameItem(itemAt(index), selectedValues[i])) {
                found << index;
                continue;
            }
            for (int j = 0; j < total; ++j) {
                if (!found.contains(j) && sameItem(itemAt(j), selectedValues[i])) {
                    found << j;
                    break;
                }
            }
        }
        // Unlike the selection, the caret keeps its index and does not follow its item.
        if (caret >= total)
            caret = -1;
        // Comes before place(), which gives the rows their selected state while assigning them.
        setSelection(found, caret);
        place(current(), {}, true, true);
    }

    // --- selection ---

    void setSelection(QList<int> indices, int caretIndex) {
        // The single way to set a selection that may be unsorted, repeated or out of range. With
        // several allowed and 6 items, 4, 9, 2, 4 becomes 2, 4. The values are taken anew, and no
        // event is dispatched.
        const int total = count();
        indices.erase(std::remove_if(indices.begin(), indices.end(),
                                     [total](int index) { return index < 0 || index >= total; }),
                      indices.end());
        // Done before sorting, so the first index in the given order wins: 5, 2 leaves 5.
        if (!q->m_multiple && indices.size() > 1)
            indices = {indices.first()};
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        selected = indices;
        selectedValues.clear();
        for (int index : std::as_const(selected))
            selectedValues << itemAt(index);
        caret = caretIndex >= 0 && caretIndex < total ? caretIndex : -1;
        refreshRowStates();
    }

    void refreshRowStates() {
        // Goes by the index each row holds, so it must run after the rows have their new indices.
        for (ItemRenderer* row : rows) {
            row->setSelected(isSelected(row->itemIndex()));
            row->setShowsCaret(showsCaret(row->itemIndex()));
        }
    }

    // --- pointer ---

    [[nodiscard]] int indexAt(const QPointF& global) const {
        // The group reaches beyond the view, so a point must lie inside the viewport before it can
        // count as on a row.
        if (!group || !viewport()->rect().contains(viewport()->mapFromGlobal(global).toPoint()))
            return -1;
        const QPoint point = group->mapFromGlobal(global).toPoint();
        if (point.x() < 0 || point.x() >= group->width() || point.y() < 0 || point.y() >= contentHeight)
            return -1;
        // With rows of 30, y = 95 gives index 3. The upper limit covers a count that has already
        // shrunk below the laid-out height.
        if (fixedRows())
            return std::min(point.y() / q->m_rowHeight, count() - 1);
        for (ItemRenderer* row : rows) {
            // QRect's bottom() is the last pixel inside: a row from 0 with height 40 has bottom
            // 39, so y = 39 is on it and y = 40 is on the next.
            if (point.y() < row->geometry().bottom() + 1)
                return row->itemIndex();
        }
        return -1;
    }

    [[nodiscard]] ItemRenderer* rowAt(int index) const {
        // Null for an index outside the window, even if the item exists.
        const int slot = index - first;
        return slot >= 0 && slot < int(rows.size()) ? rows[std::size_t(slot)] : nullptr;
    }

    // How far a press may wander and still be a tap: where the scroller would start a drag.
    [[nodiscard]] bool wanderedOff(const QPointF& global) const {
        const QPointF delta = global - pressGlobal;
        const QPointF perMeter = scroller()->pixelPerMeter();
        const qreal dragStart =
            scroller()->scrollerProperties().scrollMetric(QScrollerProperties::DragStartDistance).toReal();
        // Without a usable resolution or start distance, the platform's drag distance in pixels
        // decides.
        if (perMeter.x() <= 0 || perMeter.y() <= 0 || dragStart <= 0)
            return delta.manhattanLength() > QGuiApplication::styleHints()->startDragDistance();
        // Compared in metres, both directions added: at 4000 pixels per metre, 12 across and 9
        // down make 0.003 + 0.00225 = 0.00525, which exceeds a start distance of 0.005.
        return qAbs(delta.x() / perMeter.x()) + qAbs(delta.y() / perMeter.y()) > dragStart;
    }

    void cancelTap() {
        // Leaves pressActive alone, so the scroller goes on getting the moves and the release.
        pressCancelled = true;
        if (pressedRow)
            pressedRow->setDown(false);
        pressedRow = nullptr;
    }

    void endPress() {
        cancelTap();
        pressActive = false;
        pressedIndex = -1;
    }

    // Whether a scroller of a widget around the list is moving on its own (the press reaches the
    // list before the column that feeds its scroller).
    [[nodiscard]] bool enclosingScrollerMoves() const {
        for (QWidget* ancestor = q->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            // hasScroller() is asked first because scroller() would create one for every ancestor.
            if (QScroller::hasScroller(ancestor) &&
                QScroller::scroller(ancestor)->state() == QScroller::Scrolling)
                return true;
        }
        return false;
    }

    // The press ended without its release reaching the list.
    void abandonPress() {
        if (!pressActive)
            return;
        endPress();
        // Without this the scroller would go on waiting for a release. A fling already under way
        // is left to run out.
        if (area && scroller()->state() != QScroller::Scrolling)
            scroller()->stop();
    }

    // Scrolls to the top without placing rows for the data being replaced.
    void resetPosition() {
        if (!area)
            return;
        scroller()->stop();
        // With placing set, the change of the bar only sets placeAgain in scrolled(). Restoring
        // both flags afterwards discards that request.
        const bool wasPlacing = std::exchange(placing, true);
        const bool wasAgain = placeAgain;
        bar()->setValue(0);
        placing = wasPlacing;
        placeAgain = wasAgain;
    }

    bool pointer(QMouseEvent* event) {
        // Returning true here keeps the event from the viewport, false lets it pass on. A disabled
        // list gives up the press it may have had.
        if (!q->isEnabled()) {
            abandonPress();
            return false;
        }
        const QPointF global = event->globalPosition();
        const QPointF local = viewport()->mapFromGlobal(global);
        const bool scrolling = q->m_scrolling;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a quick pair arrives as a double click and must count as a press, or
        // every other fast tap would be lost.
        case QEvent::MouseButtonDblClick: {
            if (event->button() != Qt::LeftButton)
                return false;
            if (pressActive)
                endPress();
            // A press that stops a moving list, or the moving column around a list that does not
            // scroll, is the student catching the scroll, not a choice.
            const bool wasFlicking =
                scrolling ? scroller()->state() == QScroller::Scrolling : enclosingScrollerMoves();
            // wasFlicking is read beforehand because the press itself ends the fling.
            // handleInput() stands left of the && so that the scroller gets the press even when
            // nothing was moving.
            const bool stoppedFlick =
                scrolling
                    ? scroller()->handleInput(QScroller::InputPress, local, event->timestamp()) && wasFlicking
                    : wasFlicking;
            pressActive = true;
            pressCancelled = stoppedFlick;
            pressGlobal = global;
            pressedIndex = indexAt(global);
            if (!pressCancelled) {
                pressedRow = rowAt(pressedIndex);
                if (pressedRow)
                    pressedRow->setDown(true);
            }
            break;
        }
        case QEvent::MouseMove:
            if (!pressActive)
                return false;
            // The button is up although no release was seen, so the press is over.
            if (!(event->buttons() & Qt::LeftButton)) {
                abandonPress();
                return false;
            }
            if (scrolling)
                scroller()->handleInput(QScroller::InputMove, local, event->timestamp());
            // Also covers a list that does not scroll, where no scroller state would cancel the
            // tap.
            if (!pressCancelled && wanderedOff(global))
                cancelTap();
            break;
        case QEvent::MouseButtonRelease: {
            if (event->button() != Qt::LeftButton || !pressActive)
                return false;
            if (scrolling)
                scroller()->handleInput(QScroller::InputRelease, local, event->timestamp());
            // Both values are read after the scroller had its say and before endPress(), which
            // resets them.
            const bool tapped = !pressCancelled;
            const int index = pressedIndex;
            endPress();
            if (tapped) {
                // A handler of the events may delete the list, and this struct with it, so no
                // member may be touched after that.
                const QPointer<ItemList> guard(q);
                tap(index);
                if (!guard)
                    return true;
            }
            break;
        }
        default:
            return false;
        }
        // A list that does not scroll leaves the pointer to the scrolling column around it too.
        if (!scrolling)
            return false;
        event->accept();
        return true;
    }

    void tap(int index) {
        const QPointer<ItemList> guard(q);
        if (index >= 0 && index < count()) {
            const int oldIndex = q->selectedIndex();
            if (!q->m_multiple) {
                // Tapping the item already selected changes nothing in single selection; it brings
                // TAP but no CHANGE.
                if (oldIndex != index) {
                    setSelection({index}, index);
                    ListEvent change(QString::fromLatin1(ListEvent::CHANGE), oldIndex, index);
                    q->dispatchEvent(change);
                }
            } else {
                // With several allowed, a tap toggles. The event carries the lowest index selected
                // before and the tapped one, or -1 if it was deselected: with 2 and 5 selected,
                // tapping 5 leaves 2 and reports 2 and -1.
                const bool wasSelected = isSelected(index);
                QList<int> indices = selected;
                if (wasSelected)
                    indices.removeOne(index);
                else
                    indices << index;
                setSelection(indices, index);
                ListEvent change(QString::fromLatin1(ListEvent::CHANGE), oldIndex, wasSelected ? -1 : index);
                q->dispatchEvent(change);
            }
            if (!guard)
                return;
        }
        // Follows CHANGE, so handlers already see the new selection. It is sent for a tap beside
        // the rows as well, where index is -1.
        Event tapped(QString::fromLatin1(ItemList::TAP));
        q->dispatchEvent(tapped);
    }

    bool filter(QObject* watched, QEvent* event) {
        if (auto* row = qobject_cast<ItemRenderer*>(watched)) {
            // Hover is kept off in a disabled list. The event itself still goes on to the row.
            if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
                row->setHovered(event->type() == QEvent::Enter && q->isEnabled());
            return false;
        }
        if (watched == group) {
            // A row's size hint changed: rows of their own height are measured again.
            if (event->type() == QEvent::LayoutRequest && !fixedRows())
                relayout(true);
            return false;
        }
        if (watched != viewport())
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            // Needs no remeasure flag, since arrange() notices a changed width by itself. A
            // changed height can call for more rows.
            relayout();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return pointer(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }
};

ItemList::ItemList(const QString& styleName, QWidget* parent)
    : SkinnableList(styleName, parent)
    , d(std::make_unique<Private>(this)) {}

ItemList::~ItemList() {
    // The private part is destroyed before the base class deletes the child widgets, so the rows
    // outlive it for a moment and must not refer to the list by then.
    for (ItemRenderer* row : d->rows)
        row->m_owner = nullptr;
}

int ItemList::count() const {
    return d->count();
}

QVariant ItemList::itemAt(int index) const {
    return d->itemAt(index);
}

int ItemList::indexOfItem(const QVariant& item) const {
    // Linear search; of several equal items the first is found.
    const int total = d->count();
    for (int index = 0; index < total; ++index) {
        if (sameItem(d->itemAt(index), item))
            return index;
    }
    return -1;
}

void ItemList::setItemRendererFactory(RendererFactory factory) {
    d->cancelTap();
    // The old rows are taken out of the list before any is dropped. They are not offered as spare,
    // because the new factory may make another kind of row.
    std::vector<ItemRenderer*> old = std::move(d->rows);
    d->rows.clear();
    for (ItemRenderer* row : old)
        d->dropRow(row);
    d->factory = std::move(factory);
    d->place({}, {}, false, true);
}

void ItemList::setLabelFunction(LabelFunction function) {
    d->labelFunction = std::move(function);
    for (ItemRenderer* row : d->rows)
        row->setLabel(itemToLabel(row->data()));
    // A new label can change a row's height, which matters only when rows have heights of their
    // own.
    if (!d->fixedRows())
        d->relayout(true);
}

QString ItemList::itemToLabel(const QVariant& item) const {
    if (d->labelFunction)
        return d->labelFunction(item);
    return item.toString();
}

void ItemList::setRowHeight(int height) {
    // 0, also used for negative values, means that each row has its own height.
    height = std::max(height, 0);
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    // Switching to rows of their own height needs a measurement, as the rows still have the fixed
    // height.
    d->relayout(true);
}

void ItemList::setAllowMultipleSelection(bool allow) {
    if (m_multiple == allow)
        return;
    m_multiple = allow;
    // When going back to a single selection the lowest index stays, as selected is sorted: 2 and 5
    // become 2.
    d->setSelection(d->selected, d->caret);
}

int ItemList::selectedIndex() const {
    return d->selected.isEmpty() ? -1 : d->selected.first();
}

void ItemList::setSelectedIndex(int index) {
    // A negative index clears the selection, and so does one past the end, which setSelection()
    // filters out.
    d->setSelection(index >= 0 ? QList<int>{index} : QList<int>{}, index);
}

QList<int> ItemList::selectedIndices() const {
    return d->selected;
}

void ItemList::setSelectedIndices(const QList<int>& indices) {
    // The caret goes to the last index as given, before sorting: with several allowed, 5, 2
    // selects both and puts the caret on 2.
    d->setSelection(indices, indices.isEmpty() ? -1 : indices.last());
}

QVariant ItemList::selectedItem() const {
    return d->itemAt(selectedIndex());
}

void ItemList::setSelectedItem(const QVariant& item) {
    // An item that is not in the list gives -1 and so clears the selection.
    setSelectedIndex(indexOfItem(item));
}

QList<QVariant> ItemList::selectedItems() const {
    QList<QVariant> items;
    for (int index : std::as_const(d->selected))
        items << d->itemAt(index);
    return items;
}

void ItemList::setSelectedItems(const QList<QVariant>& items) {
    QList<int> indices;
    for (const QVariant& item : items) {
        // Unknown items are skipped. Equal items lead to the same first index and so select one
        // row.
        const int index = indexOfItem(item);
        if (index >= 0)
            indices << index;
    }
    setSelectedIndices(indices);
}

void ItemList::setScrollingEnabled(bool enabled) {
    if (m_scrolling == enabled)
        return;
    m_scrolling = enabled;
    // The press began under the other mode, so it is ended rather than finished under new rules.
    d->abandonPress();
    d->applyScrolling();
    // Whether the height depends on the width has changed too, so the layout must ask again.
    updateGeometry();
}

int ItemList::scrollPosition() const {
    d->ensureReady();
    return d->position();
}

void ItemList::setScrollPosition(int position) {
    d->ensureReady();
    if (!d->area || !m_scrolling)
        return;
    // A fling still running would move the list away from the new position. The bar itself limits
    // the value to its range.
    d->scroller()->stop();
    d->bar()->setValue(position);
}

int ItemList::maxScrollPosition() const {
    d->ensureReady();
    return d->area ? d->bar()->maximum() : 0;
}

ItemRenderer* ItemList::rendererAt(int index) const {
    d->ensureReady();
    return d->rowAt(index);
}

QList<ItemRenderer*> ItemList::renderers() const {
    d->ensureReady();
    return QList<ItemRenderer*>(d->rows.begin(), d->rows.end());
}

EventDispatcher* ItemList::eventParent() const {
    // Finds the nearest ancestor that dispatches events; plain widgets in between are skipped.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(ancestor))
            return dispatcher;
    }
    return nullptr;
}

QSize ItemList::sizeHint() const {
    d->ensureReady();
    int width = 0;
    // With a fixed row height this sees just the rows of the window, so the hint can change while
    // scrolling.
    for (ItemRenderer* row : d->rows)
        width = std::max({width, row->sizeHint().width(), row->minimumWidth()});
    if (width <= 0)
        width = SkinnableList::sizeHint().width();
    return {width, d->heightAt(-1)};
}

bool ItemList::hasHeightForWidth() const {
    // A list that does not scroll shows all its rows, so its height has to follow from the width
    // it is given.
    return !m_scrolling;
}

int ItemList::heightForWidth(int width) const {
    return d->heightAt(width);
}

void ItemList::skinAttached() {
    SkinnableList::skinAttached();
    d->adoptSkin();
}

void ItemList::changeEvent(QEvent* event) {
    SkinnableList::changeEvent(event);
    // The release would no longer count in a disabled list, so the press and the hover look are
    // ended now.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        d->abandonPress();
        for (ItemRenderer* row : d->rows)
            row->setHovered(false);
    }
}

void ItemList::focusInEvent(QFocusEvent* event) {
    SkinnableList::focusInEvent(event);
    // The caret shows only while the list has focus, so the rows are brought up to date on both
    // focus changes.
    d->refreshRowStates();
}

void ItemList::focusOutEvent(QFocusEvent* event) {
    SkinnableList::focusOutEvent(event);
    d->refreshRowStates();
}

void ItemList::setDataSource(std::shared_ptr<void> keepAlive, ObservableListBase* notifier,
                             std::function<int()> count, std::function<QVariant(int)> itemAt) {
    // Has to come before keepAlive is replaced, which may destroy the old notifier.
    if (d->notifier)
        QObject::disconnect(d->notifier, nullptr, &d->input, nullptr);
    d->cancelTap();
    d->resetPosition();
    // The rows are kept as spare and take items of the new source, so changing the data need not
    // make them anew.
    std::vector<ItemRenderer*> spare = std::move(d->rows);
    d->rows.clear();
    d->keepAlive = std::move(keepAlive);
    d->notifier = notifier;
    d->countOf = std::move(count);
    d->itemOf = std::move(itemAt);
    // Without a notifier the list shows the data but does not follow later changes. The
    // connections hang on input, so they end with the private part that p points to.
    if (notifier) {
        Private* p = d.get();
        connect(notifier, &ObservableListBase::itemsInserted, &d->input,
                [p](int first, int added) { p->inserted(first, added); });
        connect(notifier, &ObservableListBase::itemsRemoved, &d->input,
                [p](int first, int gone) { p->removed(first, gone); });
        connect(notifier, &ObservableListBase::refreshed, &d->input, [p] { p->refreshed(); });
    }
    // Old indices mean nothing in the new data. They are cleared before place(), so that the rows
    // are assigned without a leftover selection.
    d->selected.clear();
    d->selectedValues.clear();
    d->caret = -1;
    d->place({}, std::move(spare), false, true);
}

} // namespace lumeth
