#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QGraphicsEffect;

namespace lumeth {

// A container that can be drawn as one layer: with group compositing on, the group's own drawing and
// its children are rendered into one image that is then blended as a whole at the group's opacity,
// and children marked for erase blending cut away what lies beneath them in that layer instead of
// covering it. With compositing off and opacity 1 it paints like any widget.
class CompositingGroup : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompositingGroup)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit CompositingGroup(QWidget* parent = nullptr);
    ~CompositingGroup() override;

    [[nodiscard]] qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    [[nodiscard]] bool groupCompositing() const { return m_compositing; }
    void setGroupCompositing(bool on);

    // Marks a direct child as an erase surface: whatever it paints is removed from the layer beneath
    // it. Erase surfaces are drawn only under group compositing; the group shows and hides them with
    // the compositing flag, so their own visibility is the group's to manage.
    void setEraseBlend(QWidget* child, bool erase);
    [[nodiscard]] bool isEraseBlend(const QWidget* child) const;

    // The layer as group compositing draws it (before the group's opacity), for tests and captures.
    [[nodiscard]] QImage renderLayer(qreal devicePixelRatio = 1.0);

protected:
    // The group's own drawing, beneath its children.
    virtual void paintGroup(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

private:
    friend class GroupLayerEffect;
    void paintLayer(QPainter& painter);
    void updateEffect();
    void updateEraseVisibility();

    qreal m_opacity = 1.0;
    bool m_compositing = false;
    QList<QPointer<QWidget>> m_erasers;
    QGraphicsEffect* m_effect = nullptr;
};

} // namespace lumeth
