/*
 * Searches the data list and swaps it for another, reading it through the functions handed to
 * set(). Where equal items occur twice, the search gives the lower index.
 */
#include "platform/ui/lists/ItemListSource.h"

#include <utility>

namespace lumeth {

int ItemList::Source::indexOf(const QVariant& item) const {
    const int total = count();
    for (int index = 0; index < total; ++index) {
        if (sameItem(itemAt(index), item))
            return index;
    }
    return -1;
}

void ItemList::Source::set(std::shared_ptr<void> keepAlive, ObservableListBase* notifier,
                           std::function<int()> count, std::function<QVariant(int)> itemAt) {
    m_keepAlive = std::move(keepAlive);
    m_notifier = notifier;
    m_count = std::move(count);
    m_itemAt = std::move(itemAt);
}

} // namespace lumeth
