/*
 * Gives an option row its answer background and label colours for two looks, selected and normal.
 * Changes of selection, hover or style do not repaint at once: they invalidate the properties, and
 * the base row's property pass then calls applyState. The look last applied is remembered, so a
 * pass that does not change it leaves background and palettes alone.
 */
#include "view/renderers/OptionRenderer.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/StyledLabel.h"
#include "utils/FixDeviceStyles.h"

#include <QPalette>

namespace lumeth {

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kSelected = QStringLiteral("selected");

void setTextColour(StyledLabel* label, bool selected) {
    const StyleClient& style = label->style();
    std::optional<QColor> colour = style.color(QStringLiteral("color"));
    if (selected && style.isDefined(QStringLiteral("selectedColor")))
        colour = style.color(QStringLiteral("selectedColor"));
    // With no colour from the style, the label keeps the palette it has.
    if (!colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *colour);
    palette.setColor(QPalette::Text, *colour);
    label->setPalette(palette);
}

} // namespace

// Shows 0 until the list gives it its position.
OptionRenderer::OptionRenderer(QWidget* parent)
    : OptionRow(0, parent) {}

OptionRenderer::~OptionRenderer() = default;

QWidget* OptionRenderer::createBackground() {
    m_background = new BorderImage(this);
    return m_background;
}

void OptionRenderer::setSelected(bool selected) {
    ItemRenderer::setSelected(selected);
    invalidateProperties();
}

void OptionRenderer::setHovered(bool hovered) {
    ItemRenderer::setHovered(hovered);
    invalidateProperties();
}

// A change of the sheet puts the labels back to their normal colour.
void OptionRenderer::textStyleChanged() {
    // The empty string matches neither look, so the next applyState cannot return early and sets
    // the colours again.
    m_shownState.clear();
    invalidateProperties();
}

void OptionRenderer::applyState() {
    // Hovered has no look of its own: the row looks as it does unselected.
    const QString look = currentState() == kSelected ? kSelected : kNormal;
    // Going from normal to hovered ends here, since both give the normal look.
    if (look == m_shownState)
        return;
    m_shownState = look;
    const bool selected = look == kSelected;
    m_background->setSource(selected ? FixDeviceStyles::responseSelectedlBackground()
                                     : FixDeviceStyles::responseNormalBackground());
    setTextColour(numberText(), selected);
    setTextColour(valueText(), selected);
}

} // namespace lumeth
