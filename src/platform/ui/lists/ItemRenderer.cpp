/*
 * Stores what the list hands a row and asks for a redraw when a drawn state really changes: those
 * setters compare first, then go through stateChanged(). The item, its index and the dragging flag
 * are stored without a redraw, and a new item is also announced to listeners.
 */
#include "platform/ui/lists/ItemRenderer.h"

#include "platform/ui/lists/ItemList.h"

namespace lumeth {

ItemRenderer::ItemRenderer(QWidget* parent)
    : UIComponent(parent) {}

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setData(const QVariant& data) {
    // Always told: a refreshed list hands a row its item again so that the row reads it anew.
    m_data = data;
    // The event is built only when somebody listens; by then data() already gives the new item.
    if (hasEventListener(QString::fromLatin1(DATA_CHANGE))) {
        Event changed(QString::fromLatin1(DATA_CHANGE));
        dispatchEvent(changed);
    }
}

void ItemRenderer::setItemIndex(int index) {
    m_itemIndex = index;
}

void ItemRenderer::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    stateChanged();
}

void ItemRenderer::setShowsCaret(bool showsCaret) {
    if (m_showsCaret == showsCaret)
        return;
    m_showsCaret = showsCaret;
    stateChanged();
}

void ItemRenderer::setDragging(bool dragging) {
    m_dragging = dragging;
}

void ItemRenderer::setLabel(const QString& label) {
    if (m_label == label)
        return;
    m_label = label;
    stateChanged();
}

// Turns null by itself when the list is destroyed, as m_owner is a QPointer.
ItemList* ItemRenderer::owner() const {
    return m_owner.data();
}

void ItemRenderer::setDown(bool down) {
    if (m_down == down)
        return;
    m_down = down;
    stateChanged();
}

void ItemRenderer::setHovered(bool hovered) {
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    stateChanged();
}

void ItemRenderer::stateChanged() {
    invalidateDisplayList();
    update();
}

} // namespace lumeth
