/*
 * Builds the query part of an address: withQuery joins the address to the result of encode(),
 * which writes each pair through encodeText and encodeValue. Names and texts are percent-encoded,
 * so a '&' or '=' inside them is not taken for a separator.
 */
#include "platform/net/HttpQuery.h"

#include <cmath>
#include <QUrl>

namespace lumeth::HttpQuery {

namespace {

// Decides by the stored type, not by the content: the double 2.5 is rounded and goes out as "3",
// while the text "2.5" stays "2.5".
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString encodeText(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString encodeValue(const QVariant& value) {
    if (isNumber(value)) {
        const double number = value.toDouble();
        // Counts and ids are whole numbers held in reals; "50.0" must go out as "50".
        if (std::isfinite(number))
            return QString::number(static_cast<qint64>(std::llround(number)));
        // Infinity and NaN have no integer form; encode() still sends the pair, as "name=".
        return {};
    }
    return encodeText(value.toString());
}

QString encode(const HttpParameters& parameters) {
    QStringList parts;
    parts.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        parts << encodeText(name) + u'=' + encodeValue(value);
    return parts.join(u'&');
}

QString withQuery(const QString& url, const HttpParameters& parameters) {
    if (parameters.isEmpty())
        return url;
    return url + u'?' + encode(parameters);
}

} // namespace lumeth::HttpQuery
