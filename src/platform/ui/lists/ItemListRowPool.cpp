/*
 * Creates, recycles and positions the list's rows. Changes of data, scroll position, size or
 * factory are expressed as rows paired with the index they should show, plus spare rows free for
 * any index, and passed to place, which handles re-entry and leaves the work to arrange. m_rows
 * covers consecutive indices from m_first on, so a row's position in it gives its index. The pool
 * reads the source and selection but never changes them, so callers update both first.
 */
#include "platform/ui/lists/ItemListRowPool.h"

#include "platform/ui/lists/ItemListScrolling.h"
#include "platform/ui/lists/ItemListSelection.h"
#include "platform/ui/lists/ItemListSource.h"
#include "platform/ui/lists/ItemListTapTracker.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <algorithm>

namespace lumeth {

ItemList::RowPool::RowPool(ItemList& list, const Source& source, const Selection& selection,
                           const Scrolling& scrolling, TapTracker& taps, QObject& input)
    : m_list(list)
    , m_source(source)
    , m_selection(selection)
    , m_scrolling(scrolling)
    , m_taps(taps)
    , m_input(input) {}

inline bool ItemList::RowPool::showsCaret(int index) const {
    // A caret of -1 means none and must not match a row.
    return index >= 0 && index == m_selection.caret() && m_list.hasFocus();
}

// From the scroller's own size: its viewport is laid out only once the scroller is shown.
inline int ItemList::RowPool::capacity() const {
    // Needs a positive row height and an adopted scroller. The viewport height is rounded up and
    // one row added for a window that starts inside a row: 100 pixels with rows of 30 give 4 + 1 =
    // 5, and at offset 29 the view does touch rows 0 to 4.
    const int rowHeight = m_list.m_rowHeight;
    return (m_scrolling.area()->maximumViewportSize().height() + rowHeight - 1) / rowHeight + 1;
}

inline std::vector<ItemList::RowPool::Placed> ItemList::RowPool::current() const {
    std::vector<Placed> kept;
    kept.reserve(m_rows.size());
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        kept.emplace_back(m_first + int(k), m_rows[k]);
    return kept;
}

// Gives the row its owner, parent and event filter before initialize, which can thus rely on them.
// Returns nullptr without a factory or when the factory yields nothing.
inline ItemRenderer* ItemList::RowPool::makeRow() {
    ItemRenderer* row = m_factory ? m_factory() : nullptr;
    if (!row)
        return nullptr;
    row->m_owner = &m_list;
    row->setParent(m_scrolling.group());
    row->installEventFilter(&m_input);
    row->initialize();
    return row;
}

// Detaches the row at once, although it is destroyed only later: the tap tracker is told first so
// that it can let go of the row, and then neither the filter nor the owner pointer ties it to the
// list.
inline void ItemList::RowPool::dropRow(ItemRenderer* row) {
    m_taps.rowGone(row);
    row->removeEventFilter(&m_input);
    row->m_owner = nullptr;
    row->hide();
    // Later: the row may be the receiver of the event being handled.
    row->deleteLater();
}

// Also clears the pressed and hovered states, which a recycled row would otherwise carry over from
// its former item. The data comes last, so a row that reacts to it finds its index, label and
// states in place.
inline void ItemList::RowPool::assign(ItemRenderer* row, int index) {
    const QVariant item = m_source.itemAt(index);
    row->setItemIndex(index);
    row->setLabel(m_list.itemToLabel(item));
    row->setSelected(m_selection.contains(index));
    row->setShowsCaret(showsCaret(index));
    row->setDown(false);
    row->setHovered(false);
    row->setData(item);
}

inline int ItemList::RowPool::measure(ItemRenderer* row, int width) {
    row->validateNow();
    // The height is asked for at the width the row will really get: with a viewport of 300 and a
    // maximum width of 200 it is measured at 200.
    const int rowWidth = std::clamp(width, row->minimumWidth(), row->maximumWidth());
    const int height = row->hasHeightForWidth() ? row->heightForWidth(rowWidth) : row->sizeHint().height();
    return std::clamp(height, row->minimumHeight(), row->maximumHeight());
}

// Tests the viewport first, because the group extends beyond it and rows scrolled out of sight
// must not be hit, and then the content itself. With rows of 30 pixels, y = 95 gives index 3.
int ItemList::RowPool::indexAt(const QPointF& global) const {
    QWidget* group = m_scrolling.group();
    QWidget* viewport = m_scrolling.viewport();
    if (!group || !viewport->rect().contains(viewport->mapFromGlobal(global).toPoint()))
        return -1;
    const QPoint point = group->mapFromGlobal(global).toPoint();
    if (point.x() < 0 || point.x() >= group->width() || point.y() < 0 || point.y() >= m_contentHeight)
        return -1;
    if (m_list.m_rowHeight > 0)
        return std::min(point.y() / m_list.m_rowHeight, m_source.count() - 1);
    for (ItemRenderer* row : m_rows) {
        // QRect::bottom() is the top plus the height minus 1, so adding 1 gives the first line
        // below the row.
        if (point.y() < row->geometry().bottom() + 1)
            return row->itemIndex();
    }
    return -1;
}

// A negative width asks for the height as laid out. For a width other than the laid-out one the
// rows are measured without being moved, and the sum is kept, since layouts tend to ask for the
// same width repeatedly.
int ItemList::RowPool::heightAt(int width) const {
    if (m_list.m_rowHeight > 0)
        return m_source.count() * m_list.m_rowHeight;
    if (width == m_measuredWidth || width < 0)
        return m_contentHeight;
    if (width != m_hfwWidth) {
        int height = 0;
        for (ItemRenderer* row : m_rows)
            height += measure(row, width);
        m_hfwWidth = width;
        m_hfwHeight = height;
    }
    return m_hfwHeight;
}

// Rows of the old factory cannot serve as spares for the new one, so they are dropped instead of
// being passed to place.
void ItemList::RowPool::setFactory(RendererFactory factory) {
    std::vector<ItemRenderer*> old = takeAll();
    for (ItemRenderer* row : old)
        dropRow(row);
    m_factory = std::move(factory);
    place({}, {}, false, true);
}

std::vector<ItemRenderer*> ItemList::RowPool::takeAll() {
    std::vector<ItemRenderer*> taken = std::move(m_rows);
    // A moved-from vector has unspecified contents; clearing it makes the pool surely empty.
    m_rows.clear();
    return taken;
}

void ItemList::RowPool::refill(std::vector<ItemRenderer*> spare) {
    place({}, std::move(spare), false, true);
}

void ItemList::RowPool::dropAll() {
    for (ItemRenderer* row : m_rows)
        dropRow(row);
    m_rows.clear();
}

void ItemList::RowPool::moveIntoGroup() {
    for (ItemRenderer* row : m_rows) {
        row->setParent(m_scrolling.group());
        // QWidget::setParent hides the widget, so it has to be shown again.
        row->show();
    }
}

void ItemList::RowPool::relayout(bool remeasure) {
    place(current(), {}, false, remeasure);
}

// Rows that size themselves all exist already, so scrolling changes nothing for them. With a fixed
// height the rows are placed again only when the window shifts: with rows of 30, going from 0 to
// 29 keeps the first index at 0 and returns early.
void ItemList::RowPool::scrolled() {
    if (m_list.m_rowHeight <= 0 || !m_scrolling.group())
        return;
    // The bar can move while the group is being resized; the request is noted and place runs
    // another round.
    if (m_placing) {
        m_placeAgain = true;
        return;
    }
    const int total = m_source.count();
    const int size = std::min(total, capacity());
    const int windowFirst = std::clamp(m_scrolling.position() / m_list.m_rowHeight, 0, total - size);
    if (windowFirst == m_first && std::size_t(size) == m_rows.size())
        return;
    relayout();
}

// Rows from the insertion point on keep their items under higher indices. Two items inserted at 3
// turn row 3 into row 5, and arrange fills the gap at 3 and 4 where it is in view.
void ItemList::RowPool::inserted(int at, int added) {
    std::vector<Placed> kept = current();
    for (Placed& placed : kept) {
        if (placed.first >= at)
            placed.first += added;
    }
    place(std::move(kept), {}, false, false);
}

// Removing two items at 3 frees rows 3 and 4 for reuse, turns row 5 into row 3 and leaves row 2
// alone.
void ItemList::RowPool::removed(int at, int gone) {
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
}

void ItemList::RowPool::reassign() {
    place(current(), {}, true, true);
}

void ItemList::RowPool::refreshStates() {
    for (ItemRenderer* row : m_rows) {
        row->setSelected(m_selection.contains(row->itemIndex()));
        row->setShowsCaret(showsCaret(row->itemIndex()));
    }
}

void ItemList::RowPool::relabel() {
    for (ItemRenderer* row : m_rows)
        row->setLabel(m_list.itemToLabel(row->data()));
}

void ItemList::RowPool::unhover() {
    for (ItemRenderer* row : m_rows)
        row->setHovered(false);
}

void ItemList::RowPool::disown() {
    for (ItemRenderer* row : m_rows)
        row->m_owner = nullptr;
}

// Makes the rows of the window in view: the kept rows go on showing the item at their paired
// index (taking it again when reassign), the spare ones and new ones from the factory fill the
// rest; what is left over goes.
void ItemList::RowPool::place(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign,
                              bool remeasure) {
    if (m_placing) {
        // Called back from a size change of the group; kept rows are already in place.
        m_placeAgain = true;
        return;
    }
    // Without a group nothing can hold rows, so those passed in are dropped.
    if (!m_scrolling.group()) {
        for (ItemRenderer* row : spare)
            dropRow(row);
        for (const Placed& placed : kept)
            dropRow(placed.second);
        m_rows.clear();
        return;
    }
    m_placing = true;
    arrange(std::move(kept), std::move(spare), reassign, remeasure);
    // Each further round starts from the rows just stored. The limit ends a layout that never
    // settles, where each resize provokes the next.
    for (int round = 0; m_placeAgain && round < 4; ++round) {
        m_placeAgain = false;
        arrange(current(), {}, false, false);
    }
    m_placeAgain = false;
    m_placing = false;
}

void ItemList::RowPool::arrange(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign,
                                bool remeasure) {
    QWidget* group = m_scrolling.group();
    const int total = m_source.count();
    const int width = m_scrolling.viewport()->width();
    const int rowHeight = m_list.m_rowHeight;
    int windowFirst = 0;
    int windowSize = 0;
    if (m_factory) {
        if (rowHeight > 0) {
            windowSize = std::min(total, capacity());
            windowFirst = std::clamp(m_scrolling.position() / rowHeight, 0, total - windowSize);
        } else {
            windowSize = total;
        }
    }

    std::vector<ItemRenderer*> window(std::size_t(windowSize), nullptr);
    for (const Placed& placed : kept) {
        // For a window of 5 from index 10, the row for 12 goes to slot 2, while the row for 9 gets
        // slot -1 and becomes a spare.
        const int slot = placed.first - windowFirst;
        if (slot >= 0 && slot < windowSize && !window[std::size_t(slot)])
            window[std::size_t(slot)] = placed.second;
        else
            spare.push_back(placed.second);
    }
    // Marks the rows that got an item in this pass; they need measuring even when the others keep
    // their heights.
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
            row->setItemIndex(index);
        }
    }
    for (ItemRenderer* row : spare)
        dropRow(row);
    // Stored before any geometry changes, because a resize can call back into the pool, and the
    // next round builds on current().
    m_first = windowFirst;
    m_rows = std::move(window);

    int height = 0;
    if (rowHeight > 0) {
        for (int slot = 0; slot < windowSize; ++slot) {
            const QRect frame(0, (windowFirst + slot) * rowHeight, width, rowHeight);
            ItemRenderer* row = m_rows[std::size_t(slot)];
            if (row->geometry() != frame)
                row->setGeometry(frame);
        }
        height = total * rowHeight;
    } else {
        // Known heights hold only for the width they were measured at.
        remeasure = remeasure || width != m_measuredWidth;
        for (int slot = 0; slot < windowSize; ++slot) {
            ItemRenderer* row = m_rows[std::size_t(slot)];
            const int rowHeightNow =
                remeasure || fresh[std::size_t(slot)] ? measure(row, width) : row->height();
            const QRect frame(0, height, width, rowHeightNow);
            if (row->geometry() != frame)
                row->setGeometry(frame);
            height += row->height();
        }
    }
    m_measuredWidth = width;
    for (ItemRenderer* row : m_rows) {
        // Rows are shown only after they have their frames, so they do not appear at a former
        // place.
        if (row->isHidden())
            row->show();
    }
    // Heights cached for another width may belong to other rows or items by now.
    m_hfwWidth = -1;
    const bool heightChanged = height != m_contentHeight;
    // Set before the resize, so that anything asking for the height during it gets the new one.
    m_contentHeight = height;
    if (group->size() != QSize(width, height))
        group->resize(width, height);
    // Scrolling rows of fixed height leaves the total unchanged, which spares the parent layout a
    // pass on each step.
    if (heightChanged)
        m_list.updateGeometry();
}

} // namespace lumeth
