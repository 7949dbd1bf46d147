/*
 * Keeps the selection as two parallel lists, the ascending indices and the items they held, plus
 * the caret. A new selection is cleaned up in set(), where refound() ends too, while inserted()
 * and removed() only shift indices and read nothing from the source. The ascending order must
 * survive every change, because contains() does a binary search.
 */
#include "platform/ui/lists/ItemListSelection.h"

#include "platform/ui/lists/ItemListSource.h"

#include <utility>

namespace lumeth {

void ItemList::Selection::set(QList<int> indices, int caret, bool multiple) {
    const int total = m_source.count();
    indices.erase(std::remove_if(indices.begin(), indices.end(),
                                 [total](int index) { return index < 0 || index >= total; }),
                  indices.end());
    // The order given decides here, before the sort: {5, 2} for a single selection keeps 5, not 2.
    if (!multiple && indices.size() > 1)
        indices = {indices.first()};
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    m_indices = indices;
    m_values.clear();
    for (int index : std::as_const(m_indices))
        m_values << m_source.itemAt(index);
    m_caret = caret >= 0 && caret < total ? caret : -1;
}

void ItemList::Selection::clear() {
    m_indices.clear();
    m_values.clear();
    m_caret = -1;
}

// An added index goes at the end, so the result is not sorted until set() has taken it.
QList<int> ItemList::Selection::toggled(int index) const {
    QList<int> indices = m_indices;
    if (contains(index))
        indices.removeOne(index);
    else
        indices << index;
    return indices;
}

void ItemList::Selection::inserted(int at, int added) {
    for (int& index : m_indices) {
        if (index >= at)
            index += added;
    }
    if (m_caret >= at)
        m_caret += added;
}

// Rebuilds both lists together so that they stay parallel. With 2 items gone at 3, the selection
// {1, 4, 6} becomes {1, 4}: 4 was removed and 6 moved up.
void ItemList::Selection::removed(int at, int gone) {
    QList<int> keptIndices;
    QList<QVariant> keptValues;
    for (int i = 0; i < m_indices.size(); ++i) {
        const int index = m_indices[i];
        if (index >= at && index < at + gone)
            continue;
        keptIndices << (index >= at + gone ? index - gone : index);
        keptValues << m_values[i];
    }
    m_indices = keptIndices;
    m_values = keptValues;
    if (m_caret >= at + gone)
        m_caret -= gone;
    else if (m_caret >= at)
        m_caret = -1;
}

void ItemList::Selection::refound(bool multiple) {
    const int total = m_source.count();
    QList<int> found;
    for (int i = 0; i < m_indices.size(); ++i) {
        const int index = m_indices[i];
        // An item still at its old index keeps it, which matters when equal items occur twice.
        // Otherwise it takes the first equal index not yet claimed.
        if (index < total && !found.contains(index) &&
            Source::sameItem(m_source.itemAt(index), m_values[i])) {
            found << index;
            continue;
        }
        for (int j = 0; j < total; ++j) {
            if (!found.contains(j) && Source::sameItem(m_source.itemAt(j), m_values[i])) {
                found << j;
                break;
            }
        }
    }
    if (m_caret >= total)
        m_caret = -1;
    set(found, m_caret, multiple);
}

} // namespace lumeth
