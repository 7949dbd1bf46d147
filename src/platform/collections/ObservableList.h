#pragma once

#include <QList>
#include <QObject>

#include <utility>

namespace lumeth {

// The notifications of an observable list; moc needs them on a class that is not a template.
class ObservableListBase : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObservableListBase)

public:
    explicit ObservableListBase(QObject* parent = nullptr);

signals:
    void itemsInserted(int first, int count);
    void itemsRemoved(int first, int count);
    // The whole list may have changed: observers read it again from the start.
    void refreshed();
};

// A list that tells its observers when items are added or removed, or when it is refreshed.
// Changes inside an item are the item's own business and raise nothing here.
template <typename T> class ObservableList : public ObservableListBase {
public:
    explicit ObservableList(QList<T> items = {}, QObject* parent = nullptr)
        : ObservableListBase(parent)
        , m_items(std::move(items)) {}

    [[nodiscard]] qsizetype size() const { return m_items.size(); }
    [[nodiscard]] bool isEmpty() const { return m_items.isEmpty(); }
    [[nodiscard]] const T& at(qsizetype index) const { return m_items.at(index); }
    [[nodiscard]] qsizetype indexOf(const T& item) const { return m_items.indexOf(item); }
    [[nodiscard]] const QList<T>& items() const { return m_items; }
    [[nodiscard]] auto begin() const { return m_items.cbegin(); }
    [[nodiscard]] auto end() const { return m_items.cend(); }

    void append(T item) { insert(m_items.size(), std::move(item)); }

    void insert(qsizetype index, T item) {
        m_items.insert(index, std::move(item));
        emit itemsInserted(int(index), 1);
    }

    void removeAt(qsizetype index) {
        m_items.removeAt(index);
        emit itemsRemoved(int(index), 1);
    }

    void refresh() { emit refreshed(); }

private:
    QList<T> m_items;
};

} // namespace lumeth
