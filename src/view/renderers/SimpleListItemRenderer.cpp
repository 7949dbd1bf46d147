/*
 * Fits a pop-over row to its text: setData() writes the text, sizes the row from the measured
 * width and places the text, and updateDisplayList() places it again for the width the list then
 * gives. Both go through anchorText(), so they follow one rule. That rule needs the text's right
 * value, which createStyleableText() sets.
 */
#include "view/renderers/SimpleListItemRenderer.h"

#include "platform/i18n/ResourceBundle.h"
#include "utils/LayoutUtils.h"
#include "widgets/ExtendedStyleableTextField.h"

#include <QMetaType>

namespace lumeth {

SimpleListItemRenderer::SimpleListItemRenderer(QWidget* parent)
    : PopOverItemRenderer(QString::fromLatin1(TYPE_SELECTOR), QStringLiteral("popOverListItemTxt"), parent) {
    initialize();
}

SimpleListItemRenderer::~SimpleListItemRenderer() = default;

QString SimpleListItemRenderer::textOf(const QVariant& entry) {
    if (entry.typeId() == QMetaType::QString)
        return uiText(entry.toString());
    return QString::number(entry.toDouble());
}

void SimpleListItemRenderer::createStyleableText() {
    PopOverItemRenderer::createStyleableText();
    styleableText()->setRight(LayoutUtils::adjustToCurrentDPI(40));
}

void SimpleListItemRenderer::setData(const QVariant& data) {
    PopOverItemRenderer::setData(data);
    initialize();
    ExtendedStyleableTextField* text = styleableText();
    text->setText(textOf(data));
    // If the adjusted margins are 40 and 80, a text 100 wide asks for a row of 180 and starts at
    // 180 - 100 - 40 = 40; stretched to 250, the row has it at 110.
    const int width = text->textWidth() + int(LayoutUtils::adjustToCurrentDPI(80));
    setPreferredWidth(width);
    resize(width, height());
    // Uses the width the row really has, since size limits may have held resize() back.
    anchorText(this->width());
}

void SimpleListItemRenderer::updateDisplayList(int width, int height) {
    PopOverItemRenderer::updateDisplayList(width, height);
    anchorText(width);
}

// The text's right end lies `right` inside the row's right edge, whatever width the row has now.
void SimpleListItemRenderer::anchorText(int width) {
    ExtendedStyleableTextField* text = styleableText();
    if (!text)
        return;
    const int x = qRound(width - text->textWidth() - text->right());
    if (text->x() != x)
        text->setX(x);
}

} // namespace lumeth
