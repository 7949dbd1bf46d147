#pragma once

#include "platform/ui/UIComponent.h"

#include <QPointer>
#include <QString>
#include <QVariant>

namespace lumeth {

class ItemList;

// A row of an ItemList: what the list hands it (its item, its position, its states) and what it
// tells the list back (its height, through the widget's size hint or height-for-width). The list
// drives every setter; a row keeps nothing but these. Setters that get the held value do nothing;
// a new state asks for a display update (invalidateDisplayList), so a row redraws only when a state
// that it draws changed. DATA_CHANGE is dispatched on the row by setData, when anybody listens;
// setData always stores and tells, even the held item (the list hands a row its item again only
// when the data list was refreshed), and asks for no display update of its own.
// The row's background step is its display update, updateDisplayList(width, height): it runs at
// every redraw that a changed state asks for and at every resize, so a row that replaces it draws
// its own background for the states it reads (isSelected, isDown, isHovered, showsCaret).
class ItemRenderer : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemRenderer)

public:
    static constexpr char DATA_CHANGE[] = "dataChange";

    explicit ItemRenderer(QWidget* parent = nullptr);
    ~ItemRenderer() override;

    [[nodiscard]] const QVariant& data() const { return m_data; }
    virtual void setData(const QVariant& data);

    [[nodiscard]] int itemIndex() const { return m_itemIndex; }
    virtual void setItemIndex(int index);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    [[nodiscard]] bool showsCaret() const { return m_showsCaret; }
    virtual void setShowsCaret(bool showsCaret);

    [[nodiscard]] bool isDragging() const { return m_dragging; }
    virtual void setDragging(bool dragging);

    // The item's text by the list's label function; rows that draw no label may ignore it.
    [[nodiscard]] const QString& label() const { return m_label; }
    virtual void setLabel(const QString& label);

    // The list that shows the row, nullptr while it shows in none.
    [[nodiscard]] ItemList* owner() const;

protected:
    // Pointer states, set by the list: pressed while a press on the row lasts, hovered while the
    // pointer is over it.
    [[nodiscard]] bool isDown() const { return m_down; }
    virtual void setDown(bool down);
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    virtual void setHovered(bool hovered);

private:
    friend class ItemList;

    // A state that the row draws changed.
    void stateChanged();

    QPointer<ItemList> m_owner;
    QVariant m_data;
    QString m_label;
    int m_itemIndex = 0;
    bool m_selected = false;
    bool m_showsCaret = false;
    bool m_dragging = false;
    bool m_down = false;
    bool m_hovered = false;
};

} // namespace lumeth
