#include "view/renderers/OptionRevisionRenderer.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/StyledLabel.h"
#include "utils/LayoutUtils.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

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

void setTextColour(StyledLabel* label, const std::optional<QColor>& colour) {
    if (!colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *colour);
    palette.setColor(QPalette::Text, *colour);
    // The list that shows the rows takes no input; its rows keep their colours all the same.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, *colour);
    palette.setColor(QPalette::Disabled, QPalette::Text, *colour);
    label->setPalette(palette);
}

// The selected row is the correct option, on the correct background: its texts take the style's
// colour for that background, the selected colour of the question screen's light rows where the
// style has none.
std::optional<QColor> styleColour(const StyledLabel* label, bool selected) {
    const StyleClient& style = label->style();
    if (selected && style.isDefined(QStringLiteral("correctColor")))
        return style.color(QStringLiteral("correctColor"));
    if (selected && style.isDefined(QStringLiteral("selectedColor")))
        return style.color(QStringLiteral("selectedColor"));
    return style.color(QStringLiteral("color"));
}

} // namespace

OptionRevisionRenderer::OptionRevisionRenderer(QWidget* parent)
    : ItemRenderer(parent) {}

OptionRevisionRenderer::~OptionRevisionRenderer() = default;

OptionRevisionRenderer::Insets OptionRevisionRenderer::insets() {
    return {scaled(6), scaled(14), scaled(14), scaled(30), scaled(50), scaled(14)};
}

void OptionRevisionRenderer::createChildren() {
    ItemRenderer::createChildren();
    // Back to front: the background, the position, the option.
    m_optionBkg = new OptionRevisionRendererBkg(this);
    m_optionBkg->setObjectName(QStringLiteral("optionBkg"));
    m_optionBkg->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_optionBkg->setCorrect(isSelected());
    m_optionBkg->setSelected(m_option && m_option->selected());
    m_indexTxt = new StyledLabel(QStringLiteral("responseNumberTxt"), this);
    m_indexTxt->setObjectName(QStringLiteral("indexTxt"));
    m_indexTxt->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indexTxt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_responseTxt = new StyledLabel(QStringLiteral("responseTxt"), this);
    m_responseTxt->setObjectName(QStringLiteral("responseTxt"));
    m_responseTxt->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_responseTxt->setWordWrap(true);
    m_responseTxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A change of the sheet gives the labels their sheet colours; the row's own ones go back on.
    for (StyledLabel* label : {m_indexTxt, m_responseTxt})
        connect(&label->style(), &StyleClient::styleChanged, this, [this] { applyColours(); });
    invalidateProperties();
}

void OptionRevisionRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
    setOption(data.value<OptionPtr>());
    markChoice();
}

void OptionRevisionRenderer::setItemIndex(int index) {
    ItemRenderer::setItemIndex(index);
    if (m_index == index + 1)
        return;
    m_index = index + 1;
    invalidateProperties();
    emit indexChanged();
}

void OptionRevisionRenderer::setSelected(bool selected) {
    ItemRenderer::setSelected(selected);
    if (m_optionBkg)
        m_optionBkg->setCorrect(selected);
    applyColours();
}

QString OptionRevisionRenderer::currentState() const {
    if (isSelected())
        return kSelected;
    if (isHovered())
        return kHovered;
    return kNormal;
}

void OptionRevisionRenderer::setOption(const OptionPtr& option) {
    if (m_option == option)
        return;
    disconnect(m_valueConnection);
    disconnect(m_selectedConnection);
    m_option = option;
    if (m_option) {
        m_valueConnection = connect(m_option.get(), &Option::valueChanged, this, [this] {
            invalidateProperties();
            updateGeometry();
        });
        m_selectedConnection = connect(m_option.get(), &Option::selectedChanged, this, [this] {
            if (m_optionBkg)
                m_optionBkg->setSelected(m_option->selected());
        });
    }
    if (m_optionBkg)
        m_optionBkg->setSelected(m_option && m_option->selected());
    invalidateProperties();
    updateGeometry();
    emit optionChanged();
}

// Only a row in its normal state that is given the student's choice takes the choice's colours;
// nothing takes them away again.
void OptionRevisionRenderer::markChoice() {
    if (!m_option || currentState() != kNormal || !m_option->selected())
        return;
    m_marksChoice = true;
    applyColours();
}

void OptionRevisionRenderer::applyColours() {
    if (!m_indexTxt)
        return;
    // The selected state (the correct option) shows its own text colour; a right choice thus shows
    // only as correct.
    if (currentState() == kSelected) {
        setTextColour(m_indexTxt, styleColour(m_indexTxt, true));
        setTextColour(m_responseTxt, styleColour(m_responseTxt, true));
    } else if (m_marksChoice) {
        setTextColour(m_indexTxt, QColor::fromRgb(kChoiceIndexColor));
        setTextColour(m_responseTxt, QColor::fromRgb(kChoiceResponseColor));
    } else {
        setTextColour(m_indexTxt, styleColour(m_indexTxt, false));
        setTextColour(m_responseTxt, styleColour(m_responseTxt, false));
    }
}

void OptionRevisionRenderer::commitProperties() {
    ItemRenderer::commitProperties();
    if (!m_responseTxt)
        return;
    m_indexTxt->setText(QString::number(m_index));
    m_responseTxt->setText(m_option ? m_option->value() : QString());
    applyColours();
    invalidateDisplayList();
}

bool OptionRevisionRenderer::hasHeightForWidth() const {
    return true;
}

int OptionRevisionRenderer::heightForWidth(int width) const {
    const Insets in = insets();
    int textHeight = 0;
    if (m_responseTxt) {
        // The text as it will stand after the next property pass.
        const QString text = m_option ? m_option->value() : QString();
        if (m_responseTxt->text() != text)
            m_responseTxt->setText(text);
        textHeight = m_responseTxt->heightForWidth(std::max(width - in.textX - in.right, 1));
    }
    const int card =
        std::max(int(std::lround(LayoutUtils::getResponseItemHeight())), textHeight + 2 * in.padding);
    return card + in.gap;
}

QSize OptionRevisionRenderer::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

void OptionRevisionRenderer::updateDisplayList(int width, int height) {
    ItemRenderer::updateDisplayList(width, height);
    if (!m_optionBkg)
        return;
    const Insets in = insets();
    const int card = std::max(height - in.gap, 0);
    m_optionBkg->setGeometry(0, 0, width, card);
    const int textWidth = std::max(width - in.textX - in.right, 1);
    const int textHeight = m_responseTxt->heightForWidth(textWidth);
    // A short text stands in the middle of the card; a long one from its top padding.
    const int textY = std::max(in.padding, (card - textHeight) / 2);
    m_responseTxt->setGeometry(in.textX, textY, textWidth, textHeight);
    const int numberHeight = m_indexTxt->sizeHint().height();
    const int firstLine = m_responseTxt->fontMetrics().height();
    m_indexTxt->setGeometry(in.numberX, textY + (firstLine - numberHeight) / 2, in.numberWidth, numberHeight);
}

} // namespace lumeth
