/*
 * Keeps an option, its position and the two labels of a row in step, and lays them out over a
 * background supplied by the subclass. Setters store the new value and invalidate;
 * commitProperties later writes the texts, lets the subclass colour them through applyState, and
 * asks for a new layout. The height offered to the list and the layout in updateDisplayList use
 * the same insets and text width, so they have to be changed together.
 */
#include "view/renderers/OptionRow.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/StyledLabel.h"
#include "utils/LayoutUtils.h"

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kHovered = QStringLiteral("hovered");
const QString kSelected = QStringLiteral("selected");

int scaled(double length) {
    return int(std::lround(LayoutUtils::adjustToCurrentDPI(length)));
}

} // namespace

OptionRow::OptionRow(int index, QWidget* parent)
    : ItemRenderer(parent)
    , m_index(index) {}

OptionRow::~OptionRow() = default;

OptionRow::Insets OptionRow::insets() {
    // In the order of the struct's fields: gap, padding, numberX, numberWidth, textX, right.
    return {scaled(6), scaled(14), scaled(14), scaled(30), scaled(50), scaled(14)};
}

void OptionRow::createChildren() {
    ItemRenderer::createChildren();
    // Back to front: the background, the position, the option.
    m_background = createBackground();
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numberText = new StyledLabel(QStringLiteral("responseNumberTxt"), this);
    m_numberText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numberText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_valueText = new StyledLabel(QStringLiteral("responseTxt"), this);
    m_valueText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_valueText->setWordWrap(true);
    m_valueText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (StyledLabel* label : {m_numberText, m_valueText})
        connect(&label->style(), &StyleClient::styleChanged, this, [this] { textStyleChanged(); });
    invalidateProperties();
}

void OptionRow::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    setOption(data.value<OptionPtr>());
}

void OptionRow::setItemIndex(int index) {
    ItemRenderer::setItemIndex(index);
    setIndex(index + 1);
}

void OptionRow::setOption(const OptionPtr& option) {
    // Compares the pointers, not the contents: another object with the same text still counts as a
    // new option.
    if (m_option == option)
        return;
    // Without this, the former option would go on invalidating the row after it was replaced.
    disconnect(m_valueConnection);
    m_option = option;
    if (m_option)
        m_valueConnection = connect(m_option.get(), &Option::valueChanged, this, [this] {
            // A new text can wrap to another number of lines, so the height is asked for again as
            // well as the label being refilled.
            invalidateProperties();
            updateGeometry();
        });
    // Runs once m_option holds the new value, so that overrides can read it through option().
    optionReplaced();
    invalidateProperties();
    updateGeometry();
    emit optionChanged();
}

void OptionRow::setIndex(int index) {
    if (m_index == index)
        return;
    m_index = index;
    invalidateProperties();
    emit indexChanged();
}

QString OptionRow::currentState() const {
    if (isSelected())
        return kSelected;
    if (isHovered())
        return kHovered;
    return kNormal;
}

void OptionRow::commitProperties() {
    ItemRenderer::commitProperties();
    // The labels do not exist before createChildren, which invalidates the properties itself once
    // they do.
    if (!m_valueText)
        return;
    m_numberText->setText(QString::number(m_index));
    m_valueText->setText(m_option ? m_option->value() : QString());
    applyState();
    invalidateDisplayList();
}

bool OptionRow::hasHeightForWidth() const {
    return true;
}

// With unscaled insets, a width of 400 leaves 400 - 50 - 14 = 336 for the text. A text 100 high
// then needs a card of 100 + 2 * 14 = 128, or the answer row's height if that is greater, and the
// gap of 6 makes 134.
int OptionRow::heightForWidth(int width) const {
    const Insets in = insets();
    // The text as it will stand after the next property pass.
    const QString text = m_option ? m_option->value() : QString();
    const int textWidth = std::max(width - in.textX - in.right, 1);
    const int textHeight = m_valueText ? m_valueText->heightForText(text, textWidth) : 0;
    const int card =
        std::max(int(std::lround(LayoutUtils::getResponseItemHeight())), textHeight + 2 * in.padding);
    return card + in.gap;
}

QSize OptionRow::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

void OptionRow::updateDisplayList(int width, int height) {
    ItemRenderer::updateDisplayList(width, height);
    if (!m_background)
        return;
    const Insets in = insets();
    // The gap was added to the row's height, so it is taken off again here and stays empty below
    // the background.
    const int card = std::max(height - in.gap, 0);
    m_background->setGeometry(0, 0, width, card);
    const int textWidth = std::max(width - in.textX - in.right, 1);
    const int textHeight = m_valueText->heightForWidth(textWidth);
    // A short text stands in the middle of the card; a long one from its top padding.
    const int textY = std::max(in.padding, (card - textHeight) / 2);
    m_valueText->setGeometry(in.textX, textY, textWidth, textHeight);
    const int numberHeight = m_numberText->sizeHint().height();
    const int firstLine = m_valueText->fontMetrics().height();
    m_numberText->setGeometry(in.numberX, textY + (firstLine - numberHeight) / 2, in.numberWidth,
                              numberHeight);
}

} // namespace lumeth
