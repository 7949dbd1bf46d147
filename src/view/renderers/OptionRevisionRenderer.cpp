#include "view/renderers/OptionRevisionRenderer.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/StyledLabel.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QPalette>

namespace lumeth {

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kSelected = QStringLiteral("selected");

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

// Shows 1 until the list gives it its position.
OptionRevisionRenderer::OptionRevisionRenderer(QWidget* parent)
    : OptionRow(1, parent) {}

OptionRevisionRenderer::~OptionRevisionRenderer() = default;

QWidget* OptionRevisionRenderer::createBackground() {
    m_optionBkg = new OptionRevisionRendererBkg(this);
    m_optionBkg->setObjectName(QStringLiteral("optionBkg"));
    m_optionBkg->setCorrect(isSelected());
    m_optionBkg->setSelected(option() && option()->selected());
    return m_optionBkg;
}

void OptionRevisionRenderer::createChildren() {
    OptionRow::createChildren();
    indexTxt()->setObjectName(QStringLiteral("indexTxt"));
    responseTxt()->setObjectName(QStringLiteral("responseTxt"));
}

void OptionRevisionRenderer::setData(const QVariant& data) {
    OptionRow::setData(data);
    markChoice();
}

void OptionRevisionRenderer::setSelected(bool selected) {
    ItemRenderer::setSelected(selected);
    if (m_optionBkg)
        m_optionBkg->setCorrect(selected);
    applyState();
}

// The background's wrong mark follows the option's selected flag.
void OptionRevisionRenderer::optionReplaced() {
    disconnect(m_selectedConnection);
    if (const OptionPtr& shown = option())
        m_selectedConnection = connect(shown.get(), &Option::selectedChanged, this, [this] {
            if (m_optionBkg)
                m_optionBkg->setSelected(option()->selected());
        });
    if (m_optionBkg)
        m_optionBkg->setSelected(option() && option()->selected());
}

// Only a row in its normal state that is given the student's choice takes the choice's colours;
// nothing takes them away again.
void OptionRevisionRenderer::markChoice() {
    if (!option() || currentState() != kNormal || !option()->selected())
        return;
    m_marksChoice = true;
    applyState();
}

// A change of the sheet gives the labels their sheet colours; the row's own ones go back on.
void OptionRevisionRenderer::textStyleChanged() {
    applyState();
}

void OptionRevisionRenderer::applyState() {
    StyledLabel* index = indexTxt();
    StyledLabel* response = responseTxt();
    if (!index)
        return;
    // The selected state (the correct option) shows its own text colour; a right choice thus shows
    // only as correct.
    if (currentState() == kSelected) {
        setTextColour(index, styleColour(index, true));
        setTextColour(response, styleColour(response, true));
    } else if (m_marksChoice) {
        setTextColour(index, QColor::fromRgb(kChoiceIndexColor));
        setTextColour(response, QColor::fromRgb(kChoiceResponseColor));
    } else {
        setTextColour(index, styleColour(index, false));
        setTextColour(response, styleColour(response, false));
    }
}

} // namespace lumeth
