#include "view/renderers/OptionRenderer.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/BorderImage.h"
#include "platform/ui/StyledLabel.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"

#include <QPalette>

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

void setTextColour(StyledLabel* label, bool selected) {
    const StyleClient& style = label->style();
    std::optional<QColor> colour = style.color(QStringLiteral("color"));
    if (selected && style.isDefined(QStringLiteral("selectedColor")))
        colour = style.color(QStringLiteral("selectedColor"));
    if (!colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *colour);
    palette.setColor(QPalette::Text, *colour);
    label->setPalette(palette);
}

} // namespace

OptionRenderer::OptionRenderer(QWidget* parent)
    : ItemRenderer(parent) {}

OptionRenderer::~OptionRenderer() = default;

OptionRenderer::Insets OptionRenderer::insets() {
    return {scaled(6), scaled(14), scaled(14), scaled(30), scaled(50), scaled(14)};
}

void OptionRenderer::createChildren() {
    ItemRenderer::createChildren();
    // Back to front: the background, the position, the option.
    m_background = new BorderImage(this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numberLabel = new StyledLabel(QStringLiteral("responseNumberTxt"), this);
    m_numberLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numberLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_optionLabel = new StyledLabel(QStringLiteral("responseTxt"), this);
    m_optionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_optionLabel->setWordWrap(true);
    m_optionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A change of the sheet puts the labels back to their normal colour.
    for (StyledLabel* label : {m_numberLabel, m_optionLabel})
        connect(&label->style(), &StyleClient::styleChanged, this, [this] {
            m_shownState.clear();
            invalidateProperties();
        });
    invalidateProperties();
}

void OptionRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    setOption(data.value<OptionPtr>());
}

void OptionRenderer::setItemIndex(int index) {
    ItemRenderer::setItemIndex(index);
    setIndex(index + 1);
}

void OptionRenderer::setSelected(bool selected) {
    ItemRenderer::setSelected(selected);
    invalidateProperties();
}

void OptionRenderer::setHovered(bool hovered) {
    ItemRenderer::setHovered(hovered);
    invalidateProperties();
}

void OptionRenderer::setOption(const OptionPtr& option) {
    if (m_option == option)
        return;
    disconnect(m_valueConnection);
    m_option = option;
    if (m_option)
        m_valueConnection = connect(m_option.get(), &Option::valueChanged, this, [this] {
            invalidateProperties();
            updateGeometry();
        });
    invalidateProperties();
    updateGeometry();
    emit optionChanged();
}

void OptionRenderer::setIndex(int index) {
    if (m_index == index)
        return;
    m_index = index;
    invalidateProperties();
    emit indexChanged();
}

QString OptionRenderer::currentState() const {
    if (isSelected())
        return kSelected;
    if (isHovered())
        return kHovered;
    return kNormal;
}

void OptionRenderer::commitProperties() {
    ItemRenderer::commitProperties();
    if (!m_optionLabel)
        return;
    m_numberLabel->setText(QString::number(m_index));
    m_optionLabel->setText(m_option ? m_option->value() : QString());
    applyState();
    invalidateDisplayList();
}

void OptionRenderer::applyState() {
    // Hovered has no look of its own: the row looks as it does unselected.
    const QString look = currentState() == kSelected ? kSelected : kNormal;
    if (look == m_shownState)
        return;
    m_shownState = look;
    const bool selected = look == kSelected;
    m_background->setSource(selected ? FixDeviceStyles::responseSelectedlBackground()
                                     : FixDeviceStyles::responseNormalBackground());
    setTextColour(m_numberLabel, selected);
    setTextColour(m_optionLabel, selected);
}

bool OptionRenderer::hasHeightForWidth() const {
    return true;
}

int OptionRenderer::heightForWidth(int width) const {
    const Insets in = insets();
    int textHeight = 0;
    if (m_optionLabel)
        textHeight = m_optionLabel->heightForWidth(std::max(width - in.textX - in.right, 1));
    const int card =
        std::max(int(std::lround(LayoutUtils::getResponseItemHeight())), textHeight + 2 * in.padding);
    return card + in.gap;
}

QSize OptionRenderer::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

void OptionRenderer::updateDisplayList(int width, int height) {
    ItemRenderer::updateDisplayList(width, height);
    if (!m_background)
        return;
    const Insets in = insets();
    const int card = std::max(height - in.gap, 0);
    m_background->setGeometry(0, 0, width, card);
    const int textWidth = std::max(width - in.textX - in.right, 1);
    const int textHeight = m_optionLabel->heightForWidth(textWidth);
    // A short text stands in the middle of the card; a long one from its top padding.
    const int textY = std::max(in.padding, (card - textHeight) / 2);
    m_optionLabel->setGeometry(in.textX, textY, textWidth, textHeight);
    const int numberHeight = m_numberLabel->sizeHint().height();
    const int firstLine = m_optionLabel->fontMetrics().height();
    m_numberLabel->setGeometry(in.numberX, textY + (firstLine - numberHeight) / 2, in.numberWidth,
                               numberHeight);
}

} // namespace lumeth
