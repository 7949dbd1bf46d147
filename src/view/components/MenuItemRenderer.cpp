/*
 * Paints a menu row by hand from two style sources, one for the row's colours and one for its
 * text. The setters pass their value to the base class first and then schedule a repaint, so that
 * paintEvent reads the new state back through the base's accessors. A change in either style
 * schedules the same repaint.
 */
#include "view/components/MenuItemRenderer.h"

#include "platform/style/StyleClient.h"
#include "utils/LayoutUtils.h"

#include <QPainter>

namespace lumeth {

MenuItemRenderer::MenuItemRenderer(QWidget* parent)
    : ItemRenderer(parent)
    , m_rowStyle(new StyleClient(QString(), this, QStringLiteral("SimpleListItemRenderer")))
    , m_textStyle(new StyleClient(QStringLiteral("popOverListItemTxt"), this)) {
    // update() is overloaded, so the form without arguments has to be picked explicitly.
    connect(m_rowStyle, &StyleClient::styleChanged, this, qOverload<>(&QWidget::update));
    connect(m_textStyle, &StyleClient::styleChanged, this, qOverload<>(&QWidget::update));
}

MenuItemRenderer::~MenuItemRenderer() = default;

QSize MenuItemRenderer::sizeHint() const {
    return {int(LayoutUtils::adjustToCurrentDPI(220)), int(LayoutUtils::getCalloutListItemHeight())};
}

void MenuItemRenderer::setLabel(const QString& label) {
    ItemRenderer::setLabel(label);
    update();
}

void MenuItemRenderer::setDown(bool down) {
    ItemRenderer::setDown(down);
    update();
}

void MenuItemRenderer::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(this);
    const QRectF row(rect());
    // Pressed wins over selected: a selected row that is held down shows the down colour.
    const QString background = isDown() ? QStringLiteral("downItemBkgColor")
                               : isSelected() ? QStringLiteral("selectedItemBkgColor")
                                              : QStringLiteral("itemBkgColor");
    if (const std::optional<QColor> fill = m_rowStyle->color(background))
        painter.fillRect(row, *fill);
    // QRectF::bottom() is top plus height, so in a row 80 high the rule covers y 79 to 80, the
    // last pixel line.
    if (const std::optional<QColor> rule = m_rowStyle->color(QStringLiteral("hRuleColor")))
        painter.fillRect(QRectF(row.left(), row.bottom() - 1, row.width(), 1), *rule);
    painter.setFont(m_textStyle->font(font()));
    painter.setPen(m_textStyle->color(QStringLiteral("color")).value_or(Qt::white));
    const double inset = LayoutUtils::adjustToCurrentDPI(24);
    painter.drawText(row.adjusted(inset, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter, label());
}

} // namespace lumeth
