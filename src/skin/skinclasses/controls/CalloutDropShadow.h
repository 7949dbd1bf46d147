#pragma once

#include <QImage>
#include <QWidget>

namespace lumeth {

// A soft rectangular shadow under a rounded box: the box takes the widget less `outset` on every
// side, the shadow is cast `distance` pixels along `angle` (degrees; 90 is straight down) and
// blurred. Takes no pointer events.
class CalloutDropShadow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutDropShadow)

public:
    struct Look {
        double cornerRadius = 0;
        double angle = 90;
        double distance = 0;
        double blurX = 0;
        double blurY = 0;
        double alpha = 1;
        QColor color = Qt::black;
    };

    CalloutDropShadow(const Look& look, int outset, QWidget* parent);

    [[nodiscard]] const Look& look() const { return m_look; }
    [[nodiscard]] int outset() const { return m_outset; }
    // The box that casts the shadow, in the widget's coordinates.
    [[nodiscard]] QRect box() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QImage render() const;

    Look m_look;
    int m_outset;
    mutable QImage m_cache;
};

} // namespace lumeth
