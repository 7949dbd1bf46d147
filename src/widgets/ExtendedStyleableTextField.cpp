/*
 * Rebuilds the field's text format from its style declaration, then fits the field to the text
 * measured in that format. The text, x and y setters each hand the value to the plain field first
 * and call applyStyles second; setText measures only after that. The constructor goes through the
 * same setters, so the style client and the unset right distance must exist before its body runs.
 */
#include "widgets/ExtendedStyleableTextField.h"

#include "platform/style/StyleClient.h"
#include "platform/style/StyleValue.h"

#include <QtNumeric>

#include <cmath>

namespace lumeth {

namespace {

std::optional<Qt::Alignment> alignmentOf(const QString& textAlign) {
    if (textAlign == u"left" || textAlign == u"start")
        return Qt::AlignLeft;
    if (textAlign == u"right" || textAlign == u"end")
        return Qt::AlignRight;
    if (textAlign == u"center")
        return Qt::AlignHCenter;
    return std::nullopt;
}

} // namespace

ExtendedStyleableTextField::ExtendedStyleableTextField(const QString& text, const QString& styleName, int x,
                                                       int y, QWidget* parent)
    : PlainTextField(parent)
    , m_styleName(styleName)
    , m_styles(new StyleClient(styleName, this))
    , m_right(qQNaN()) {
    setEnabled(false);
    setX(x);
    setY(y);
    setText(text);
    // Only the height is new here: setText has already set the width with its padding.
    resize(width(), textHeight() + 2 * kGutter);
}

ExtendedStyleableTextField::~ExtendedStyleableTextField() = default;

void ExtendedStyleableTextField::setText(const QString& text) {
    PlainTextField::setText(text);
    // The look is taken before the text is measured, so the width always fits the text as drawn,
    // also after the sheet changed since the last text.
    applyStyles();
    const int advance = textWidth();
    resize(advance + kPadding, height());
    // With a parent 300 wide, an advance of 50 and a right of 20, x becomes 230; the padding is
    // left out of the sum, so the field itself ends at 286.
    if (std::isfinite(m_right) && m_right != 0 && parentWidget())
        move(qRound(parentWidget()->width() - advance - m_right), y());
}

void ExtendedStyleableTextField::setX(int x) {
    PlainTextField::setX(x);
    applyStyles();
}

void ExtendedStyleableTextField::setY(int y) {
    PlainTextField::setY(y);
    applyStyles();
}

void ExtendedStyleableTextField::applyStyles() {
    // Starting from a fresh format lets a style that has left the sheet fall back to the default
    // instead of lingering from the previous call.
    TextFormat format;
    if (const QString family = m_styles->text(QStringLiteral("fontFamily")); !family.isEmpty())
        format.font = family;
    if (const double size = m_styles->number(QStringLiteral("fontSize")); size > 0)
        format.size = qRound(size);
    if (m_styles->isDefined(QStringLiteral("fontWeight")))
        format.weight = StyleValue::toFontWeight(m_styles->getStyle(QStringLiteral("fontWeight")));
    if (m_styles->isDefined(QStringLiteral("fontStyle")))
        format.italic = m_styles->text(QStringLiteral("fontStyle")) == u"italic";
    if (m_styles->isDefined(QStringLiteral("textDecoration")))
        format.underline = m_styles->text(QStringLiteral("textDecoration")) == u"underline";
    format.color = m_styles->color(QStringLiteral("color"));
    format.align = alignmentOf(m_styles->text(QStringLiteral("textAlign")));
    setTextFormat(format);
}

} // namespace lumeth
