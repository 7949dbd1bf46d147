/*
 * Shows one picture in a dialog and lets it be zoomed and dragged. ViewerImage holds the pixmap, a
 * scale and the offsets of its centre and turns them into a widget rectangle, while
 * ImagePopUpContainer decides which values they may take. A new bitmap first raises a flag; the
 * fit runs in the next updateDisplayList, which renderHandler forces if a paint would come sooner.
 * Mouse and touch input on the picture reaches the container through its event filter and ends in
 * moveBy, while pinch steps arrive at zoom.
 */
#include "view/components/ImagePopUpContainer.h"

#include "platform/events/Event.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/ZoomGesture.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace lumeth {

// --- ViewerImage

ViewerImage::ViewerImage(QWidget* group)
    : QWidget(group) {
    setObjectName(QStringLiteral("image"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

ViewerImage::~ViewerImage() = default;

void ViewerImage::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    place();
    update();
}

void ViewerImage::setScale(double scale) {
    if (m_scale == scale)
        return;
    m_scale = scale;
    place();
}

void ViewerImage::setCenterOffsets(double horizontal, double vertical) {
    if (m_horizontalCenter == horizontal && m_verticalCenter == vertical)
        return;
    m_horizontalCenter = horizontal;
    m_verticalCenter = vertical;
    place();
}

// The centre's distance from point grows by the ratio of the scales. In a 400 by 300 group with no
// offsets the centre is (200, 150); going from 1 to 2 about (250, 150) moves it to x = 250 + (200
// - 250) * 2 = 150, an offset of -50. The ratio needs a positive current scale, so with any other
// the call changes nothing.
void ViewerImage::scaleAbout(double scale, QPointF point) {
    if (!(m_scale > 0))
        return;
    const QPointF groupCentre = QPointF(parentWidget()->width(), parentWidget()->height()) / 2;
    const QPointF centre = groupCentre + QPointF(m_horizontalCenter, m_verticalCenter);
    const QPointF moved = point + (centre - point) * (scale / m_scale);
    m_scale = scale;
    m_horizontalCenter = moved.x() - groupCentre.x();
    m_verticalCenter = moved.y() - groupCentre.y();
    place();
}

QRectF ViewerImage::placement() const {
    const QSizeF scaled = QSizeF(m_pixmap.size()) * m_scale;
    const QPointF centre = QPointF(parentWidget()->width(), parentWidget()->height()) / 2 +
                           QPointF(m_horizontalCenter, m_verticalCenter);
    return {centre - QPointF(scaled.width(), scaled.height()) / 2, scaled};
}

void ViewerImage::place() {
    // Edges are rounded outwards, and QRect's second corner is inclusive, hence the - 1: a span
    // from 10.4 to 20.6 covers pixels 10 to 20.
    const QRectF rect = placement();
    // The widget covers the picture's pixels; the fraction of its corner is painted.
    const QRect covering(QPoint(int(std::floor(rect.left())), int(std::floor(rect.top()))),
                         QPoint(int(std::ceil(rect.right())) - 1, int(std::ceil(rect.bottom())) - 1));
    if (geometry() != covering)
        setGeometry(covering);
    // A shift of less than a pixel can leave the geometry unchanged while the painted fraction
    // differs, so the repaint is requested either way.
    update();
}

void ViewerImage::paintEvent(QPaintEvent* event) {
    if (m_pixmap.isNull() || !(m_scale > 0))
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rect = placement();
    // The widget starts at the rounded-down corner, so the painter shifts by what was cut off: 0.4
    // for a picture at 10.4.
    painter.translate(rect.left() - x(), rect.top() - y());
    painter.scale(m_scale, m_scale);
    painter.drawPixmap(0, 0, m_pixmap);
}

// --- ImagePopUpContainer

ImagePopUpContainer::ImagePopUpContainer(QWidget* parent)
    : DialogFrame(DensityBitmapSource(ImageAssets::ICON_IMAGE_160, ImageAssets::ICON_IMAGE_240,
                                      ImageAssets::ICON_IMAGE_320, QString()),
                  QStringLiteral("popUpContentGroup"), parent) {
    setObjectName(QStringLiteral("ImagePopUpContainer"));
    addEventListener(QString::fromLatin1(Event::ADDED_TO_STAGE), this,
                     &ImagePopUpContainer::addedToStageHandler);
    addEventListener(QString::fromLatin1(Event::RENDER), this, &ImagePopUpContainer::renderHandler);
}

ImagePopUpContainer::~ImagePopUpContainer() = default;

QSize ImagePopUpContainer::sizeHint() const {
    return {kDefaultWidth, kDefaultHeight};
}

void ImagePopUpContainer::setBitmap(const QImage& bitmap) {
    // Equal pixels from a separate decode have another key and count as a new picture, which is
    // fitted again and loses the zoom.
    if (bitmap.cacheKey() == _bitmap.cacheKey())
        return;
    _bitmap = bitmap;
    _bitmapChanged = true;
    invalidateDisplayList();
    // The fit must run before the window next paints, even if a paint comes before the pass.
    invalidateRender();
    emit bitmapChanged();
}

void ImagePopUpContainer::createChildren() {
    DialogFrame::createChildren();
    titleLabel()->setText(uiText(QStringLiteral("imagepopup.title")));
    m_imageGroup = new QWidget(this);
    m_imageGroup->setObjectName(QStringLiteral("imageGroup"));
    // The picture is cut at the group's edges.
    m_imageGroup->installEventFilter(this);
    m_image = new ViewerImage(m_imageGroup);
    m_image->installEventFilter(this);
    m_image->setAttribute(Qt::WA_AcceptTouchEvents);
    m_zoomGesture = new ZoomGesture(m_image);
    connect(m_zoomGesture, &ZoomGesture::zoomed, this,
            [this](double scaleX, double scaleY, QPointF point) { zoom(scaleX, scaleY, point); });

    setBody(m_imageGroup, 1);

    m_closeButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_closeButton->setLabel(uiText(QStringLiteral("imagepopup.close")));
    connect(m_closeButton, &SkinnableButton::clicked, this, [this] { close(); });
    actionBar()->setButtonGroupContent(QList<QWidget*>{m_closeButton});
}

void ImagePopUpContainer::updateDisplayList(int width, int height) {
    DialogFrame::updateDisplayList(width, height);
    // A resize alone does not refit: the scale and its minimum stay, and the group's own resize
    // event re-centres the picture through eventFilter.
    if (_bitmapChanged)
        fit(width, height);
}

void ImagePopUpContainer::fit(int width, int height) {
    _bitmapChanged = false;
    if (!m_image)
        return;
    if (_bitmap.isNull()) {
        m_image->setPixmap({});
        return;
    }
    // Each axis gets the factor that makes it fit, at most 1, and the smaller one wins. In a
    // dialog of 400 by 300 whose band and bar take 50 each, 200 of height remain: an 800 by 300
    // picture gets 0.5 and 0.67, so it is shown at 0.5.
    const double sx = _bitmap.width() > width ? double(width) / _bitmap.width() : 1;
    const double available = height - LayoutUtils::getAlertHeaderHeight() - LayoutUtils::getActionBarHeight();
    const double sy = _bitmap.height() > available ? available / _bitmap.height() : 1;
    setMinScale(std::min(sx, sy));
    // The image takes the new picture together with its fit, so that no frame shows it at the
    // zoom of the one before. Made into a pixmap once per picture; every later step draws this one.
    m_image->setPixmap(QPixmap::fromImage(_bitmap));
    m_image->setScale(_minScale);
}

void ImagePopUpContainer::setMinScale(double scale) {
    if (_minScale == scale && !std::isnan(scale))
        return;
    _minScale = scale;
    emit minScaleChanged();
}

void ImagePopUpContainer::addedToStageHandler(Event& event) {
    Q_UNUSED(event)
    if (m_image)
        m_image->setCenterOffsets(0, 0);
}

// Runs the pending layout pass at once, which reaches fit through updateDisplayList; if the normal
// pass came first, the flag is already down and nothing happens.
void ImagePopUpContainer::renderHandler(Event& event) {
    Q_UNUSED(event)
    if (_bitmapChanged)
        validateNow();
}

void ImagePopUpContainer::zoom(double scaleX, double scaleY, QPointF pointOnImage) {
    if (!m_image || m_image->pixmap().isNull())
        return;
    // A gesture with one factor below 1 zooms out.
    const double factor = scaleX >= 1 && scaleY >= 1 ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    // With a fit of 0.5, a step of 0.8 from 0.6 gives 0.48 and snaps to the fit; a step of 1.5
    // from 2.5 gives 3.75 and is held at kMaxScale.
    double scale = m_image->scale() * factor;
    if (scale <= _minScale) {
        // Back to the fit, and to the centre.
        m_image->setCenterOffsets(0, 0);
        m_image->setScale(_minScale);
        return;
    }
    scale = std::min(scale, kMaxScale);
    // Adding pos() turns the point on the image into group coordinates, and it must be read before
    // the new scale moves the widget.
    m_image->scaleAbout(scale, m_image->pos() + pointOnImage);
    // About a point near an edge the centre can land past the drag limits, where every drag step
    // on that axis would be dropped: it is kept at the limit.
    const QSizeF half = QSizeF(m_image->unscaledSize()) * scale / 2;
    m_image->setCenterOffsets(std::clamp(m_image->horizontalCenter(), -half.width(), half.width()),
                              std::clamp(m_image->verticalCenter(), -half.height(), half.height()));
}

void ImagePopUpContainer::moveBy(double dx, double dy) {
    if (!m_image)
        return;
    const double scale = m_image->scale();
    const QSize unscaled = m_image->unscaledSize();
    double horizontal = m_image->horizontalCenter();
    double vertical = m_image->verticalCenter();
    // A picture 200 wide at scale 1 allows offsets up to 100: from 90 a step of 10 is taken, while
    // a step of 15 leaves it at 90.
    if (unscaled.width() * scale / 2 >= std::abs(horizontal + dx))
        horizontal += dx;
    if (unscaled.height() * scale / 2 >= std::abs(vertical + dy))
        vertical += dy;
    m_image->setCenterOffsets(horizontal, vertical);
}

QPointF ImagePopUpContainer::stagePosition(QPointF globalPosition) const {
    // Steps are measured on the stage because the image moves under the finger, which would
    // falsify differences taken in its own coordinates. Without a stage root the global position
    // serves instead.
    const Stage* onStage = stage();
    return onStage && onStage->root() ? onStage->root()->mapFromGlobal(globalPosition) : globalPosition;
}

void ImagePopUpContainer::dragStart(QPointF globalPosition) {
    _orgDragPoint = stagePosition(globalPosition);
}

void ImagePopUpContainer::dragMove(QPointF globalPosition, QPointF localPosition) {
    if (!_orgDragPoint)
        return;
    // Leaving the picture ends the drag, as lifting the finger does.
    if (!m_image->rect().contains(localPosition.toPoint())) {
        dragEnd();
        return;
    }
    const QPointF position = stagePosition(globalPosition);
    moveBy(position.x() - _orgDragPoint->x(), position.y() - _orgDragPoint->y());
    // The reference moves on even when moveBy dropped the step, so the picture follows again once
    // the pointer turns back.
    _orgDragPoint = position;
}

void ImagePopUpContainer::dragEnd() {
    _orgDragPoint.reset();
}

bool ImagePopUpContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_imageGroup && event->type() == QEvent::Resize) {
        // The offsets count from the group's centre, so a new group size moves the picture.
        // Returning false lets the group still get the event.
        m_image->place();
        return false;
    }
    if (watched != m_image)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return imageMouseEvent(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
        dragEnd();
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return imageTouchEvent(static_cast<QTouchEvent*>(event));
    default:
        return false;
    }
}

bool ImagePopUpContainer::imageMouseEvent(QMouseEvent* event) {
    // Mouse events that Qt made from touches: the touches themselves have been handled.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton)
            dragStart(event->globalPosition());
        break;
    case QEvent::MouseMove:
        // A move without the left button held means the release went unseen, so the drag stops
        // here.
        if (!(event->buttons() & Qt::LeftButton))
            dragEnd();
        else
            dragMove(event->globalPosition(), event->position());
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton)
            dragEnd();
        break;
    default:
        break;
    }
    event->accept();
    return true;
}

// One finger drags; a second one turns the touch into a pinch, which the zoom gesture reads.
bool ImagePopUpContainer::imageTouchEvent(QTouchEvent* event) {
    const QList<QEventPoint>& points = event->points();
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (points.size() == 1)
            dragStart(points.first().globalPosition());
        break;
    case QEvent::TouchUpdate:
        // After a pinch the remaining finger does not drag, as just TouchBegin sets a start point.
        if (points.size() != 1)
            dragEnd();
        else if (points.first().state() == QEventPoint::Released)
            dragEnd();
        else
            dragMove(points.first().globalPosition(), points.first().position());
        break;
    default:
        dragEnd();
        break;
    }
    // Qt sends the rest of a touch sequence to the widget that accepted its TouchBegin, so touches
    // are accepted even when they start no drag.
    event->accept();
    return true;
}

} // namespace lumeth
