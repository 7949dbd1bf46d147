#include "platform/ui/StyledLabel.h"

#include "platform/style/StyleClient.h"

#include <QPalette>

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

void StyledLabel::applyStyles() {
    setFont(m_style->font(QLabel::font()));
    if (const std::optional<QColor> colour = m_style->color(QStringLiteral("color"))) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, *colour);
        palette.setColor(QPalette::Text, *colour);
        setPalette(palette);
    }
}

} // namespace lumeth
