#include "platform/ui/images/BitmapReading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QThread>

namespace lumeth {

namespace {

// A reader that tries only the decoder of format when one is given.
void restrictTo(QImageReader& reader, const QByteArray& format) {
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

bool inGuiThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

QByteArray BitmapReading::formatForFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return QByteArrayLiteral("png");
    if (suffix == u"jpg" || suffix == u"jpeg")
        return QByteArrayLiteral("jpeg");
    return {};
}

QByteArray BitmapReading::formatForData(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    return {};
}

namespace {

// The pixmap cache belongs to the GUI thread; files may change on disk, resources never do.
QString cacheKey(const QString& path) {
    QString key = QStringLiteral("lumeth:") + path;
    if (!path.startsWith(u':')) {
        const QFileInfo info(path);
        key += u'@' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'/' +
               QString::number(info.size());
    }
    return key;
}

QPixmap read(const QString& path, bool keep) {
    if (path.isEmpty())
        return {};
    const bool cached = inGuiThread();
    const QString key = cached ? cacheKey(path) : QString();
    QPixmap pixmap;
    if (cached && QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path);
    restrictTo(reader, BitmapReading::formatForFile(path));
    pixmap = QPixmap::fromImage(reader.read());
    if (keep && cached && !pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap BitmapReading::pixmap(const QString& path) {
    return read(path, true);
}

QPixmap BitmapReading::pixmapOnce(const QString& path) {
    return read(path, false);
}

QSize BitmapReading::size(const QString& path) {
    QImageReader reader(path);
    restrictTo(reader, formatForFile(path));
    return reader.size();
}

QImage BitmapReading::decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    restrictTo(reader, formatForData(bytes));
    return reader.read();
}

} // namespace lumeth
