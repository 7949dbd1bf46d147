#include "platform/ui/lists/ItemListScrolling.h"

#include <QLayout>

namespace lumeth {

bool ItemList::Scrolling::adopt(QScrollArea* area, QWidget* group, QObject* input) {
    if (m_area) {
        m_area->viewport()->removeEventFilter(input);
        QObject::disconnect(m_area->verticalScrollBar(), nullptr, input, nullptr);
        QObject::disconnect(scroller(), nullptr, input, nullptr);
        scroller()->stop();
    }
    if (m_group)
        m_group->removeEventFilter(input);
    m_area = area;
    m_group = group;
    if (!m_area || !m_group || m_area->widget() != m_group) {
        m_area = nullptr;
        m_group = nullptr;
        return false;
    }
    // The list places its rows itself and sizes the group to them.
    delete m_group->layout();
    m_area->setWidgetResizable(false);
    // A tap on a list must not take the keyboard focus from a text input.
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->viewport()->installEventFilter(input);
    m_group->installEventFilter(input);
    return true;
}

void ItemList::Scrolling::apply(bool enabled) {
    if (!m_area)
        return;
    // A phone list shows no scroll bar: it scrolls by drag and fling, and its rows take the
    // whole width. The bar stays as the holder of the scroll position.
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!enabled) {
        scroller()->stop();
        bar()->setValue(0);
    }
}

void ItemList::Scrolling::scrollTo(int position) {
    if (!m_area)
        return;
    scroller()->stop();
    bar()->setValue(position);
}

} // namespace lumeth
