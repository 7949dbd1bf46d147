#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QVariant>

#include <optional>

namespace lumeth {

// Reads the typed values of style declarations. Colours may be given as QColor, as an integer
// 0xRRGGBB, or as text ("#1F3F73", "0x1F3F73", "white").
class StyleValue {
public:
    StyleValue() = delete;

    [[nodiscard]] static std::optional<QColor> toColor(const QVariant& value);
    // The colour as 24-bit RGB; an undeclared or unreadable colour reads as 0 (black).
    [[nodiscard]] static quint32 toRgb(const QVariant& value);
    // A list of colours, or a single colour taken as a list of one; unreadable entries are skipped.
    [[nodiscard]] static QList<QColor> toColorList(const QVariant& value);
    [[nodiscard]] static std::optional<double> toNumber(const QVariant& value);
    [[nodiscard]] static QString toText(const QVariant& value);
    // "normal", "bold", "light" or a number on the 100..900 scale.
    [[nodiscard]] static QFont::Weight toFontWeight(const QVariant& value);
};

} // namespace lumeth
