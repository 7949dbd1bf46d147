#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace lumeth {

// The header fields of a response, in the order the server sent them. Names keep their original
// spelling; look-ups ignore letter case, as header names do.
class HttpHeaders {
public:
    using Entry = std::pair<QByteArray, QByteArray>;

    HttpHeaders() = default;
    explicit HttpHeaders(QList<Entry> entries);

    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] bool contains(QByteArrayView name) const;
    // The first field of that name, as text (UTF-8 where it is valid, else Latin-1), or a null string
    // when absent.
    [[nodiscard]] QString value(QByteArrayView name) const;

private:
    QList<Entry> m_entries;
};

} // namespace lumeth
