#include "widgets/TextFormat.h"

namespace lumeth {

TextFormat TextFormat::mergedWith(const TextFormat& over) const {
    TextFormat merged = *this;
    if (over.font)
        merged.font = over.font;
    if (over.size)
        merged.size = over.size;
    if (over.color)
        merged.color = over.color;
    if (over.weight)
        merged.weight = over.weight;
    if (over.italic)
        merged.italic = over.italic;
    if (over.underline)
        merged.underline = over.underline;
    if (over.align)
        merged.align = over.align;
    return merged;
}

QFont TextFormat::toFont() const {
    QFont result;
    if (font)
        result.setFamilies({*font});
    if (size && *size > 0)
        result.setPixelSize(*size);
    if (weight)
        result.setWeight(*weight);
    if (italic)
        result.setItalic(*italic);
    if (underline)
        result.setUnderline(*underline);
    return result;
}

} // namespace lumeth
