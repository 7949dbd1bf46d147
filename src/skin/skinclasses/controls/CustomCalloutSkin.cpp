/*
 * Lays out and paints a callout: shadow, gradient body, arrow and masked content. Style changes,
 * layout requests and resizes all end in redraw, which places the parts, paints them and then
 * updates the layer. States drive one opacity value, with a fade on closing, and
 * stateChangeComplete reports the end of each change. Painting coordinates are relative to the
 * frame, while child geometry is in the skin's coordinates, so the frame's origin is added or
 * removed between the two.
 */
#include "skin/skinclasses/controls/CustomCalloutSkin.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/FadeEffect.h"
#include "platform/ui/popups/Callout.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "skin/skinclasses/controls/CalloutArrowSkin.h"
#include "skin/skinclasses/controls/CalloutDropShadow.h"

#include <QBitmap>
#include <QEasingCurve>
#include <QEvent>
#include <QLinearGradient>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumeth {

namespace {

const QString kBackgroundAlpha = QStringLiteral("backgroundAlpha");
const QString kContentBackgroundAppearance = QStringLiteral("contentBackgroundAppearance");
// Drawn under the content wherever the content leaves the content area uncovered.
const QColor kContentFill{0x191919};

} // namespace

// A positive step moves each channel that percentage of the way to 255, a negative one towards 0:
// channel 100 becomes 131 at +20 and 80 at -20. The clamp covers steps beyond 100 either way, and
// alpha is kept.
QColor CustomCalloutSkin::brightnessStep(const QColor& color, double step) {
    const auto channel = [step](int value) {
        const double stepped = step >= 0 ? value + (255 - value) * step / 100 : value * (100 + step) / 100;
        return std::clamp(int(std::lround(stepped)), 0, 255);
    };
    QColor result(channel(color.red()), channel(color.green()), channel(color.blue()));
    result.setAlpha(color.alpha());
    return result;
}

CustomCalloutSkin::CustomCalloutSkin(Callout* host)
    : CalloutSkinBase(host)
    , m_dropShadow(new CalloutDropShadow({backgroundCornerRadius, 90, dropShadowDistance, dropShadowBlurX,
                                          dropShadowBlurY, dropShadowAlpha, Qt::black},
                                         kShadowOutset, this))
    , m_backgroundFill(new CalloutCanvas(this))
    , m_arrow(new CalloutArrowSkin(this))
    , m_contentGroup(new CalloutCanvas(this)) {
    m_backgroundFill->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrow->setObjectName(QString::fromLatin1(ARROW));
    m_contentGroup->setObjectName(QString::fromLatin1(CONTENT_GROUP));
    auto* layout = new QVBoxLayout(m_contentGroup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&host->style(), &StyleClient::styleChanged, this, &CustomCalloutSkin::styleChanged);
    // Runs the full style pass once by hand. It ends in redraw, which uses all the child surfaces,
    // so it has to stay after their creation.
    styleChanged(QString());
}

CustomCalloutSkin::~CustomCalloutSkin() = default;

// The same constant is the shadow's own outset, so growing the body by these margins makes the
// shadow's box coincide with the body.
QMargins CustomCalloutSkin::outsets() const {
    return {kShadowOutset, kShadowOutset, kShadowOutset, kShadowOutset};
}

CalloutMeasurement CustomCalloutSkin::measure(CalloutArrowDirection direction) const {
    // An invalid size hint is (-1, -1); raising it to zero keeps it from shrinking the frame.
    const QSize content = m_contentGroup->sizeHint().expandedTo(QSize(0, 0));
    const QSize least = m_contentGroup->minimumSizeHint().expandedTo(QSize(0, 0));
    const int frame = 2 * frameThickness;
    // The length of the arrow's box along its edge, as layoutContents sizes it. The body is never
    // measured shorter than this on that side, however small the content.
    const int along = arrowWidth + 2 * backgroundCornerRadius;
    const auto around = [&](QSize size) {
        switch (direction) {
        case CalloutArrowDirection::Up:
        case CalloutArrowDirection::Down:
            return QSize(std::max(size.width() + frame, along), size.height() + frame + arrowHeight);
        case CalloutArrowDirection::Left:
        case CalloutArrowDirection::Right:
            return QSize(size.width() + frame + arrowHeight, std::max(size.height() + frame, along));
        case CalloutArrowDirection::None:
            break;
        }
        return QSize(size.width() + frame, size.height() + frame);
    };
    return {around(content), around(least)};
}

// For changes that may alter the wanted size; redraw alone is enough when only the look changes.
void CustomCalloutSkin::invalidateProperties() {
    emit measurementChanged();
    redraw();
}

void CustomCalloutSkin::redraw() {
    // Layout comes first: drawBackground takes the body from the content group's geometry, and the
    // arrow draws to its own size. The layer comes last.
    layoutContents();
    drawBackground();
    m_arrow->redraw();
    updateLayer();
}

// The fade in applyState animates this through the name "skinOpacity".
void CustomCalloutSkin::setSkinOpacity(double opacity) {
    m_opacity = opacity;
    updateLayer();
}

bool CustomCalloutSkin::isLayered() const {
    // A translucent body with an arrow needs the layer even at full opacity, because that is when
    // the arrow fills its erase surface.
    return m_groupCompositing || m_opacity < 1 ||
           (backgroundAlpha() < 1 && arrowDirection() != CalloutArrowDirection::None);
}

CalloutArrowDirection CustomCalloutSkin::arrowDirection() const {
    return hostComponent()->arrowDirection();
}

QColor CustomCalloutSkin::backgroundColor() const {
    return hostComponent()->style().color(QStringLiteral("backgroundColor")).value_or(QColor(Qt::black));
}

double CustomCalloutSkin::backgroundAlpha() const {
    return hostComponent()->style().number(kBackgroundAlpha, 1);
}

// The frame less the strip that the arrow takes on its side, with the frame's corner as (0, 0).
// Callers add the frame's origin to place widgets.
QRect CustomCalloutSkin::bodyRect() const {
    const QRect frame(QPoint(0, 0), frameRect().size());
    switch (arrowDirection()) {
    case CalloutArrowDirection::Up:
        return frame.adjusted(0, arrowHeight, 0, 0);
    case CalloutArrowDirection::Down:
        return frame.adjusted(0, 0, 0, -arrowHeight);
    case CalloutArrowDirection::Left:
        return frame.adjusted(arrowHeight, 0, 0, 0);
    case CalloutArrowDirection::Right:
        return frame.adjusted(0, 0, -arrowHeight, 0);
    case CalloutArrowDirection::None:
        break;
    }
    return frame;
}

void CustomCalloutSkin::applyState(const QString& state) {
    const bool openState = state == u"normal" || state == u"disabled";
    // Only the step from open to closed fades. A further closed state during the fade finds
    // m_isOpen false, stops the fade and goes straight to opacity 0.
    if (!openState && m_isOpen) {
        if (!m_fade) {
            m_fade = new FadeEffect(this, "skinOpacity", this);
            m_fade->setEasingCurve(QEasingCurve::OutQuad);
            m_fade->setDuration(kFadeDuration);
            m_fade->setAlphaTo(0);
            // Connected once, as the effect is kept for later closings. This path returns without
            // emitting stateChangeComplete itself; the effect's end does that.
            connect(m_fade, &FadeEffect::effectEnd, this, &CalloutSkinBase::stateChangeComplete);
        }
        setStateCompositing(true);
        m_fade->play();
        m_isOpen = false;
        return;
    }
    m_isOpen = openState;
    // A fade still running would go on driving the opacity towards 0 after the new state has set
    // it.
    if (m_fade)
        m_fade->stop();
    if (state == u"disabled") {
        setStateCompositing(true);
        setSkinOpacity(0.5);
    } else if (state == u"normal") {
        setStateCompositing(false);
        setSkinOpacity(1);
    } else {
        setStateCompositing(false);
        setSkinOpacity(0);
    }
    emit stateChangeComplete();
}

bool CustomCalloutSkin::event(QEvent* event) {
    // The content group's size hint changed (content added, resized or removed).
    if (event->type() == QEvent::LayoutRequest)
        invalidateProperties();
    return CalloutSkinBase::event(event);
}

void CustomCalloutSkin::resizeEvent(QResizeEvent*) {
    redraw();
}

// An empty name stands for all properties. Only the content's background appearance also asks for
// a new measurement; other styles just repaint.
void CustomCalloutSkin::styleChanged(const QString& property) {
    const bool all = property.isEmpty();
    if (all || property == kBackgroundAlpha)
        setStateCompositing(backgroundAlpha() < 1);
    if (all || property == kContentBackgroundAppearance)
        invalidateProperties();
    else
        redraw();
}

// Records what the state or style asks for. Passing false does not guarantee an unlayered skin,
// since isLayered has reasons of its own.
void CustomCalloutSkin::setStateCompositing(bool on) {
    m_groupCompositing = on;
    updateLayer();
}

void CustomCalloutSkin::updateLayer() {
    // Always through the layer while layered, also at opacity 1: the layer is what keeps the arrow's
    // erase inside the skin.
    setOpacity(m_opacity);
    setGroupCompositing(isLayered());
}

void CustomCalloutSkin::layoutContents() {
    const QRect frame = frameRect();
    const QPoint origin = frame.topLeft();
    switch (arrowDirection()) {
    case CalloutArrowDirection::Up:
    case CalloutArrowDirection::Down:
        // Only the size is set here, not the position; the arrow redraws itself when it is moved.
        m_arrow->resize(arrowWidth + 2 * backgroundCornerRadius, arrowHeight);
        break;
    case CalloutArrowDirection::Left:
    case CalloutArrowDirection::Right:
        m_arrow->resize(arrowHeight, arrowWidth + 2 * backgroundCornerRadius);
        break;
    case CalloutArrowDirection::None:
        break;
    }
    m_backgroundFill->setGeometry(frame);
    const QRect body = bodyRect();
    m_dropShadow->setGeometry(body.translated(origin).marginsAdded(outsets()));
    // A body thinner than two frames gives an empty content area instead of a negative size.
    const QRect content(body.x() + frameThickness, body.y() + frameThickness,
                        std::max(0, body.width() - 2 * frameThickness),
                        std::max(0, body.height() - 2 * frameThickness));
    m_contentGroup->setGeometry(content.translated(origin));
    if (m_contentMask)
        m_contentMask->resize(content.size());
}

void CustomCalloutSkin::drawBackground() {
    m_backgroundFill->clear();
    const QRect content = m_contentGroup->geometry().translated(-frameRect().topLeft());
    const double alpha = backgroundAlpha();
    const QColor background = backgroundColor();

    // The body is rebuilt by growing the content by the frame, so it equals bodyRect() unless the
    // content was held at zero.
    const QRectF body(std::floor(content.x() - frameThickness), std::floor(content.y() - frameThickness),
                      content.width() + 2 * frameThickness, content.height() + 2 * frameThickness);
    QColor top = brightnessStep(background, BACKGROUND_GRADIENT_BRIGHTNESS_TOP);
    QColor bottom = brightnessStep(background, BACKGROUND_GRADIENT_BRIGHTNESS_BOTTOM);
    top.setAlphaF(float(alpha));
    bottom.setAlphaF(float(alpha));
    // The gradient starts at the frame's top, not the body's, so under an arrow pointing up the
    // body begins part of the way down it. The triangle uses the same start.
    QLinearGradient gradient(0, 0, 0, backgroundGradientHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    m_backgroundFill->fillRoundedRect(body, backgroundCornerRadius, gradient);

    const StyleClient& style = hostComponent()->style();
    if (style.text(kContentBackgroundAppearance) != u"none") {
        attachContentMask(content.size());
        QColor fill = style.color(QStringLiteral("contentBackgroundColor")).value_or(QColor(Qt::white));
        fill.setAlphaF(float(style.number(QStringLiteral("contentBackgroundAlpha"), 1)));
        m_backgroundFill->fillRoundedRect(content, contentCornerRadius, fill);
    } else {
        // The pointer is reset because layoutContents and attachContentMask both test it, and the
        // latter makes a new canvas when the appearance changes back.
        m_contentGroup->clearMask();
        delete m_contentMask;
        m_contentMask = nullptr;
    }

    // With an arrow, CalloutArrowSkin draws the highlight, since the line may have to climb over
    // the tip. Without one its redraw returns early, so the line is never drawn twice.
    if (arrowDirection() == CalloutArrowDirection::None) {
        QColor highlight(Qt::white);
        highlight.setAlphaF(float(0.2 * alpha));
        m_backgroundFill->strokePolyline({QPointF(body.x() + backgroundCornerRadius, 1.5),
                                          QPointF(body.x() + body.width() - backgroundCornerRadius, 1.5)},
                                         highlight, highlightWeight);
    }

    m_contentGroup->clear();
    m_contentGroup->fillRect(QRectF(0, 0, m_contentGroup->width(), m_contentGroup->height()), kContentFill);
}

// The hidden canvas only holds the rounded shape; the clipping comes from a bitmap painted from
// that shape and set as the content group's widget mask.
void CustomCalloutSkin::attachContentMask(const QSize& size) {
    if (!m_contentMask) {
        m_contentMask = new CalloutCanvas(this);
        m_contentMask->setObjectName(QStringLiteral("contentMask"));
        m_contentMask->hide();
    }
    m_contentMask->resize(size);
    m_contentMask->clear();
    m_contentMask->fillRoundedRect(QRectF(QPointF(0, 0), size), contentCornerRadius, Qt::black);
    // An empty area has no bitmap to paint, so the previous mask is dropped instead.
    if (size.isEmpty()) {
        m_contentGroup->clearMask();
        return;
    }
    QBitmap clip(size);
    // A new bitmap's pixels are undefined. color0 hides a pixel and color1 shows it, so the clip
    // starts fully hidden; with one bit per pixel its corners are not smoothed.
    clip.fill(Qt::color0);
    QPainter painter(&clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    for (const CalloutCanvas::Shape& shape : m_contentMask->shapes())
        painter.drawPath(shape.path);
    // Painting has to be finished before the bitmap is handed over as the mask.
    painter.end();
    m_contentGroup->setMask(clip);
}

} // namespace lumeth
