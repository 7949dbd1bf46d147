#pragma once

#include <QGraphicsEffect>

namespace lumeth {

// Group compositing for a callout skin: the widget and all its children are drawn into one layer,
// which is then blended as a whole at the layer's opacity. A child that draws with erase blending
// (destination-out) cuts into this layer only, never into what lies behind the widget.
class CalloutLayer : public QGraphicsEffect {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutLayer)

public:
    explicit CalloutLayer(QObject* parent = nullptr);

    [[nodiscard]] double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

protected:
    void draw(QPainter* painter) override;

private:
    double m_opacity = 1;
};

} // namespace lumeth
