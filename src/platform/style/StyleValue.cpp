/*
 * Converts loosely typed style values without ever failing loudly: what cannot be read becomes an
 * empty optional, an empty list or a default. The colour readers all go through toColor, so they
 * accept the same forms.
 */
#include "platform/style/StyleValue.h"

namespace lumeth {

std::optional<QColor> StyleValue::toColor(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QColor: {
        const QColor colour = value.value<QColor>();
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Bits above the low 24 are masked off and the colour is opaque: 0xFF1F3F73 gives
        // 0x1F3F73.
        return QColor(QRgb(value.toULongLong() & 0xFFFFFF));
    case QMetaType::QString: {
        QString text = value.toString().trimmed();
        // QColor reads hexadecimal text only after a "#", so "0x1F3F73" is rewritten as "#1F3F73".
        if (text.startsWith(u"0x", Qt::CaseInsensitive))
            text = u'#' + text.mid(2);
        const QColor colour = QColor::fromString(text);
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

quint32 StyleValue::toRgb(const QVariant& value) {
    const std::optional<QColor> colour = toColor(value);
    return colour ? colour->rgb() & 0xFFFFFF : 0;
}

QList<QColor> StyleValue::toColorList(const QVariant& value) {
    QList<QColor> colours;
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        for (const QVariant& entry : value.toList()) {
            if (const std::optional<QColor> colour = toColor(entry))
                colours << *colour;
        }
    } else if (const std::optional<QColor> colour = toColor(value)) {
        colours << *colour;
    }
    return colours;
}

std::optional<double> StyleValue::toNumber(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // Numeric text converts too: "16" gives 16.0, while "wide" clears ok and yields no number.
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString StyleValue::toText(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}

QFont::Weight StyleValue::toFontWeight(const QVariant& value) {
    const QString text = toText(value).trimmed().toLower();
    if (text == u"bold")
        return QFont::Bold;
    if (text == u"light")
        return QFont::Light;
    bool ok = false;
    const int number = text.toInt(&ok);
    // QFont accepts weights from 1 to 1000; "600" is taken as it is, while "1200" or an unknown
    // word falls through to Normal.
    if (ok && number >= 1 && number <= 1000)
        return QFont::Weight(number);
    return QFont::Normal;
}

} // namespace lumeth
