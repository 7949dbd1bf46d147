/*
 * Builds each row's look as a list of fills and replays that list when the widget paints. State
 * setters compare the new value with the held one, pass a change to the base class and invalidate
 * the display list; updateDisplayList then rebuilds the fills in back-to-front order: background,
 * shading, lines. paintEvent decides nothing about state, so a state change shows only after the
 * list has been rebuilt. The element helpers at the end give subclasses one way to place and
 * measure both widgets and bitmap elements.
 */
#include "widgets/KorvItemRenderer.h"

#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/lists/ItemList.h"
#include "widgets/BitmapImageElement.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace lumeth {

namespace {

const QString kDownColor = QStringLiteral("downColor");
const QString kSelectionColor = QStringLiteral("selectionColor");
const QString kRollOverColor = QStringLiteral("rollOverColor");
const QString kAlternatingItemColors = QStringLiteral("alternatingItemColors");

// QColor built from a QRgb ignores the alpha bits and starts opaque, so callers can pass plain
// 0xRRGGBB values and the alpha comes from the second argument alone.
QColor withAlpha(QRgb rgb, double alpha) {
    QColor colour(rgb);
    colour.setAlphaF(float(alpha));
    return colour;
}

// The heights scale a base of 44 with the density: 1.5 times gives 66 at 240 and twice gives 88 at
// 320. Any other class gets the base.
int minimumRowHeight(int densityClass) {
    switch (densityClass) {
    case 320:
        return 88;
    case 240:
        return 66;
    default:
        return 44;
    }
}

} // namespace

KorvItemRenderer::KorvItemRenderer(QWidget* parent)
    : ItemRenderer(parent)
    , m_styles(new StyleClient(QString(), this, QStringLiteral("KorvItemRenderer"))) {
    setMinimumHeight(minimumRowHeight(applicationDPI()));
    connect(m_styles, &StyleClient::styleChanged, this, [this] { invalidateDisplayList(); });
}

KorvItemRenderer::~KorvItemRenderer() = default;

int KorvItemRenderer::applicationDPI() const {
    return DeviceInfo::densityClass();
}

void KorvItemRenderer::setStyleName(const QString& styleName) {
    m_styles->setStyleName(styleName);
}

void KorvItemRenderer::setData(const QVariant& data) {
    ItemRenderer::setData(data);
}

void KorvItemRenderer::setItemIndex(int index) {
    const ItemList* list = owner();
    // Checked before the early return below, because the list can grow while this row keeps its
    // index. With index 4 in a list of 5 the row is last; after a sixth item arrives the same
    // index must clear the flag and redraw the lines.
    const bool lastRow =
        list && parentWidget() && parentWidget() == list->dataGroup() && index == list->count() - 1;
    if (lastRow != m_lastRow) {
        m_lastRow = lastRow;
        invalidateDisplayList();
    }
    if (index == itemIndex())
        return;
    ItemRenderer::setItemIndex(index);
    if (m_styles->isDefined(kAlternatingItemColors))
        invalidateDisplayList();
}

void KorvItemRenderer::setSelected(bool selected) {
    if (selected == isSelected())
        return;
    ItemRenderer::setSelected(selected);
    invalidateDisplayList();
}

void KorvItemRenderer::setShowsCaret(bool showsCaret) {
    if (showsCaret == this->showsCaret())
        return;
    ItemRenderer::setShowsCaret(showsCaret);
    invalidateDisplayList();
}

void KorvItemRenderer::setDragging(bool dragging) {
    ItemRenderer::setDragging(dragging);
}

void KorvItemRenderer::setLabel(const QString& label) {
    Q_UNUSED(label)
}

void KorvItemRenderer::setDown(bool down) {
    if (down == isDown())
        return;
    ItemRenderer::setDown(down);
    invalidateDisplayList();
}

void KorvItemRenderer::setHovered(bool hovered) {
    if (hovered == isHovered())
        return;
    ItemRenderer::setHovered(hovered);
    invalidateDisplayList();
}

QSize KorvItemRenderer::minimumSizeHint() const {
    // A width of 0 means the content sets no lower limit on how narrow the row may become; only
    // the height comes from the base class.
    return {0, ItemRenderer::minimumSizeHint().height()};
}

void KorvItemRenderer::updateDisplayList(int width, int height) {
    // The fill helpers only append, so without this the fills of earlier updates would stay in the
    // list and be painted again beneath the new ones.
    clearDrawing();
    ItemRenderer::updateDisplayList(width, height);
    drawBackground(width, height);
    update();
}

// The order of the tests is the priority of the states: down, selected, hovered, caret, then
// alternating colours. A pressed row without a "downColor" falls through and is coloured by its
// other states. No value means that the row has no fill colour at all.
std::optional<QColor> KorvItemRenderer::fillColour() const {
    if (isDown() && m_styles->isDefined(kDownColor))
        return m_styles->color(kDownColor);
    if (isSelected())
        return m_styles->color(kSelectionColor);
    if (isHovered())
        return m_styles->color(kRollOverColor);
    if (showsCaret())
        return m_styles->color(kSelectionColor);
    const QList<QColor> alternating = m_styles->colorList(kAlternatingItemColors);
    if (alternating.isEmpty())
        return std::nullopt;
    const int count = int(alternating.size());
    // The second remainder keeps the position in range for a negative index, where C++ gives a
    // negative remainder: with 2 colours, index -1 gives -1, then 1, then colour 1. Index 3 also
    // gives colour 1.
    return alternating.at(((itemIndex() % count) + count) % count);
}

void KorvItemRenderer::drawBackground(double width, double height) {
    const QRectF row(0, 0, width, height);
    const std::optional<QColor> colour = fillColour();
    QColor fill = colour ? *colour : QColor(Qt::black);
    fill.setAlphaF(colour ? 1.0f : 0.0f);
    fillRect(row, fill);
    const bool shaded = isSelected() || isDown();
    if (shaded) {
        // The gradient runs in row coordinates from top to bottom and darkens the fill by 20
        // percent at the top, easing to 10 percent at the bottom.
        QLinearGradient overlay(0, 0, 0, height);
        overlay.setColorAt(0, withAlpha(0x000000, 0.2));
        overlay.setColorAt(1, withAlpha(0x000000, 0.1));
        fillRect(row, overlay);
    }
    drawBorder(width, height);
    // A shaded row reports no opaque colour, since the gradient over the fill leaves no single
    // colour that would describe it.
    setOpaqueBackground(colour && !shaded ? colour : std::nullopt);
}

void KorvItemRenderer::drawBorder(double width, double height) {
    const bool shaded = isSelected() || isDown();
    // The light line at the top pairs with the dark line that the row above draws on its own last
    // pixel, which makes a two-tone separator. A shaded row leaves the light one out.
    if (!shaded)
        fillRect(QRectF(0, 0, width, 1), withAlpha(0xFFFFFF, 0.3));
    fillRect(QRectF(0, m_lastRow ? height : height - 1, width, 1), withAlpha(0x000000, 0.3));
    if (itemIndex() == 0)
        fillRect(QRectF(0, -1, width, 1), withAlpha(0x000000, 0.3));
    if (m_lastRow)
        fillRect(QRectF(0, height + 1, width, 1), withAlpha(0xFFFFFF, 0.3));
}

void KorvItemRenderer::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const RowFill& fill : std::as_const(m_drawing)) {
        // The pixmap decides the kind of fill: when one is set the brush is ignored, and the whole
        // pixmap is scaled to the target rectangle.
        if (!fill.pixmap.isNull())
            painter.drawPixmap(fill.rect, fill.pixmap, QRectF(fill.pixmap.rect()));
        else
            painter.fillRect(fill.rect, fill.brush);
    }
}

void KorvItemRenderer::clearDrawing() {
    m_drawing.clear();
}

void KorvItemRenderer::fillRect(const QRectF& rect, const QBrush& brush) {
    m_drawing.append({rect, brush, {}});
}

void KorvItemRenderer::drawPixmap(const QRectF& target, const QPixmap& pixmap) {
    m_drawing.append({target, {}, pixmap});
}

void KorvItemRenderer::setOpaqueBackground(const std::optional<QColor>& colour) {
    m_opaqueBackground = colour;
}

void KorvItemRenderer::setElementPosition(QWidget* element, double x, double y) {
    if (element)
        element->move(int(std::lround(x)), int(std::lround(y)));
}

void KorvItemRenderer::setElementPosition(BitmapImageElement* element, double x, double y) {
    if (element)
        element->setLayoutBoundsPosition(x, y);
}

void KorvItemRenderer::setElementSize(QWidget* element, double width, double height) {
    if (element)
        element->resize(int(std::lround(width)), int(std::lround(height)));
}

void KorvItemRenderer::setElementSize(BitmapImageElement* element, double width, double height) {
    if (element)
        element->setLayoutBoundsSize(width, height);
}

int KorvItemRenderer::getElementPreferredWidth(const QWidget* element) const {
    if (!element)
        return 0;
    // A component is asked for its size hint, whereas any other widget answers with its present
    // width and so must have been sized before it is measured.
    if (qobject_cast<const UIComponent*>(element))
        return element->sizeHint().width();
    return element->width();
}

int KorvItemRenderer::getElementPreferredWidth(const BitmapImageElement* element) const {
    return element ? int(std::lround(element->preferredWidth())) : 0;
}

int KorvItemRenderer::getElementPreferredHeight(const QWidget* element) const {
    if (!element)
        return 0;
    if (qobject_cast<const UIComponent*>(element))
        return element->sizeHint().height();
    return element->height();
}

int KorvItemRenderer::getElementPreferredHeight(const BitmapImageElement* element) const {
    // Rounding up keeps the result from falling below the measured height: 20.2 gives 21 here,
    // while the same value as a width gives 20.
    return element ? int(std::ceil(element->preferredHeight())) : 0;
}

} // namespace lumeth
