#pragma once

#include "platform/ui/lists/ItemList.h"

#include <QPointer>
#include <QPointF>

class QMouseEvent;

namespace lumeth {

// A press on the list from its start to its end: the scroller it feeds, the row it holds down,
// and whether it is still a tap.
class ItemList::TapTracker {
public:
    // What a pointer event on the list's viewport came to.
    struct Step {
        // The list takes the event.
        bool taken = false;
        // The press ended in a tap, on index (-1: outside the rows).
        bool tapped = false;
        int index = -1;
    };

    TapTracker(ItemList& list, const Scrolling& scrolling, const RowPool& rows);

    Step pointer(QMouseEvent* event);
    // The press goes on, but is no tap any more.
    void cancel();
    // The press ended without its release reaching the list.
    void abandon();
    void rowGone(const ItemRenderer* row) {
        if (row == m_pressedRow)
            cancel();
    }

private:
    void end();
    // How far a press may wander and still be a tap: where the scroller would start a drag.
    [[nodiscard]] bool wanderedOff(const QPointF& global) const;
    // Whether a scroller of a widget around the list is moving on its own (the press reaches the
    // list before the column that feeds its scroller).
    [[nodiscard]] bool enclosingScrollerMoves() const;

    ItemList& m_list;
    const Scrolling& m_scrolling;
    const RowPool& m_rows;

    QPointer<ItemRenderer> m_pressedRow;
    int m_pressedIndex = -1;
    bool m_active = false;
    bool m_cancelled = false;
    QPointF m_pressGlobal;
};

} // namespace lumeth
