#include "platform/ui/CalloutLayer.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace lumeth {

CalloutLayer::CalloutLayer(QObject* parent)
    : QGraphicsEffect(parent) {}

void CalloutLayer::setOpacity(double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    update();
}

void CalloutLayer::draw(QPainter* painter) {
    if (m_opacity <= 0)
        return;
    // Always through a pixmap, also at opacity 1: the layer is what keeps erasing inside it.
    QPoint offset;
    const QPixmap layer = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (layer.isNull())
        return;
    painter->save();
    painter->setOpacity(m_opacity);
    painter->drawPixmap(offset, layer);
    painter->restore();
}

} // namespace lumeth
