/*
 * Joins the data source, the selection, the scroller, the row pool and the tap tracker into one
 * list control. Data changes, pointer events and setters reach these parts through the private
 * struct, which updates the selection before the rows, because rows read their selected state from
 * it. Geometry depends on the skin's scroller and data group, so the getters that need them ask
 * for the skin first. Setting the selection by code only refreshes the rows, while a tap also
 * dispatches events, whose handlers may destroy the list.
 */
#include "platform/ui/lists/ItemList.h"

#include "platform/ui/lists/ItemListRowPool.h"
#include "platform/ui/lists/ItemListScrolling.h"
#include "platform/ui/lists/ItemListSelection.h"
#include "platform/ui/lists/ItemListSource.h"
#include "platform/ui/lists/ItemListTapTracker.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumeth {

ListEvent::ListEvent(const QString& type, int oldIndex, int newIndex)
    : Event(type)
    , m_oldIndex(oldIndex)
    , m_newIndex(newIndex) {}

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

} // namespace

// Wires the parts: the skin's scroller and the data list's changes to the rows, the pointer to
// the tap tracker, and a tap to the selection and the list's events.
struct ItemList::Private {
    // The pool takes references to taps and input before those two are constructed, so its
    // constructor may only bind them. The list's own m_rowHeight, m_multiple and m_scrolling are
    // declared after d and have no value yet at this point either.
    explicit Private(ItemList* list)
        : q(list)
        , selection(source)
        , rows(*list, source, selection, scrolling, taps, input)
        , taps(*list, scrolling, rows)
        , input([this](QObject* watched, QEvent* event) { return filter(watched, event); }) {}

    ItemList* q;
    Source source;
    Selection selection;
    Scrolling scrolling;
    RowPool rows;
    TapTracker taps;
    LabelFunction labelFunction;

    // Declared last: destroyed first, which ends the filters and connections before the rest goes.
    ListInput input;

    [[nodiscard]] bool fixedRows() const { return q->m_rowHeight > 0; }

    // Asks for the skin for its effect and drops the result: a skin that gets attached runs
    // skinAttached and so adoptSkin, which supplies the group and scroller.
    void ensureReady() const {
        if (!scrolling.group())
            static_cast<void>(q->skin());
    }

    [[nodiscard]] int heightAt(int width) const {
        ensureReady();
        return rows.heightAt(width);
    }

    void adoptSkin() {
        // Rows live inside the skin's data group, so a skin that cannot be adopted leaves no rows.
        // The relayout for a later skin makes them again.
        if (!scrolling.adopt(q->scroller(), q->dataGroup(), &input)) {
            rows.dropAll();
            return;
        }
        QObject::connect(scrolling.bar(), &QScrollBar::valueChanged, &input, [this] { scrolled(); });
        // Once the content moves, by the finger or by its own momentum, the press under way must
        // not end as a tap.
        QObject::connect(scrolling.scroller(), &QScroller::stateChanged, &input,
                         [this](QScroller::State state) {
                             if (state == QScroller::Dragging || state == QScroller::Scrolling)
                                 taps.cancel();
                         });
        // Rows kept from an earlier skin change their parent first, because relayout places and
        // measures rows but does not move them into the new group.
        rows.moveIntoGroup();
        scrolling.apply(q->m_scrolling);
        rows.relayout(true);
    }

    void scrolled() {
        // With scrolling off the position is pinned to 0. Setting the bar back emits valueChanged
        // again, and that nested call, now at 0, goes on to the rows.
        if (!q->m_scrolling && scrolling.position() != 0) {
            scrolling.bar()->setValue(0);
            return;
        }
        rows.scrolled();
    }

    // Scrolls to the top without placing rows for the data being replaced.
    void resetPosition() {
        if (!scrolling.area())
            return;
        // Kinetic motion has to stop first, or it would go on moving the bar after the reset.
        scrolling.scroller()->stop();
        rows.withoutPlacing([this] { scrolling.bar()->setValue(0); });
    }

    void select(QList<int> indices, int caret) {
        selection.set(std::move(indices), caret, q->m_multiple);
        rows.refreshStates();
    }

    // --- data list ---

    void inserted(int at, int added) {
        taps.cancel();
        // The selection shifts before the rows do, because rows newly filled by the pool read it.
        // With item 3 selected, two items inserted at 1 make it 5; refreshStates then covers the
        // rows that were only renumbered.
        selection.inserted(at, added);
        rows.inserted(at, added);
        rows.refreshStates();
    }

    void removed(int at, int gone) {
        taps.cancel();
        selection.removed(at, gone);
        rows.removed(at, gone);
        rows.refreshStates();
    }

    void refreshed() {
        taps.cancel();
        // After a refresh the old indices no longer identify items, so the selection is found
        // again first, and then each existing row takes its item anew.
        selection.refound(q->m_multiple);
        rows.refreshStates();
        rows.reassign();
    }

    // --- pointer ---

    bool pointer(QMouseEvent* event) {
        const TapTracker::Step step = taps.pointer(event);
        if (step.tapped) {
            // A handler run by tap may delete the list and this struct with it. The guard is then
            // null, and returning true keeps Qt from passing the event on to a viewport that may
            // be gone too.
            const QPointer<ItemList> guard(q);
            tap(step.index);
            if (!guard)
                return true;
        }
        if (!step.taken)
            return false;
        event->accept();
        return true;
    }

    // Selects before dispatching, so that handlers see the new selection. An index outside the
    // data, such as -1 for a tap beside the rows, skips the selection and only raises TAP. The
    // guard is checked between the two events, because a CHANGE handler may delete the list.
    void tap(int index) {
        const QPointer<ItemList> guard(q);
        if (index >= 0 && index < source.count()) {
            const int oldIndex = selection.first();
            if (!q->m_multiple) {
                if (oldIndex != index) {
                    select({index}, index);
                    ListEvent change(QString::fromLatin1(ListEvent::CHANGE), oldIndex, index);
                    q->dispatchEvent(change);
                }
            } else {
                const bool wasSelected = selection.contains(index);
                select(selection.toggled(index), index);
                // The old index is the lowest one selected, not the one tapped: with 2 and 5
                // selected, a tap on 5 reports 2 and -1.
                ListEvent change(QString::fromLatin1(ListEvent::CHANGE), oldIndex, wasSelected ? -1 : index);
                q->dispatchEvent(change);
            }
            if (!guard)
                return;
        }
        Event tapped(QString::fromLatin1(ItemList::TAP));
        q->dispatchEvent(tapped);
    }

    // Serves three kinds of watched objects. Events of rows and of the data group are only
    // observed; just the viewport's mouse events can be consumed. Entering a row of a disabled
    // list does not light it, while leaving one clears the hover in either state.
    bool filter(QObject* watched, QEvent* event) {
        if (auto* row = qobject_cast<ItemRenderer*>(watched)) {
            if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
                row->setHovered(event->type() == QEvent::Enter && q->isEnabled());
            return false;
        }
        if (watched == scrolling.group()) {
            // A row's size hint changed: rows of their own height are measured again.
            if (event->type() == QEvent::LayoutRequest && !fixedRows())
                rows.relayout(true);
            return false;
        }
        if (watched != scrolling.viewport())
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            // Measuring is not forced here: the pool measures again by itself when the width
            // differs, so a change of height alone keeps the known row heights.
            rows.relayout();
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

// The rows are child widgets and can outlive the private struct, since QWidget deletes children in
// its own destructor. Their back pointers are cleared here, while the list is still whole.
ItemList::~ItemList() {
    d->rows.disown();
}

int ItemList::count() const {
    return d->source.count();
}

QVariant ItemList::itemAt(int index) const {
    return d->source.itemAt(index);
}

int ItemList::indexOfItem(const QVariant& item) const {
    return d->source.indexOf(item);
}

void ItemList::setItemRendererFactory(RendererFactory factory) {
    d->taps.cancel();
    d->rows.setFactory(std::move(factory));
}

void ItemList::setLabelFunction(LabelFunction function) {
    d->labelFunction = std::move(function);
    d->rows.relabel();
    // Other texts can change the height of rows that size themselves; rows of fixed height keep
    // their frames.
    if (!d->fixedRows())
        d->rows.relayout(true);
}

QString ItemList::itemToLabel(const QVariant& item) const {
    if (d->labelFunction)
        return d->labelFunction(item);
    return item.toString();
}

// Negative heights count as 0, the mode in which rows size themselves. Crossing between 0 and a
// positive height also changes which rows exist, hence the full relayout.
void ItemList::setRowHeight(int height) {
    height = std::max(height, 0);
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    d->rows.relayout(true);
}

void ItemList::setAllowMultipleSelection(bool allow) {
    if (m_multiple == allow)
        return;
    m_multiple = allow;
    // Passes the present indices through the selection again, this time with the new mode.
    d->select(d->selection.indices(), d->selection.caret());
}

int ItemList::selectedIndex() const {
    return d->selection.first();
}

void ItemList::setSelectedIndex(int index) {
    d->select(index >= 0 ? QList<int>{index} : QList<int>{}, index);
}

QList<int> ItemList::selectedIndices() const {
    return d->selection.indices();
}

void ItemList::setSelectedIndices(const QList<int>& indices) {
    // The last index given is handed over as the caret, not the highest: {4, 1} gives 1.
    d->select(indices, indices.isEmpty() ? -1 : indices.last());
}

QVariant ItemList::selectedItem() const {
    return d->source.itemAt(selectedIndex());
}

void ItemList::setSelectedItem(const QVariant& item) {
    setSelectedIndex(indexOfItem(item));
}

QList<QVariant> ItemList::selectedItems() const {
    QList<QVariant> items;
    for (int index : d->selection.indices())
        items << d->source.itemAt(index);
    return items;
}

void ItemList::setSelectedItems(const QList<QVariant>& items) {
    QList<int> indices;
    for (const QVariant& item : items) {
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
    d->taps.abandon();
    d->scrolling.apply(m_scrolling);
    // hasHeightForWidth and the height wanted depend on the mode, so the parent layout has to ask
    // again.
    updateGeometry();
}

int ItemList::scrollPosition() const {
    d->ensureReady();
    return d->scrolling.position();
}

void ItemList::setScrollPosition(int position) {
    d->ensureReady();
    if (!m_scrolling)
        return;
    d->scrolling.scrollTo(position);
}

int ItemList::maxScrollPosition() const {
    d->ensureReady();
    return d->scrolling.maxPosition();
}

ItemRenderer* ItemList::rendererAt(int index) const {
    d->ensureReady();
    return d->rows.rowAt(index);
}

QList<ItemRenderer*> ItemList::renderers() const {
    d->ensureReady();
    const std::vector<ItemRenderer*>& rows = d->rows.rows();
    return QList<ItemRenderer*>(rows.begin(), rows.end());
}

// Climbs past plain widgets to the nearest ancestor that is also a dispatcher. With none above,
// nullptr ends the event's path at this list.
EventDispatcher* ItemList::eventParent() const {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(ancestor))
            return dispatcher;
    }
    return nullptr;
}

// The width is that of the widest existing row, which with a fixed row height means the rows in
// view; without a usable one the skin's hint serves. Passing -1 asks for the height as last laid
// out.
QSize ItemList::sizeHint() const {
    d->ensureReady();
    int width = 0;
    for (ItemRenderer* row : d->rows.rows())
        width = std::max({width, row->sizeHint().width(), row->minimumWidth()});
    if (width <= 0)
        width = SkinnableList::sizeHint().width();
    return {width, d->heightAt(-1)};
}

bool ItemList::hasHeightForWidth() const {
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
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // The filter lights no rows while the list is disabled, but a row already under the
        // pointer would stay lit, so hover is cleared here along with the press.
        d->taps.abandon();
        d->rows.unhover();
    }
}

void ItemList::focusInEvent(QFocusEvent* event) {
    SkinnableList::focusInEvent(event);
    // The caret depends on hasFocus(), so gaining or losing the focus has to update the rows.
    d->rows.refreshStates();
}

void ItemList::focusOutEvent(QFocusEvent* event) {
    SkinnableList::focusOutEvent(event);
    d->rows.refreshStates();
}

void ItemList::setDataSource(std::shared_ptr<void> keepAlive, ObservableListBase* notifier,
                             std::function<int()> count, std::function<QVariant(int)> itemAt) {
    // Cut before the source is replaced, because that may release the last reference to the old
    // list. Only connections received by input end; other listeners of the same data list keep
    // theirs.
    if (d->source.notifier())
        QObject::disconnect(d->source.notifier(), nullptr, &d->input, nullptr);
    d->taps.cancel();
    d->resetPosition();
    // The rows are taken out before the source changes, so none stands for an index of the new
    // data, and they come back as spares for refill. The selection must be cleared before that,
    // since refill reads it for each row.
    std::vector<ItemRenderer*> spare = d->rows.takeAll();
    d->source.set(std::move(keepAlive), notifier, std::move(count), std::move(itemAt));
    if (notifier) {
        Private* p = d.get();
        connect(notifier, &ObservableListBase::itemsInserted, &d->input,
                [p](int first, int added) { p->inserted(first, added); });
        connect(notifier, &ObservableListBase::itemsRemoved, &d->input,
                [p](int first, int gone) { p->removed(first, gone); });
        connect(notifier, &ObservableListBase::refreshed, &d->input, [p] { p->refreshed(); });
    }
    d->selection.clear();
    d->rows.refill(std::move(spare));
}

} // namespace lumeth
