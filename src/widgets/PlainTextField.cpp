#include "widgets/PlainTextField.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace lumeth {

namespace {
constexpr int kDefaultFontPixelSize = 12;
} // namespace

PlainTextField::PlainTextField(QWidget* parent)
    : UIComponent(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

PlainTextField::~PlainTextField() = default;

void PlainTextField::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text.isNull() ? QStringLiteral("") : text;
    update();
}

void PlainTextField::setTextFormat(const TextFormat& format) {
    if (m_format == format)
        return;
    m_format = format;
    update();
}

TextFormat PlainTextField::defaultFormat() {
    TextFormat format;
    format.font = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    format.size = kDefaultFontPixelSize;
    format.color = QColor(Qt::black);
    format.weight = QFont::Normal;
    format.italic = false;
    format.underline = false;
    format.align = Qt::AlignLeft;
    return format;
}

TextFormat PlainTextField::effectiveFormat() const {
    return defaultFormat().mergedWith(m_format);
}

QFont PlainTextField::textFont() const {
    return effectiveFormat().toFont();
}

void PlainTextField::setBackgroundColor(const std::optional<QColor>& color) {
    if (m_background == color)
        return;
    m_background = color;
    update();
}

int PlainTextField::textWidth() const {
    return QFontMetrics(textFont()).horizontalAdvance(lineText());
}

int PlainTextField::textHeight() const {
    return QFontMetrics(textFont()).height();
}

void PlainTextField::setX(int x) {
    move(x, y());
}

void PlainTextField::setY(int y) {
    move(x(), y);
}

void PlainTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background)
        painter.fillRect(rect(), *m_background);
    const TextFormat format = effectiveFormat();
    painter.setFont(format.toFont());
    painter.setPen(*format.color);
    const Qt::Alignment horizontal = *format.align & Qt::AlignHorizontal_Mask;
    painter.drawText(rect().adjusted(kGutter, kGutter, -kGutter, -kGutter),
                     static_cast<int>(horizontal | Qt::AlignTop | Qt::TextSingleLine), lineText());
}

QString PlainTextField::lineText() const {
    QString line = m_text;
    for (QChar& character : line) {
        if (character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return line;
}

} // namespace lumeth
