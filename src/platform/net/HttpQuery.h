#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace lumeth {

// Name/value pairs of a query, in the order they are sent; a name may repeat.
using HttpParameters = QList<std::pair<QString, QVariant>>;

namespace HttpQuery {

// A value as it appears in a query: numbers as decimal integers, everything else as its text,
// percent-encoded (RFC 3986: only unreserved characters stay as they are).
[[nodiscard]] QString encodeValue(const QVariant& value);

// "name=value&name=value", each part encoded; empty for no parameters.
[[nodiscard]] QString encode(const HttpParameters& parameters);

// The address followed by "?" and the encoded parameters, or the address alone when there are none.
[[nodiscard]] QString withQuery(const QString& url, const HttpParameters& parameters);

} // namespace HttpQuery
} // namespace lumeth
