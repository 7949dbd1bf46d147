#pragma once

#include <QPolygonF>
#include <QWidget>

namespace lumeth {

class CalloutCanvas;
class CustomCalloutSkin;

// The arrow of CustomCalloutSkin: a triangle toward the owner with a gradient, and the highlight
// along the body's top edge when an arrow shows. Only the skin makes it; it reads the host's arrow
// direction, the skin's size and the skin's styles through that skin. It keeps two surfaces of its
// own in the skin: the erase surface directly below it, and the highlight surface directly above
// it (the highlight runs along the whole body, beyond the arrow's box).
class CalloutArrowSkin : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutArrowSkin)

public:
    static constexpr int gap = 8;
    static constexpr int backgroundGradientHeight = 110;
    static constexpr double highlightWeight = 1;

    explicit CalloutArrowSkin(CustomCalloutSkin* skin);

    [[nodiscard]] CalloutCanvas* eraseFill() const { return m_eraseFill; }
    [[nodiscard]] CalloutCanvas* highlightFill() const { return m_highlightFill; }
    [[nodiscard]] CalloutCanvas* triangleFill() const { return m_triangleFill; }

    // The triangle in the arrow's own coordinates for its size and the host's direction; empty
    // for no arrow.
    [[nodiscard]] QPolygonF triangle() const;

    void redraw();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawHighlight();

    CustomCalloutSkin* m_skin;
    CalloutCanvas* m_eraseFill;
    CalloutCanvas* m_triangleFill;
    CalloutCanvas* m_highlightFill;
};

} // namespace lumeth
