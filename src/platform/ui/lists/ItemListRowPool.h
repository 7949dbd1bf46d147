#pragma once

#include "platform/ui/lists/ItemList.h"

#include <QPointF>

#include <utility>
#include <vector>

namespace lumeth {

// The rows that exist and where they stand in the data group. With a fixed row height a window
// of rows over the indices in view, recycled as it moves; else a row for every index, each of
// its own height. Rows come from the factory and show their item and its states.
class ItemList::RowPool {
public:
    RowPool(ItemList& list, const Source& source, const Selection& selection, const Scrolling& scrolling,
            TapTracker& taps, QObject& input);

    // In index order.
    [[nodiscard]] const std::vector<ItemRenderer*>& rows() const { return m_rows; }
    // The row showing index, nullptr when that row does not exist.
    [[nodiscard]] ItemRenderer* rowAt(int index) const {
        const int slot = index - m_first;
        return slot >= 0 && slot < int(m_rows.size()) ? m_rows[std::size_t(slot)] : nullptr;
    }
    // The index of the row under a point of the screen, -1 when none is.
    [[nodiscard]] int indexAt(const QPointF& global) const;
    // The height of all the rows at width (-1: the list's own width).
    [[nodiscard]] int heightAt(int width) const;

    // Drops every row and makes them again from factory.
    void setFactory(RendererFactory factory);
    // For new data: the rows are taken out while it comes, and placed again from the top.
    [[nodiscard]] std::vector<ItemRenderer*> takeAll();
    void refill(std::vector<ItemRenderer*> spare);
    void dropAll();
    // Into the group of a new skin.
    void moveIntoGroup();
    void relayout(bool remeasure = false);
    // The view moved: the window of rows follows once it no longer covers the view.
    void scrolled();
    // Runs change with the rows held where they are: what it scrolls places nothing.
    template <class Change> void withoutPlacing(Change&& change) {
        const bool wasPlacing = std::exchange(m_placing, true);
        const bool wasAgain = m_placeAgain;
        std::forward<Change>(change)();
        m_placing = wasPlacing;
        m_placeAgain = wasAgain;
    }

    // The rows go on showing the items they showed.
    void inserted(int at, int added);
    void removed(int at, int gone);
    // Every row takes its item again.
    void reassign();

    void refreshStates();
    void relabel();
    void unhover();
    // The list goes: its rows show in none.
    void disown();

private:
    using Placed = std::pair<int, ItemRenderer*>;

    [[nodiscard]] bool showsCaret(int index) const;
    // The rows that cover the view at any position.
    [[nodiscard]] int capacity() const;
    [[nodiscard]] std::vector<Placed> current() const;
    ItemRenderer* makeRow();
    void dropRow(ItemRenderer* row);
    void assign(ItemRenderer* row, int index);
    static int measure(ItemRenderer* row, int width);
    void place(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign, bool remeasure);
    void arrange(std::vector<Placed> kept, std::vector<ItemRenderer*> spare, bool reassign, bool remeasure);

    ItemList& m_list;
    const Source& m_source;
    const Selection& m_selection;
    const Scrolling& m_scrolling;
    TapTracker& m_taps;
    QObject& m_input;
    RendererFactory m_factory;

    // Showing the indices m_first, m_first + 1, ...
    int m_first = 0;
    std::vector<ItemRenderer*> m_rows;
    int m_contentHeight = 0;
    int m_measuredWidth = -1;
    mutable int m_hfwWidth = -1;
    mutable int m_hfwHeight = 0;
    bool m_placing = false;
    bool m_placeAgain = false;
};

} // namespace lumeth
