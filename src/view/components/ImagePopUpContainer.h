#pragma once

#include "view/components/DialogFrame.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>

class QMouseEvent;
class QTouchEvent;

namespace lumeth {

class Event;
class SkinnableButton;
class ZoomGesture;

// The picture inside the viewer's image group: placed by the offsets of its centre from the
// group's centre and one uniform scale. It keeps the one pixmap it was given and scales it while
// painting, so zooming and dragging never make a new bitmap.
class ViewerImage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerImage)

public:
    explicit ViewerImage(QWidget* group);
    ~ViewerImage() override;

    [[nodiscard]] const QPixmap& pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap);
    // The bitmap's own size.
    [[nodiscard]] QSize unscaledSize() const { return m_pixmap.size(); }

    [[nodiscard]] double scale() const { return m_scale; }
    void setScale(double scale);
    [[nodiscard]] double horizontalCenter() const { return m_horizontalCenter; }
    [[nodiscard]] double verticalCenter() const { return m_verticalCenter; }
    void setCenterOffsets(double horizontal, double vertical);

    // Scales to scale so that point (in the group's coordinates) stays over the same point of the
    // picture.
    void scaleAbout(double scale, QPointF point);

    // The picture's rectangle in the group's coordinates, as it stands.
    [[nodiscard]] QRectF placement() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ImagePopUpContainer;
    void place();

    QPixmap m_pixmap;
    double m_scale = 1;
    double m_horizontalCenter = 0;
    double m_verticalCenter = 0;
};

// The modal viewer of a question's picture: a header band, the picture and a bar with one close
// button. A new picture is fitted once into the room between the band and the bar, never
// enlarged; the student zooms it with two fingers (Ctrl + wheel on the desktop) between that fit
// and three times its own size, and drags it within limits. Each opening centres it. The back key
// does not close it.
class ImagePopUpContainer : public DialogFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImagePopUpContainer)

public:
    static constexpr double kMaxScale = 3;
    static constexpr int kDefaultWidth = 400;
    static constexpr int kDefaultHeight = 300;

    explicit ImagePopUpContainer(QWidget* parent = nullptr);
    ~ImagePopUpContainer() override;

    [[nodiscard]] const QImage& bitmap() const { return _bitmap; }
    // The same picture again (the same decode: equal cache keys) changes nothing; another one is
    // fitted at the next layout pass.
    void setBitmap(const QImage& bitmap);

    // The fit scale of the picture: the smallest scale that zooming allows.
    [[nodiscard]] double minScale() const { return _minScale; }

    [[nodiscard]] QWidget* imageGroup() const { return m_imageGroup; }
    [[nodiscard]] ViewerImage* image() const { return m_image; }
    [[nodiscard]] SkinnableButton* closeButton() const { return m_closeButton; }
    [[nodiscard]] bool isDragging() const { return _orgDragPoint.has_value(); }

    // One step of the two-finger zoom: the spread's factors since the previous step, horizontally
    // and vertically, and the gesture's point on the image (in the image's coordinates).
    void zoom(double scaleX, double scaleY, QPointF pointOnImage);
    // One drag step in stage pixels, each axis by itself: a step that would take the picture's
    // centre offset past half its scaled size is dropped whole on that axis.
    void moveBy(double dx, double dy);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void bitmapChanged();
    void minScaleChanged();

protected:
    void createChildren() override;
    void updateDisplayList(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addedToStageHandler(Event& event);
    void renderHandler(Event& event);
    void fit(int width, int height);
    void setMinScale(double scale);
    [[nodiscard]] QPointF stagePosition(QPointF globalPosition) const;
    void dragStart(QPointF globalPosition);
    void dragMove(QPointF globalPosition, QPointF localPosition);
    void dragEnd();
    bool imageMouseEvent(QMouseEvent* event);
    bool imageTouchEvent(QTouchEvent* event);

    QWidget* m_imageGroup = nullptr;
    ViewerImage* m_image = nullptr;
    ZoomGesture* m_zoomGesture = nullptr;
    SkinnableButton* m_closeButton = nullptr;

    QImage _bitmap;
    bool _bitmapChanged = false;
    double _minScale = 1;
    std::optional<QPointF> _orgDragPoint;
};

} // namespace lumeth
