#include "platform/net/HttpHeaders.h"

#include <QStringDecoder>

namespace lumeth {

namespace {

// Header values are bytes; a service that writes its texts in UTF-8 gets them back whole, any
// other bytes are taken as Latin-1.
QString decode(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QStringLiteral("");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace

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
            return decode(entry.second);
    }
    return {};
}

} // namespace lumeth
