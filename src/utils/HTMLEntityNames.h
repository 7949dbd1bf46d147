#pragma once

#include <QString>

namespace lumeth {

// The named character references that question comments use, turned into their characters before
// the comment reaches an HTML text field.
class HTMLEntityNames {
public:
    HTMLEntityNames() = delete;

    // Replaces every occurrence of each known reference ("&name;", letter case exact) by its
    // character. "&nbsp;" becomes an ordinary space and "&ldquo;" / "&rdquo;" straight double quotes.
    // Left as they stand: "&amp;" (so an escaped ampersand stays escaped for the HTML field), the
    // other names, numeric references, and a known name in another letter case or without its ";".
    [[nodiscard]] static QString decode(const QString& text);
};

} // namespace lumeth
