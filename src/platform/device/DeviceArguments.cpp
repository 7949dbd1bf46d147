#include "platform/device/DeviceArguments.h"

#include "platform/device/DeviceInfo.h"

#include <QRegularExpression>

namespace lumeth {

namespace {

std::optional<int> parsePositive(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

std::optional<QSize> parseSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<int> width = parsePositive(match.captured(1));
    const std::optional<int> height = parsePositive(match.captured(2));
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

} // namespace

DeviceArguments DeviceArguments::parse(const QStringList& arguments) {
    DeviceArguments result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QString flag = argument;
        std::optional<QString> value;
        if (const qsizetype equals = argument.indexOf(u'='); argument.startsWith(u"--") && equals > 0) {
            flag = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (flag != u"--density" && flag != u"--size" && flag != u"--os") {
            result.remaining << argument;
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.errors << QStringLiteral("%1 needs a value").arg(flag);
                continue;
            }
            value = arguments.at(++i);
        }
        if (flag == u"--density") {
            result.density = parsePositive(*value);
            if (!result.density)
                result.errors
                    << QStringLiteral("--density takes a positive whole number, not \"%1\"").arg(*value);
        } else if (flag == u"--size") {
            result.size = parseSize(*value);
            if (!result.size)
                result.errors
                    << QStringLiteral("--size takes WIDTHxHEIGHT in pixels, not \"%1\"").arg(*value);
        } else {
            if (value->trimmed().isEmpty())
                result.errors << QStringLiteral("--os needs a non-empty text");
            else
                result.os = *value;
        }
    }
    return result;
}

void DeviceArguments::apply() const {
    if (density)
        DeviceInfo::setDensityOverride(density);
    if (size)
        DeviceInfo::setApplicationSizeOverride(size);
    if (os)
        DeviceInfo::setRuntimeVersionOverride(os);
}

} // namespace lumeth
