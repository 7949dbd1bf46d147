#include "platform/net/HttpHeaders.h"

namespace lumeth {

HttpHeaders::HttpHeaders(QList<Entry> entries)
    : m_entries(std::move(entries)) {}

bool HttpHeaders::contains(QByteArrayView name) const {
    for (const Entry& entry : m_entries) {
        if (name.compare(entry.first, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString HttpHeaders::value(QByteArrayView name) const {
    for (const Entry& entry : m_entries) {
        if (name.compare(entry.first, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.second);
    }
    return {};
}

} // namespace lumeth
