/*
 * Builds and lays out the parts of a text input: a border at the back, then the prompt, then a
 * transparent line edit. The constructor fixes the paddings, which measuring and layout both read,
 * and createChildren must run before layout because layoutContents uses the parts unchecked.
 * Styles are applied once the parts exist and again on each style change, while typing drives only
 * the prompt's visibility.
 */
#include "platform/ui/skins/TextInputSkin.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/style/StyleValue.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SkinnableTextInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace lumeth {

TextInputSkin::TextInputSkin() {
    // The field takes the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The padding fields have no initial value, so every branch has to set both. Class 240 takes
    // the default, 12 and 6.
    switch (DeviceInfo::densityClass()) {
    case 160:
        setLayoutPadding(8, 4);
        break;
    case 320:
        setLayoutPadding(16, 8);
        break;
    case 480:
        setLayoutPadding(24, 12);
        break;
    default:
        setLayoutPadding(12, 6);
        break;
    }
}

TextInputSkin::~TextInputSkin() = default;

// Null when there is no host or the host is another kind of component; callers must check.
SkinnableTextInput* TextInputSkin::hostInput() const {
    return qobject_cast<SkinnableTextInput*>(hostComponent());
}

void TextInputSkin::setLayoutPadding(int horizontal, int vertical) {
    m_paddingHorizontal = horizontal;
    m_paddingVertical = vertical;
}

void TextInputSkin::createChildren() {
    m_border = addPart<BorderImage>(QStringLiteral("border"));
    m_border->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_prompt = addPart<QLabel>(QStringLiteral("promptDisplay"));
    m_prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text = addPart<QLineEdit>(QStringLiteral("textDisplay"));
    m_text->setFrame(false);
    m_text->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = m_text->palette();
    // The field lies over the prompt and border, so an opaque base would hide them.
    palette.setColor(QPalette::Base, Qt::transparent);
    m_text->setPalette(palette);
    // textChanged also fires when the program sets the text, so the prompt follows that too.
    connect(m_text, &QLineEdit::textChanged, this, &TextInputSkin::updatePrompt);
    applyStyles();
}

// The state name is ignored: each state shows the same border. An image given to setBorderSkin
// appears at the next call.
void TextInputSkin::applyState(const QString&) {
    if (m_border)
        m_border->setSource(m_borderSkin);
}

void TextInputSkin::commitPrompt() {
    if (m_prompt)
        m_prompt->setText(hostInput() ? hostInput()->prompt() : QString());
    updatePrompt();
}

void TextInputSkin::updatePrompt() {
    if (m_prompt && m_text)
        m_prompt->setVisible(m_text->text().isEmpty() && !m_prompt->text().isEmpty());
}

// The text's width is not counted. With paddings 12 and 6, a 20 high field and a default of
// 200x30, the result is 200x32.
QSize TextInputSkin::measuredSize() const {
    const int field = m_text ? m_text->sizeHint().height() : 0;
    return m_defaultSize.expandedTo(QSize(2 * m_paddingHorizontal, field + 2 * m_paddingVertical));
}

QSize TextInputSkin::measuredMinimumSize() const {
    const int field = m_text ? m_text->minimumSizeHint().height() : 0;
    return {2 * m_paddingHorizontal, field + 2 * m_paddingVertical};
}

void TextInputSkin::layoutContents(int width, int height) {
    m_border->setGeometry(0, 0, width, height);
    // At height 40 with padding 6, a 20 high field keeps its height and starts at y 10; at height
    // 10 it shrinks to 0 instead of going negative.
    const int fieldHeight = qMin(m_text->sizeHint().height(), qMax(0, height - 2 * m_paddingVertical));
    const QRect field(m_paddingHorizontal, (height - fieldHeight) / 2,
                      qMax(0, width - 2 * m_paddingHorizontal), fieldHeight);
    m_text->setGeometry(field);
    // The prompt starts where the field's text does.
    const QMargins text = m_text->textMargins();
    m_prompt->setGeometry(field.adjusted(text.left() + 2, 0, 0, 0));
}

void TextInputSkin::drawBackground(QPainter& painter, int width, int height) {
    const std::optional<QColor> color =
        StyleValue::toColor(getStyle(QStringLiteral("contentBackgroundColor")));
    if (!color)
        return;
    painter.fillRect(QRect(0, 0, width, height), *color);
}

// Any property rereads all styles. The repaint is needed because drawBackground looks its colour
// up while painting.
void TextInputSkin::styleChanged(const QString&) {
    applyStyles();
    invalidateDisplayList();
}

void TextInputSkin::applyStyles() {
    StyleClient* style = styleClient();
    // Styles can change before createChildren has run. The field is the last part made, so
    // checking it covers the prompt too.
    if (!style || !m_text)
        return;
    // The local variable hides the method of the same name, hence "this->".
    const QFont font = style->font(this->font());
    m_text->setFont(font);
    m_prompt->setFont(font);
    // Starting from the current palette keeps the transparent base set in createChildren.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(style->rgb(QStringLiteral("color"))));
    m_text->setPalette(palette);
    QPalette promptPalette = m_prompt->palette();
    promptPalette.setColor(QPalette::WindowText,
                           style->color(QStringLiteral("promptColor")).value_or(QColor(Qt::gray)));
    m_prompt->setPalette(promptPalette);
}

} // namespace lumeth
