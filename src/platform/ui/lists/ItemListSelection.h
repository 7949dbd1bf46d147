#pragma once

#include "platform/ui/lists/ItemList.h"

#include <QList>
#include <QVariant>

#include <algorithm>

namespace lumeth {

// Which items of a list are selected, and the caret: the index last selected.
class ItemList::Selection {
public:
    explicit Selection(const Source& source)
        : m_source(source) {}

    // Ascending.
    [[nodiscard]] const QList<int>& indices() const { return m_indices; }
    // The lowest selected index, -1 for none.
    [[nodiscard]] int first() const { return m_indices.isEmpty() ? -1 : m_indices.first(); }
    [[nodiscard]] bool contains(int index) const {
        return std::binary_search(m_indices.cbegin(), m_indices.cend(), index);
    }
    [[nodiscard]] int caret() const { return m_caret; }

    // Keeps of indices those in the list, once each and ascending, only the first unless multiple;
    // the caret only on an index in the list.
    void set(QList<int> indices, int caret, bool multiple);
    void clear();
    // The selected indices with index taken out when it is among them, added when not.
    [[nodiscard]] QList<int> toggled(int index) const;

    // The selection moves with its items; a removed item leaves it.
    void inserted(int at, int added);
    void removed(int at, int gone);
    // After a refresh: the items still in the list stay selected, where they are now.
    void refound(bool multiple);

private:
    const Source& m_source;
    // With the items they held when they were selected (to find them after a refresh).
    QList<int> m_indices;
    QList<QVariant> m_values;
    int m_caret = -1;
};

} // namespace lumeth
