#pragma once

#include "platform/ui/CompositingGroup.h"

#include <QMargins>
#include <QSize>
#include <QString>

namespace lumeth {

class Callout;

// Where a callout's arrow sits: above the body pointing up, and so on; None shows no arrow.
enum class CalloutArrowDirection { None, Up, Down, Left, Right };

struct CalloutMeasurement {
    QSize preferred;
    QSize minimum;
    friend bool operator==(const CalloutMeasurement&, const CalloutMeasurement&) = default;
};

// What a callout asks of its skin. The skin fills the callout; its parts "contentGroup" (the
// container of the callout's content, with a layout) and "arrow" are direct children found by
// name. A skin may paint beyond its frame (a shadow): outsets() says how far, and every length of
// the frame (its W x H, the measured sizes, the arrow's position) is counted from frameRect(). Being
// a compositing group, a skin can draw itself as one layer, with erase surfaces that cut into it.
class CalloutSkinBase : public CompositingGroup {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalloutSkinBase)

public:
    static constexpr char CONTENT_GROUP[] = "contentGroup";
    static constexpr char ARROW[] = "arrow";

    explicit CalloutSkinBase(Callout* host);

    [[nodiscard]] Callout* hostComponent() const { return m_host; }

    [[nodiscard]] virtual QMargins outsets() const { return {}; }
    [[nodiscard]] QRect frameRect() const { return rect().marginsRemoved(outsets()); }

    // The frame's preferred and minimum sizes around the content, for an arrow direction.
    [[nodiscard]] virtual CalloutMeasurement measure(CalloutArrowDirection direction) const = 0;

    [[nodiscard]] const QString& currentState() const { return m_currentState; }
    // Applies a state; stateChangeComplete follows, at once or when a transition ends.
    void setCurrentState(const QString& state);

    // Properties changed: measure again and redraw.
    virtual void invalidateProperties() = 0;

signals:
    void stateChangeComplete();
    // The measured sizes may have changed (new content, a new arrow direction, a style).
    void measurementChanged();

protected:
    virtual void applyState(const QString& state) = 0;

private:
    Callout* m_host;
    QString m_currentState;
};

} // namespace lumeth
