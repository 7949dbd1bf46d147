/*
 * Paints an image stretched over the widget, taken either from a pixmap set directly or from the
 * bitmap that a density source names for the current density class. Setting one kind of image
 * drops the other, and a pixmap that is not null wins. Painting and sizeHint() both look the image
 * up afresh through currentPixmap(), so setters need just store their value and call changed().
 */
#include "platform/ui/BitmapImage.h"

#include "platform/ui/BitmapReading.h"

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

// A null function brings back the default. Images already on screen are not told, so they take the
// new class at their next paint.
void BitmapImage::setDensityClassFunction(DensityClassFunction function) {
    g_densityClass = function ? function : &defaultDensityClass;
}

void BitmapImage::setSource(const QString& image) {
    setSource(DensityBitmapSource::filledWith(image));
}

void BitmapImage::setSource(const DensityBitmapSource& source) {
    // An equal source still has to be applied while a pixmap is set, because the pixmap would go
    // on hiding it.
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
    // 0 means that this image has no class of its own and follows the shared function.
    return m_densityClass != 0 ? m_densityClass : g_densityClass();
}

QString BitmapImage::currentImage() const {
    return m_source.sourceFor(densityClass());
}

QPixmap BitmapImage::currentPixmap() const {
    if (!m_pixmap.isNull())
        return m_pixmap;
    const QString image = currentImage();
    // Read once and kept in the pixmap cache, so repeated look-ups stay cheap.
    return BitmapReading::pixmap(image);
}

QSize BitmapImage::sizeHint() const {
    const QPixmap pixmap = currentPixmap();
    return pixmap.isNull() ? QSize(0, 0) : pixmap.size();
}

void BitmapImage::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = currentPixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    if (m_resampled && pixmap.size() != size()) {
        // The scaled copy is kept until the pixmap's cache key or the widget's size changes, so
        // plain repaints skip the smooth scaling.
        if (m_resampledFrom != pixmap.cacheKey() || m_resampledPixmap.size() != size()) {
            m_resampledPixmap = pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_resampledFrom = pixmap.cacheKey();
        }
        painter.drawPixmap(0, 0, m_resampledPixmap);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
    updateGeometry();
    update();
}

} // namespace lumeth
