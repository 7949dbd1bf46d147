/*
 * Shows one bitmap stretched over the widget, from a density source or a pixmap; setting one
 * empties the other. Changes of content or fixed density class end in changed(), which drops the
 * scaled copy and asks for layout and paint. The handle is looked up anew at each use, so painting
 * follows the density class of that moment.
 */
#include "platform/ui/images/BitmapImage.h"

#include "platform/ui/images/BitmapReading.h"

#include <QPainter>

namespace lumeth {

namespace {

int defaultDensityClass() {
    return 240;
}

BitmapImage::DensityClassFunction g_densityClass = &defaultDensityClass;

} // namespace

BitmapImage::BitmapImage(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void BitmapImage::setDensityClassFunction(DensityClassFunction function) {
    // Null restores the default, so g_densityClass can always be called.
    g_densityClass = function ? function : &defaultDensityClass;
}

void BitmapImage::setSource(const QString& image) {
    setSource(DensityBitmapSource::filledWith(image));
}

void BitmapImage::setSource(const DensityBitmapSource& source) {
    // An equal source is skipped only while no pixmap is set; otherwise the pixmap is what shows
    // and must give way.
    if (m_source == source && m_pixmap.isNull())
        return;
    m_source = source;
    m_pixmap = {};
    changed();
}

void BitmapImage::setPixmap(const QPixmap& pixmap) {
    m_source = {};
    m_pixmap = pixmap;
    changed();
}

void BitmapImage::clear() {
    m_source = {};
    m_pixmap = {};
    changed();
}

void BitmapImage::setDensityClass(int densityClass) {
    if (m_densityClass == densityClass)
        return;
    m_densityClass = densityClass;
    changed();
}

int BitmapImage::densityClass() const {
    // A fixed class of 320 wins over the function; 0 falls through to it.
    return m_densityClass != 0 ? m_densityClass : g_densityClass();
}

QString BitmapImage::currentImage() const {
    return m_source.sourceFor(densityClass());
}

QPixmap BitmapImage::currentPixmap() const {
    if (!m_pixmap.isNull())
        return m_pixmap;
    const QString image = currentImage();
    if (m_resampled)
        return BitmapReading::pixmapOnce(image);
    // Read once and kept in the pixmap cache, so repeated look-ups stay cheap.
    return BitmapReading::pixmap(image);
}

QSize BitmapImage::sizeHint() const {
    if (m_resampled && m_pixmap.isNull()) {
        const QString image = currentImage();
        // The size is read once per handle, a failed read included, without keeping the decoded
        // bitmap. An invalid size becomes 0 by 0.
        if (image != m_sizeOfImage) {
            m_sizeOfImage = image;
            m_imageSize = image.isEmpty() ? QSize() : BitmapReading::size(image);
        }
        return m_imageSize.isValid() ? m_imageSize : QSize(0, 0);
    }
    const QPixmap pixmap = currentPixmap();
    return pixmap.isNull() ? QSize(0, 0) : pixmap.size();
}

void BitmapImage::paintEvent(QPaintEvent*) {
    if (m_resampled) {
        const QString image = m_pixmap.isNull() ? currentImage() : QString();
        // The cache key changes with the pixmap's content and is 0 for a null pixmap, so handle
        // and key together identify what the copy was made from.
        const qint64 from = m_pixmap.cacheKey();
        // An 800x400 bitmap in a 200x100 element is scaled at the first paint and the copy reused;
        // resizing to 300x100 reads the bitmap again, since only the copy was kept.
        if (m_resampledPixmap.isNull() || m_resampledPixmap.size() != size() || m_resampledImage != image ||
            m_resampledFrom != from) {
            const QPixmap pixmap = currentPixmap();
            if (pixmap.isNull())
                return;
            m_resampledPixmap = pixmap.size() == size()
                                    ? pixmap
                                    : pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_resampledImage = image;
            m_resampledFrom = from;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_resampledPixmap);
        return;
    }
    const QPixmap pixmap = currentPixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without resampling the painter scales at each paint, and no copy at the drawn size is held.
    painter.drawPixmap(rect(), pixmap);
}

void BitmapImage::setResampled(bool resampled) {
    if (m_resampled == resampled)
        return;
    m_resampled = resampled;
    m_resampledPixmap = {};
    update();
}

void BitmapImage::changed() {
    m_resampledPixmap = {};
    // The new bitmap may have another natural size, so layouts must ask sizeHint() again.
    updateGeometry();
    update();
}

} // namespace lumeth
