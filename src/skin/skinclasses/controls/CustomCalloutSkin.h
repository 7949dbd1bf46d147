#pragma once

#include "platform/ui/skins/CalloutSkinBase.h"

#include <QColor>

namespace lumeth {

class CalloutArrowSkin;
class CalloutCanvas;
class CalloutDropShadow;
class FadeEffect;

// The look of the app's pop-overs: a soft drop shadow, a rounded body with a vertical gradient that
// frames the content, a dark content area, a faint highlight along the body's top, and an arrow
// toward the owner. The same lengths in every density class; fades out when the callout closes.
//
// Parts, bottom to top: drop shadow, background fill, the arrow's erase surface, "arrow",
// the arrow's highlight surface, "contentGroup". The shadow reaches kShadowOutset beyond the frame.
class CustomCalloutSkin : public CalloutSkinBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomCalloutSkin)
    Q_PROPERTY(double skinOpacity READ skinOpacity WRITE setSkinOpacity)

public:
    static constexpr int backgroundCornerRadius = 10;
    static constexpr int frameThickness = 12;
    static constexpr int arrowWidth = 30;
    static constexpr int arrowHeight = 20;
    static constexpr int contentCornerRadius = 5;
    static constexpr int backgroundGradientHeight = 150;
    static constexpr double BACKGROUND_GRADIENT_BRIGHTNESS_TOP = 15;
    static constexpr double BACKGROUND_GRADIENT_BRIGHTNESS_BOTTOM = -15;
    static constexpr double dropShadowAlpha = 0.7;
    static constexpr double dropShadowBlurX = 8;
    static constexpr double dropShadowBlurY = 8;
    static constexpr double dropShadowDistance = 1;
    static constexpr double highlightWeight = 1;

    static constexpr int kFadeDuration = 200;
    static constexpr int kShadowOutset = 10;
    static constexpr char SKIN_CLASS[] = "CustomCalloutSkin";

    // A colour lightened (step > 0) or darkened (step < 0) by step percent of the way to white or
    // black; the alpha is kept.
    [[nodiscard]] static QColor brightnessStep(const QColor& color, double step);

    explicit CustomCalloutSkin(Callout* host);
    ~CustomCalloutSkin() override;

    [[nodiscard]] QMargins outsets() const override;
    [[nodiscard]] CalloutMeasurement measure(CalloutArrowDirection direction) const override;
    void invalidateProperties() override;
    // Lays out the parts, then draws the background; run on every size or property change.
    void redraw();

    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] FadeEffect* fade() const { return m_fade; }
    [[nodiscard]] bool isGroupCompositing() const { return m_groupCompositing; }
    [[nodiscard]] double skinOpacity() const { return m_opacity; }
    void setSkinOpacity(double opacity);
    // Whether the skin draws through its layer now (group compositing, a partial opacity, or an
    // erase under a translucent arrow, which must cut into the skin only).
    [[nodiscard]] bool isLayered() const;

    [[nodiscard]] CalloutDropShadow* dropShadow() const { return m_dropShadow; }
    [[nodiscard]] CalloutCanvas* backgroundFill() const { return m_backgroundFill; }
    [[nodiscard]] CalloutArrowSkin* arrow() const { return m_arrow; }
    [[nodiscard]] CalloutCanvas* contentGroup() const { return m_contentGroup; }
    // The content group's clip shape; nullptr while no content background is shown.
    [[nodiscard]] CalloutCanvas* contentMask() const { return m_contentMask; }

    // The host's arrow direction, and the style values the skin and its arrow draw with.
    [[nodiscard]] CalloutArrowDirection arrowDirection() const;
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] double backgroundAlpha() const;
    // The body region, in frame coordinates: the frame less the arrow's strip.
    [[nodiscard]] QRect bodyRect() const;

protected:
    void applyState(const QString& state) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void styleChanged(const QString& property);
    void setStateCompositing(bool on);
    void updateLayer();
    void layoutContents();
    void drawBackground();
    void attachContentMask(const QSize& size);

    CalloutDropShadow* m_dropShadow;
    CalloutCanvas* m_backgroundFill;
    CalloutArrowSkin* m_arrow;
    CalloutCanvas* m_contentGroup;
    CalloutCanvas* m_contentMask = nullptr;
    FadeEffect* m_fade = nullptr;
    bool m_isOpen = false;
    bool m_groupCompositing = false;
    double m_opacity = 1;
};

} // namespace lumeth
