#include "widgets/KorvTextField.h"

#include <QtNumeric>

#include <cmath>

namespace lumeth {

KorvTextField::KorvTextField(const QString& text, const std::optional<TextFormat>& format, int x, int y,
                             const std::optional<QColor>& background, QWidget* parent)
    : PlainTextField(parent)
    , m_right(qQNaN()) {
    move(x, y);
    // Measured first in the platform's default format, then again in the given one.
    setText(text);
    setStyle(format);
    resize(textWidth() + kPadding, textHeight() + kPadding);
    setBackgroundColor(background);
}

KorvTextField::~KorvTextField() = default;

void KorvTextField::setText(const QString& text) {
    PlainTextField::setText(text);
    resize(textWidth() + kPadding, height());
    anchor();
}

void KorvTextField::setRight(double right) {
    m_right = right;
    anchor();
}

void KorvTextField::setStyle(const std::optional<TextFormat>& style) {
    m_style = style;
    if (m_style)
        setTextFormat(*m_style);
}

void KorvTextField::anchor() {
    // Only a finite distance places the field; an infinite one has no position to give.
    if (!std::isfinite(m_right) || !parentWidget())
        return;
    move(qRound(parentWidget()->width() - (width() + m_right)), y());
}

} // namespace lumeth
