#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace lumeth {

// The look of a text field's characters. An unset member leaves the field's default in force, so a
// format names only what it changes ("bold, grey").
struct TextFormat {
    std::optional<QString> font; // family name
    std::optional<int> size;     // pixels
    std::optional<QColor> color;
    std::optional<QFont::Weight> weight;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<Qt::Alignment> align; // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter

    // This format with every member that `over` sets taken from `over`.
    [[nodiscard]] TextFormat mergedWith(const TextFormat& over) const;
    // The font of a format whose members are all set; unset ones keep QFont's defaults.
    [[nodiscard]] QFont toFont() const;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace lumeth
