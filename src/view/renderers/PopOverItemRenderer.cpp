/*
 * Sets up a row of fixed height with a canvas behind one text field, and paints the canvas from
 * the row's state and style. A style change invalidates the display list; updateDisplayList then
 * fits the canvas to the row and calls drawBackground. Subclasses add their parts by overriding
 * createStyleableText and report their width through setPreferredWidth.
 */
#include "view/renderers/PopOverItemRenderer.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "utils/LayoutUtils.h"
#include "widgets/ExtendedStyleableTextField.h"

namespace lumeth {

PopOverItemRenderer::PopOverItemRenderer(const QString& typeSelector, const QString& textStyleName,
                                         QWidget* parent)
    : ItemRenderer(parent)
    , m_rowStyle(new StyleClient(QString(), this, typeSelector))
    , m_textStyleName(textStyleName) {
    // Sets m_rowHeight, which createStyleableText needs for centring, so it has to come before the
    // children are made.
    setVisualProperties();
    connect(m_rowStyle, &StyleClient::styleChanged, this, [this] { invalidateDisplayList(); });
}

PopOverItemRenderer::~PopOverItemRenderer() = default;

void PopOverItemRenderer::setVisualProperties() {
    m_rowHeight = int(LayoutUtils::getCalloutListItemHeight());
    setFixedHeight(m_rowHeight);
    resize(width(), m_rowHeight);
}

QSize PopOverItemRenderer::sizeHint() const {
    return {m_preferredWidth, m_rowHeight};
}

void PopOverItemRenderer::setPreferredWidth(int width) {
    if (m_preferredWidth == width)
        return;
    m_preferredWidth = width;
    // The size hint has changed, so a layout holding the row has to ask for it again.
    updateGeometry();
}

void PopOverItemRenderer::createChildren() {
    ItemRenderer::createChildren();
    // Made before the text, because a later sibling widget is stacked above an earlier one.
    m_graphics = new CalloutCanvas(this);
    m_graphics->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_graphics->setGeometry(rect());
    createStyleableText();
}

void PopOverItemRenderer::createStyleableText() {
    m_styleableText = new ExtendedStyleableTextField(QStringLiteral("X"), m_textStyleName, 0, 0, this);
    m_styleableText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_styleableText->setY((m_rowHeight - m_styleableText->textHeight()) >> 1);
}

void PopOverItemRenderer::updateDisplayList(int width, int height) {
    ItemRenderer::updateDisplayList(width, height);
    if (m_graphics)
        m_graphics->setGeometry(0, 0, width, height);
    drawBackground(width, height);
}

void PopOverItemRenderer::drawBackground(int width, int height) {
    if (!m_graphics)
        return;
    // Each redraw starts empty, so the fill of an earlier state does not remain under the new one.
    m_graphics->clear();
    // Pressed is tested first, so a selected row shows the pressed fill while it is held down.
    const QString fill = isDown()       ? QStringLiteral("downItemBkgColor")
                         : isSelected() ? QStringLiteral("selectedItemBkgColor")
                                        : QStringLiteral("itemBkgColor");
    m_graphics->fillRect(QRectF(0, 0, width, height - 1), QColor::fromRgb(m_rowStyle->rgb(fill)));
    m_graphics->fillRect(QRectF(0, height - 1, width, 1),
                         QColor::fromRgb(m_rowStyle->rgb(QStringLiteral("hRuleColor"))));
}

} // namespace lumeth
