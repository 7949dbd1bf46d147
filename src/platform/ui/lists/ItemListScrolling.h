#pragma once

#include "platform/ui/lists/ItemList.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace lumeth {

// The skin's scroller around the group that holds the rows: the scroll position and the
// kinetic scroller, and the events of its viewport and of the group handed to the list.
class ItemList::Scrolling {
public:
    [[nodiscard]] QScrollArea* area() const { return m_area; }
    [[nodiscard]] QWidget* group() const { return m_group; }
    [[nodiscard]] QWidget* viewport() const { return m_area ? m_area->viewport() : nullptr; }
    [[nodiscard]] QScrollBar* bar() const { return m_area ? m_area->verticalScrollBar() : nullptr; }
    [[nodiscard]] QScroller* scroller() const { return QScroller::scroller(viewport()); }
    [[nodiscard]] int position() const { return m_area ? bar()->value() : 0; }
    [[nodiscard]] int maxPosition() const { return m_area ? bar()->maximum() : 0; }

    // Takes the skin's scroller and group when the group is the scroller's widget, handing the
    // events of both to input; else holds none. Ends what input had of the ones held before.
    bool adopt(QScrollArea* area, QWidget* group, QObject* input);
    // Whether the list scrolls; one that does not stays at the top.
    void apply(bool enabled);
    // Stops a fling there.
    void scrollTo(int position);

private:
    QPointer<QScrollArea> m_area;
    QPointer<QWidget> m_group;
};

} // namespace lumeth
