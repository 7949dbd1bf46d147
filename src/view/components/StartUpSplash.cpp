/*
 * Paints a window-filling splash from one image whose choice waits for the first paint event. From
 * then on m_imagePath, once set, keeps later paints from choosing again, even when the read failed
 * and m_image stayed null. Each paint centres the image through imageRect, stretches its outermost
 * pixels over the margins and draws the image last. The first paint ends by emitting firstPainted,
 * once per widget.
 */
#include "view/components/StartUpSplash.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapReading.h"
#include "skin/SplashScreen.h"

#include <QPainter>

namespace lumeth {

StartUpSplash::StartUpSplash(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("startUpSplash"));
    // Qt does not erase the background before paintEvent, so the palette fill there is needed when
    // no image could be read.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StartUpSplash::~StartUpSplash() = default;

QRect StartUpSplash::imageRect() const {
    if (m_image.isNull())
        return {};
    return {QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2), m_image.size()};
}

void StartUpSplash::chooseImage() {
    const QSize application = DeviceInfo::applicationSize();
    // A square application counts as portrait.
    const QString orientation = application.height() >= application.width() ? QStringLiteral("portrait")
                                                                            : QStringLiteral("landscape");
    m_imagePath = SplashScreen(DeviceInfo::runtimeVersion())
                      .getImageClass(orientation, DeviceInfo::densityClass(),
                                     qMax(application.width(), application.height()));
    // Read without the pixmap cache: the image goes with the splash.
    m_image = BitmapReading::image(m_imagePath);
    if (m_image.isNull())
        qWarning("StartUpSplash: cannot read %s", qPrintable(m_imagePath));
}

void StartUpSplash::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    if (m_imagePath.isNull())
        chooseImage();
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else {
        const QRect image = imageRect();
        const int w = m_image.width();
        const int h = m_image.height();
        // The edge rows and columns drawn on outwards, the corners in the corner pixels' colours;
        // a window smaller than the image shows its middle.
        const int left = image.left();
        const int top = image.top();
        // QRect::right() is the last column inside the rectangle, hence the extra 1. A 101 pixel
        // window with a 50 pixel image gives left 25 and right 26, the odd pixel falling on the
        // right.
        const int right = width() - image.right() - 1;
        const int bottom = height() - image.bottom() - 1;
        // Margins are negative where the image exceeds the window: 400 rows in 300 give -50 at
        // both ends, and no strip is drawn.
        if (top > 0 || bottom > 0) {
            painter.drawImage(QRect(left, 0, w, top), m_image, QRect(0, 0, w, 1));
            painter.drawImage(QRect(left, image.bottom() + 1, w, bottom), m_image, QRect(0, h - 1, w, 1));
        }
        if (left > 0 || right > 0) {
            painter.drawImage(QRect(0, top, left, h), m_image, QRect(0, 0, 1, h));
            painter.drawImage(QRect(image.right() + 1, top, right, h), m_image, QRect(w - 1, 0, 1, h));
        }
        if (left > 0 && top > 0) {
            painter.fillRect(QRect(0, 0, left, top), m_image.pixelColor(0, 0));
            painter.fillRect(QRect(image.right() + 1, 0, right, top), m_image.pixelColor(w - 1, 0));
            painter.fillRect(QRect(0, image.bottom() + 1, left, bottom), m_image.pixelColor(0, h - 1));
            painter.fillRect(QRect(image.right() + 1, image.bottom() + 1, right, bottom),
                             m_image.pixelColor(w - 1, h - 1));
        }
        painter.drawImage(image.topLeft(), m_image);
    }
    if (!m_painted) {
        // Set before the signal, so a repaint caused by a connected slot cannot emit it again.
        m_painted = true;
        emit firstPainted();
    }
}

} // namespace lumeth
