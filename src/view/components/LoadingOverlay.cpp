#include "view/components/LoadingOverlay.h"

#include "skin/assets/SpinnerBg.h"
#include "utils/LayoutUtils.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace lumeth {

namespace {
// One turn of the ring.
constexpr int kTurnMs = 900;
// The ring's outer radius in the spinner's 60-unit drawing, a little beyond its stroke.
constexpr double kRingRadius = 21.0 / 60.0;
} // namespace

LoadingOverlay::LoadingOverlay(QWidget* parent)
    : QWidget(parent)
    , m_spinner(new SpinnerBg(this))
    , m_turn(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("questionLoadingBI"));
    // The overlay draws the spinner itself (the ring turns); the graphic is its source.
    m_spinner->hide();
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update(spinnerBox());
    });
}

LoadingOverlay::~LoadingOverlay() = default;

void LoadingOverlay::setShown(bool shown) {
    // Whether it was asked to stand, not whether it is on screen: the window may be hidden.
    if (shown == !isHidden())
        return;
    if (shown) {
        raise();
        show();
    } else {
        hide();
    }
}

QRect LoadingOverlay::spinnerBox() const {
    const int side = int(LayoutUtils::getSpinnerBoxSize());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

bool LoadingOverlay::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Nothing below the overlay is reached while it stands.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void LoadingOverlay::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    const QRect box = spinnerBox();
    if (m_drawing.size() != box.size()) {
        m_drawing = QPixmap(box.size());
        m_drawing.fill(Qt::transparent);
        m_spinner->resize(box.size());
        m_spinner->render(&m_drawing, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(box).center();
    QPainterPath ring;
    ring.addEllipse(centre, kRingRadius * box.width(), kRingRadius * box.height());
    // The box stands still; only the ring inside it turns.
    QPainterPath outside;
    outside.addRect(QRectF(box));
    painter.save();
    painter.setClipPath(outside.subtracted(ring));
    painter.drawPixmap(box.topLeft(), m_drawing);
    painter.restore();
    painter.setClipPath(ring);
    painter.translate(centre);
    painter.rotate(m_angle);
    painter.translate(-centre);
    painter.drawPixmap(box.topLeft(), m_drawing);
}

void LoadingOverlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_turn->start();
}

void LoadingOverlay::hideEvent(QHideEvent* event) {
    m_turn->stop();
    QWidget::hideEvent(event);
}

} // namespace lumeth
