#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QTouchEvent;
class QWheelEvent;
class QWidget;

namespace lumeth {

// The two-finger zoom on one widget. On a touch screen it comes from two fingers on the widget; on
// the desktop Ctrl + the wheel gives the same steps, the pointer standing for the fingers' centre.
// Each step reports the factors by which the fingers' spread changed since the previous step,
// horizontally and vertically, and the gesture's point in the widget's coordinates. A pinch
// gives one factor for both axes.
//
// The widget gets WA_AcceptTouchEvents; it must accept the touch sequences it wants pinched (a
// TouchBegin left unaccepted ends the sequence for it, the pinch included). The touches go on to
// the widget's own handling.
class ZoomGesture : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoomGesture)

public:
    // One notch of the wheel (an angle of 120) zooms in or out by this factor.
    static constexpr double kWheelNotchFactor = 1.1;

    // Belongs to target.
    explicit ZoomGesture(QWidget* target);
    ~ZoomGesture() override;

    [[nodiscard]] QWidget* target() const { return m_target; }

signals:
    void zoomed(double scaleX, double scaleY, QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void touchEvent(QTouchEvent* event);
    bool wheelEvent(QWheelEvent* event);

    QWidget* m_target;
    // The fingers' spread at the previous step; absent while fewer or more than two are down.
    std::optional<double> m_lastSpread;
};

} // namespace lumeth
