/*
 * Paints a widget and its children either the usual way or through one offscreen image. While
 * compositing is on or the opacity is below 1, an installed graphics effect calls renderLayer()
 * for that image and blends it once at the group's opacity. In the layer, paintGroup() draws first
 * and the children follow, erasing ones cutting into what is there so far. Setters that change
 * either condition must call updateEffect() to install or remove the effect.
 */
#include "platform/ui/CompositingGroup.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>

namespace lumeth {

// Draws the group through CompositingGroup::paintLayer instead of the source's own rendering, so the
// children are composited in stacking order with their blend modes and the result blended once.
class GroupLayerEffect : public QGraphicsEffect {
public:
    explicit GroupLayerEffect(CompositingGroup* group)
        : QGraphicsEffect(group)
        , m_group(group) {}

protected:
    void draw(QPainter* painter) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QImage layer = m_group->renderLayer(ratio);
        painter->save();
        // Multiplied, so an opacity already on the painter still counts: 0.5 there and 0.5 on the
        // group give 0.25.
        painter->setOpacity(painter->opacity() * m_group->opacity());
        painter->drawImage(QPoint(0, 0), layer);
        painter->restore();
    }

private:
    CompositingGroup* m_group;
};

CompositingGroup::CompositingGroup(QWidget* parent)
    : QWidget(parent) {}

CompositingGroup::~CompositingGroup() = default;

void CompositingGroup::setOpacity(qreal opacity) {
    opacity = qBound(0.0, opacity, 1.0);
    if (qFuzzyCompare(m_opacity, opacity))
        return;
    m_opacity = opacity;
    updateEffect();
    update();
}

void CompositingGroup::setGroupCompositing(bool on) {
    if (m_compositing == on)
        return;
    m_compositing = on;
    updateEraseVisibility();
    updateEffect();
    update();
}

void CompositingGroup::setEraseBlend(QWidget* child, bool erase) {
    if (!child || child->parentWidget() != this)
        return;
    // Destroyed children leave null entries behind, which are cleared out before the list is used.
    m_erasers.removeAll(nullptr);
    if (erase == isEraseBlend(child))
        return;
    if (erase)
        m_erasers.append(child);
    else
        m_erasers.removeAll(child);
    // An unmarked child is shown again; a marked one shows only while compositing is on.
    child->setVisible(!erase || m_compositing);
    update();
}

bool CompositingGroup::isEraseBlend(const QWidget* child) const {
    for (const QPointer<QWidget>& eraser : m_erasers) {
        if (eraser == child)
            return child != nullptr;
    }
    return false;
}

QImage CompositingGroup::renderLayer(qreal devicePixelRatio) {
    // The image is sized in device pixels: 100 x 40 at ratio 2 gives 200 x 80, while painting
    // stays in logical coordinates.
    QImage layer(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatio);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    paintLayer(painter);
    return layer;
}

void CompositingGroup::paintGroup(QPainter&) {}

void CompositingGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGroup(painter);
}

void CompositingGroup::paintLayer(QPainter& painter) {
    painter.save();
    paintGroup(painter);
    painter.restore();
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden() || child->size().isEmpty())
            continue;
        if (isEraseBlend(child)) {
            if (!m_compositing)
                continue;
            const qreal ratio = painter.device()->devicePixelRatioF();
            // The child is first drawn whole into its own mask. Destination-out then takes away as
            // much of the layer as the mask is opaque: alpha 0.25 leaves 75 percent.
            QImage mask(child->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            mask.setDevicePixelRatio(ratio);
            mask.fill(Qt::transparent);
            {
                // The inner block ends this painter before the mask is drawn as an image.
                QPainter maskPainter(&mask);
                child->render(&maskPainter, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.drawImage(child->pos(), mask);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            continue;
        }
        child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
    }
}

void CompositingGroup::updateEffect() {
    const bool needed = m_compositing || m_opacity < 1.0;
    if (needed && !m_effect) {
        m_effect = new GroupLayerEffect(this);
        setGraphicsEffect(m_effect); // takes ownership
    } else if (!needed && m_effect) {
        setGraphicsEffect(nullptr); // deletes the effect
        m_effect = nullptr;
    }
}

void CompositingGroup::updateEraseVisibility() {
    // Null entries have to go first, as the loop calls each eraser without a check.
    m_erasers.removeAll(nullptr);
    for (const QPointer<QWidget>& eraser : m_erasers)
        eraser->setVisible(m_compositing);
}

} // namespace lumeth
