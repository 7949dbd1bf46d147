#pragma once

#include "platform/collections/ObservableList.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/lists/SkinnableList.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <memory>

namespace lumeth {

class ItemRenderer;

// A selection change made by a tap on a list, with the selected index before and after (-1: none).
class ListEvent : public Event {
public:
    static constexpr char CHANGE[] = "change";

    ListEvent(const QString& type, int oldIndex, int newIndex);

    [[nodiscard]] int oldIndex() const { return m_oldIndex; }
    [[nodiscard]] int newIndex() const { return m_newIndex; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    int m_oldIndex;
    int m_newIndex;
};

// The list control: the rows of an observable data list, made by a row factory, in the frame of a
// list skin (a scroller around the data group).
//  - Items are kept as QVariants of the data list's elements (QVariant::fromValue(element)).
//  - Rows: with a fixed row height (setRowHeight > 0) only the rows in view exist, recycled while
//    scrolling, so a list of 200 costs what a screenful costs; with row height 0 every row exists
//    and takes its own height (heightForWidth at the list's width, else its size hint).
//    Setting the factory again remakes every row. A change of the data list updates the rows.
//  - Selection: single (selectedIndex, -1 for none) or multiple (selectedIndices, ascending;
//    selectedIndex is then the lowest of them). Setting it by code raises nothing. A tap on a row
//    selects it (single) or toggles it (multiple); when that changed the selection,
//    ListEvent::CHANGE is dispatched with the old and new selectedIndex (for multiple selection
//    the index tapped, or -1 when the tap deselected it). A tap on the selected row of a
//    single-selection list changes nothing and raises nothing. A disabled list takes no taps.
//    Every tap on the list, on a row or not, then dispatches TAP on the list. An insert or a
//    removal moves the selection with its items; a removed item leaves it; after a refresh the
//    items still in the list stay selected. The caret (showsCaret) is on the row last selected
//    and shows only while the list itself has the keyboard focus.
//  - Scrolling: kinetic (touch, and a mouse drag on the desktop); a drag is not a tap, nor is a
//    press that stops a moving list (or, for a list that does not scroll, its moving column). The
//    vertical scroll position can be read and set. With scrolling disabled the list takes the
//    height of all its rows (heightForWidth) and never scrolls, for a list inside a scrolling column.
class ItemList : public SkinnableList, public EventDispatcher {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemList)

public:
    static constexpr char TAP[] = "listTap";

    using RendererFactory = std::function<ItemRenderer*()>;
    using LabelFunction = std::function<QString(const QVariant&)>;

    explicit ItemList(const QString& styleName = {}, QWidget* parent = nullptr);
    ~ItemList() override;

    // Shows the elements of list (kept alive by the list control); nullptr shows nothing.
    template <class T> void setDataProvider(std::shared_ptr<ObservableList<T>> list) {
        if (!list) {
            setDataSource({}, nullptr, {}, {});
            return;
        }
        ObservableList<T>* raw = list.get();
        setDataSource(
            std::shared_ptr<void>(list, raw), raw, [raw] { return int(raw->size()); },
            [raw](int index) { return QVariant::fromValue(raw->at(index)); });
    }
    [[nodiscard]] int count() const;
    [[nodiscard]] QVariant itemAt(int index) const;
    [[nodiscard]] int indexOfItem(const QVariant& item) const;

    void setItemRendererFactory(RendererFactory factory);
    void setLabelFunction(LabelFunction function);
    // The label function's text, or the item as a string without one.
    [[nodiscard]] QString itemToLabel(const QVariant& item) const;

    [[nodiscard]] int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);

    [[nodiscard]] bool allowMultipleSelection() const { return m_multiple; }
    void setAllowMultipleSelection(bool allow);
    [[nodiscard]] int selectedIndex() const;
    void setSelectedIndex(int index);
    [[nodiscard]] QList<int> selectedIndices() const;
    void setSelectedIndices(const QList<int>& indices);
    [[nodiscard]] QVariant selectedItem() const;
    // Selects the first element equal to item; an item not in the list clears the selection.
    void setSelectedItem(const QVariant& item);
    [[nodiscard]] QList<QVariant> selectedItems() const;
    // Selects the first element equal to each item (all of them only with multiple selection);
    // items not in the list are left out.
    void setSelectedItems(const QList<QVariant>& items);

    [[nodiscard]] bool isScrollingEnabled() const { return m_scrolling; }
    void setScrollingEnabled(bool enabled);
    [[nodiscard]] int scrollPosition() const;
    void setScrollPosition(int position);
    [[nodiscard]] int maxScrollPosition() const;

    // The row showing index, nullptr when that row does not exist (out of view).
    [[nodiscard]] ItemRenderer* rendererAt(int index) const;
    // The rows that exist, in index order.
    [[nodiscard]] QList<ItemRenderer*> renderers() const;

    [[nodiscard]] EventDispatcher* eventParent() const override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void skinAttached() override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setDataSource(std::shared_ptr<void> keepAlive, ObservableListBase* notifier,
                       std::function<int()> count, std::function<QVariant(int)> itemAt);

    // The parts of the list's private part, each in its own ItemList*.h.
    class Source;
    class Selection;
    class Scrolling;
    class RowPool;
    class TapTracker;
    struct Private;
    std::unique_ptr<Private> d;
    int m_rowHeight = 0;
    bool m_multiple = false;
    bool m_scrolling = true;
};

} // namespace lumeth
