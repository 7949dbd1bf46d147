/*
 * Turns the pointer events of the list's viewport into taps and feeds them to the kinetic scroller
 * on the way. A press goes from active to ended, and may be cancelled in between: it then still
 * drives the scroller but no longer counts as a tap. Every end of a press goes through end(),
 * which also releases the row held down.
 */
#include "platform/ui/lists/ItemListTapTracker.h"

#include "platform/ui/lists/ItemListRowPool.h"
#include "platform/ui/lists/ItemListScrolling.h"
#include "platform/ui/lists/ItemRenderer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace lumeth {

ItemList::TapTracker::TapTracker(ItemList& list, const Scrolling& scrolling, const RowPool& rows)
    : m_list(list)
    , m_scrolling(scrolling)
    , m_rows(rows) {}

ItemList::TapTracker::Step ItemList::TapTracker::pointer(QMouseEvent* event) {
    if (!m_list.isEnabled()) {
        abandon();
        return {};
    }
    const QPointF global = event->globalPosition();
    const QPointF local = m_scrolling.viewport()->mapFromGlobal(global);
    const bool scrolling = m_list.m_scrolling;
    QScroller* scroller = m_scrolling.scroller();
    Step step;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton)
            return {};
        // The release of the press before never came, so its row is let go first.
        if (m_active)
            end();
        // A press that stops a moving list, or the moving column around a list that does not
        // scroll, is the student catching the scroll, not a choice.
        const bool wasFlicking =
            scrolling ? scroller->state() == QScroller::Scrolling : enclosingScrollerMoves();
        const bool stoppedFlick =
            scrolling ? scroller->handleInput(QScroller::InputPress, local, event->timestamp()) && wasFlicking
                      : wasFlicking;
        m_active = true;
        m_cancelled = stoppedFlick;
        m_pressGlobal = global;
        // Fixed at the press: the tap counts for this index wherever the release lands. Outside
        // the rows it is -1, no row goes down, and the release still reports a tap.
        m_pressedIndex = m_rows.indexAt(global);
        if (!m_cancelled) {
            m_pressedRow = m_rows.rowAt(m_pressedIndex);
            if (m_pressedRow)
                m_pressedRow->setDown(true);
        }
        break;
    }
    case QEvent::MouseMove:
        if (!m_active)
            return {};
        // The button went up somewhere else, so no release will follow.
        if (!(event->buttons() & Qt::LeftButton)) {
            abandon();
            return {};
        }
        if (scrolling)
            scroller->handleInput(QScroller::InputMove, local, event->timestamp());
        if (!m_cancelled && wanderedOff(global))
            cancel();
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton || !m_active)
            return {};
        if (scrolling)
            scroller->handleInput(QScroller::InputRelease, local, event->timestamp());
        // Copied before end(), which sets m_cancelled and puts the index back to -1.
        step.tapped = !m_cancelled;
        step.index = m_pressedIndex;
        end();
        break;
    default:
        return {};
    }
    // A list that does not scroll leaves the pointer to the scrolling column around it too.
    step.taken = scrolling;
    return step;
}

void ItemList::TapTracker::cancel() {
    m_cancelled = true;
    if (m_pressedRow)
        m_pressedRow->setDown(false);
    m_pressedRow = nullptr;
}

void ItemList::TapTracker::abandon() {
    if (!m_active)
        return;
    end();
    // A scroller left in a press or drag would go on waiting for the release; one already flinging
    // runs on.
    if (m_scrolling.area() && m_scrolling.scroller()->state() != QScroller::Scrolling)
        m_scrolling.scroller()->stop();
}

void ItemList::TapTracker::end() {
    cancel();
    m_active = false;
    m_pressedIndex = -1;
}

// Measures in metres, as the scroller does, adding both axes. At 4000 pixels per metre and a start
// distance of 0.005, a move of 12 across and 9 down gives 0.003 + 0.00225 = 0.00525, which is no
// tap any more. Without usable metrics the platform's drag distance in pixels decides.
bool ItemList::TapTracker::wanderedOff(const QPointF& global) const {
    const QPointF delta = global - m_pressGlobal;
    QScroller* scroller = m_scrolling.scroller();
    const QPointF perMeter = scroller->pixelPerMeter();
    const qreal dragStart =
        scroller->scrollerProperties().scrollMetric(QScrollerProperties::DragStartDistance).toReal();
    if (perMeter.x() <= 0 || perMeter.y() <= 0 || dragStart <= 0)
        return delta.manhattanLength() > QGuiApplication::styleHints()->startDragDistance();
    return qAbs(delta.x() / perMeter.x()) + qAbs(delta.y() / perMeter.y()) > dragStart;
}

bool ItemList::TapTracker::enclosingScrollerMoves() const {
    for (QWidget* ancestor = m_list.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Asked first because QScroller::scroller() would create a scroller for a widget that has
        // none.
        if (QScroller::hasScroller(ancestor) &&
            QScroller::scroller(ancestor)->state() == QScroller::Scrolling)
            return true;
    }
    return false;
}

} // namespace lumeth
