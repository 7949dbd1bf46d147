/*
 * Reads the emulation flags from the command line and installs them as DeviceInfo overrides, in
 * two separate steps. parse() only fills a DeviceArguments and touches no shared state; apply()
 * then writes the process-wide overrides. A bad value adds a message to errors and parsing goes
 * on, so one run reports every faulty flag.
 */
#include "platform/device/DeviceArguments.h"

#include "platform/device/DeviceInfo.h"

#include <algorithm>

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
    // WIDTHxHEIGHT (or X) in ASCII digits, one trailing newline allowed. Read by hand: nothing else
    // needs the regular expression engine, whose code would cost the process half a megabyte.
    QStringView view(text);
    if (view.endsWith(u'\n'))
        view.chop(1);
    // indexOf gives -1 for a letter that is absent, so the maximum is the one present. With both,
    // as in "480x8X0", the later one splits and the left part "480x8" fails the digit test.
    const qsizetype cross = std::max(view.indexOf(u'x'), view.indexOf(u'X'));
    const auto digits = [](QStringView part) {
        return !part.isEmpty() &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // toInt alone would let a sign or surrounding spaces through, as in "+480x800".
    if (cross < 0 || !digits(view.left(cross)) || !digits(view.mid(cross + 1)))
        return std::nullopt;
    // Digits can still spell zero or overflow an int: "0x800" passes the test above and is refused
    // here.
    const std::optional<int> width = parsePositive(view.left(cross).toString());
    const std::optional<int> height = parsePositive(view.mid(cross + 1).toString());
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
        // Only the first '=' splits. "--os=" yields an empty value, not a missing one, so the next
        // argument is not consumed for it.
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
            // The next argument is taken whatever it looks like: "--density --size" reports
            // "--size" as a bad density.
            value = arguments.at(++i);
        }
        if (flag == u"--density") {
            // The last occurrence of a repeated flag decides, and a bad one clears the earlier
            // density.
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
            // Trimming serves the test only; the text is stored with its spaces.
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
