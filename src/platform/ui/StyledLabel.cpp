/*
 * Keeps a plain-text label in the font and colour its StyleClient reports. The constructor applies
 * them once itself, then repeats applyStyles() at each styleChanged; setStyleName() only hands the
 * name to the client.
 */
#include "platform/ui/StyledLabel.h"

#include "platform/style/StyleClient.h"

#include <QPalette>
#include <QStyle>

#include <algorithm>

namespace lumeth {

StyledLabel::StyledLabel(const QString& styleName, QWidget* parent, const QString& text)
    : QLabel(parent)
    , m_style(new StyleClient(styleName, this)) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setText(text);
    applyStyles();
    connect(m_style, &StyleClient::styleChanged, this, [this] { applyStyles(); });
}

StyledLabel::~StyledLabel() = default;

void StyledLabel::setStyleName(const QString& styleName) {
    m_style->setStyleName(styleName);
}

int StyledLabel::heightForText(const QString& text, int width) const {
    // As a plain-text label measures its text: its lines within its margins, tabs expanded.
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    flags |= Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    const int room = width - extra - margins.left() - margins.right();
    const QRect lines = fontMetrics().boundingRect(0, 0, room, 2000, flags, text);
    return std::max(lines.height() + extra + margins.top() + margins.bottom(), minimumHeight());
}

void StyledLabel::applyStyles() {
    setFont(m_style->font(QLabel::font()));
    // A style without a colour leaves the palette untouched.
    if (const std::optional<QColor> colour = m_style->color(QStringLiteral("color"))) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, *colour);
        palette.setColor(QPalette::Text, *colour);
        setPalette(palette);
    }
}

} // namespace lumeth
