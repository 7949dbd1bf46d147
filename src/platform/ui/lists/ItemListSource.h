#pragma once

#include "platform/ui/lists/ItemList.h"

#include <functional>
#include <memory>

namespace lumeth {

// The data list that a list shows, its elements read as QVariants; kept alive while it is shown.
class ItemList::Source {
public:
    // Items are the same only when they are of one type and equal.
    [[nodiscard]] static bool sameItem(const QVariant& a, const QVariant& b) {
        return a.metaType() == b.metaType() && a == b;
    }

    [[nodiscard]] ObservableListBase* notifier() const { return m_notifier; }
    [[nodiscard]] int count() const { return m_count ? m_count() : 0; }
    // An invalid QVariant out of range.
    [[nodiscard]] QVariant itemAt(int index) const {
        return m_itemAt && index >= 0 && index < count() ? m_itemAt(index) : QVariant();
    }
    // The first index holding item, -1 when none does.
    [[nodiscard]] int indexOf(const QVariant& item) const;

    void set(std::shared_ptr<void> keepAlive, ObservableListBase* notifier, std::function<int()> count,
             std::function<QVariant(int)> itemAt);

private:
    std::shared_ptr<void> m_keepAlive;
    ObservableListBase* m_notifier = nullptr;
    std::function<int()> m_count;
    std::function<QVariant(int)> m_itemAt;
};

} // namespace lumeth
