#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace lumeth {

// Request header fields by name, sent as given.
using HttpHeaderMap = QMap<QString, QString>;

// One request as a command builds it; the address carries the query, if any.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QString url;
    HttpHeaderMap headers;
    QByteArray body;
};

// How long a transfer may stay silent before it ends as a transport failure.
inline constexpr int kDefaultTransferTimeoutMs = 30000;

} // namespace lumeth
