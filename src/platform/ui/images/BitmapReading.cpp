/*
 * Turns a path or a block of bytes into an image, a pixmap or a size by one of two routes. A
 * resource path, one beginning with ':', is first tested for the raw packaged layout and, on a
 * match, goes through fromRaw; other input goes to a QImageReader narrowed to the decoder that the
 * suffix or the leading bytes suggest. pixmap and pixmapOnce share read, which puts QPixmapCache
 * in front of these routes, and toRaw writes the layout that fromRaw accepts.
 */
#include "platform/ui/images/BitmapReading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QThread>

#include <cstring>

namespace lumeth {

namespace {

// A reader that tries only the decoder of format when one is given.
void restrictTo(QImageReader& reader, const QByteArray& format) {
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    // With detection left on, the reader would go on to other decoders when the named one refuses
    // the data. Turned off, a JPEG named a.png gives a null image.
    reader.setAutoDetectImageFormat(false);
}

constexpr quint32 kRawMagic = 0x4c4d5258; // "LMRX"
constexpr qsizetype kRawHeader = 4 * sizeof(quint32);
// The limit lets both sides fit an int, so the casts in fromRaw cannot turn negative, and it
// bounds a row to 131072 bytes.
constexpr quint32 kRawMaxSide = 1 << 15;

bool isRawFormat(quint32 format) {
    // Both formats take four bytes per pixel, which rawBytesPerLine counts on; a format of another
    // depth cannot simply be added here.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

qsizetype rawBytesPerLine(quint32 width) {
    // Rows have no padding: a width of 3 gives 12 bytes, already a multiple of four as QImage
    // expects of its scan lines.
    return qsizetype(width) * 4;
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
    // The prefix keeps these keys apart from others in the process-wide cache. A file /a/b.png of
    // 52 bytes, modified at 1000 ms, gets "lumeth:/a/b.png@1000/52", so a changed time or size
    // misses the old entry.
    QString key = QStringLiteral("lumeth:") + path;
    if (!path.startsWith(u':')) {
        const QFileInfo info(path);
        key += u'@' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'/' +
               QString::number(info.size());
    }
    return key;
}

// A resource's bytes, unpacked when the resource system compressed them and otherwise the
// program's own, without a copy.
QByteArray resourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The array only points at the resource's data and owns nothing, so it and its copies hold
    // good only while the resource stays registered.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

bool isRaw(const QByteArray& bytes) {
    quint32 magic = 0;
    if (bytes.size() < kRawHeader)
        return false;
    // Copied rather than read through a cast pointer, because the bytes may start at an address
    // not aligned for a 32-bit word.
    std::memcpy(&magic, bytes.constData(), sizeof magic);
    return magic == kRawMagic;
}

// Packaged bitmaps are wrapped; anything else is decoded.
QImage readImage(const QString& path) {
    if (path.startsWith(u':')) {
        const QByteArray bytes = resourceBytes(path);
        // Once the magic number matches there is no way back to the decoders: a raw file with a
        // bad header or length gives a null image.
        if (isRaw(bytes))
            return BitmapReading::fromRaw(bytes);
    }
    QImageReader reader(path);
    restrictTo(reader, BitmapReading::formatForFile(path));
    return reader.read();
}

QPixmap read(const QString& path, bool keep) {
    if (path.isEmpty())
        return {};
    // QPixmapCache works only in the GUI thread, so a call from another thread, or without an
    // application object, skips it and reads the bitmap each time.
    const bool cached = inGuiThread();
    const QString key = cached ? cacheKey(path) : QString();
    QPixmap pixmap;
    if (cached && QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(readImage(path));
    // A failed read is not stored, so the next call tries again.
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
    if (path.startsWith(u':')) {
        const QByteArray bytes = resourceBytes(path);
        // A raw file that fromRaw refuses gives the null image's size of 0 by 0, while a reader
        // that cannot tell gives an invalid size; isEmpty() is true for both.
        if (isRaw(bytes))
            return fromRaw(bytes).size();
    }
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

QImage BitmapReading::image(const QString& path) {
    return path.isEmpty() ? QImage() : readImage(path);
}

QByteArray BitmapReading::toRaw(const QImage& image) {
    const quint32 format = image.format();
    if (image.isNull() || !isRawFormat(format) || quint32(image.width()) > kRawMaxSide ||
        quint32(image.height()) > kRawMaxSide)
        return {};
    const quint32 header[4] = {kRawMagic, format, quint32(image.width()), quint32(image.height())};
    const qsizetype line = rawBytesPerLine(image.width());
    // The buffer can start uninitialized because the header and the rows together fill every byte.
    QByteArray bytes(kRawHeader + line * image.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), header, kRawHeader);
    // Copied row by row, since an image may have longer scan lines than its pixels need, while the
    // file's rows are packed.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bytes.data() + kRawHeader + y * line, image.constScanLine(y), line);
    return bytes;
}

QImage BitmapReading::fromRaw(const QByteArray& bytes) {
    if (!isRaw(bytes))
        return {};
    quint32 header[4];
    std::memcpy(header, bytes.constData(), kRawHeader);
    const auto [magic, format, width, height] = header;
    Q_UNUSED(magic)
    if (!isRawFormat(format) || width == 0 || height == 0 || width > kRawMaxSide || height > kRawMaxSide)
        return {};
    const qsizetype line = rawBytesPerLine(width);
    // The length must match exactly, so a truncated or overlong file is refused before its pixels
    // are touched. An image 2 wide and 3 high needs 16 + 8 * 3 = 40 bytes.
    if (bytes.size() != kRawHeader + line * qsizetype(height))
        return {};
    const uchar* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + kRawHeader;
    // QImage needs 32-bit aligned data when it wraps a buffer, so unaligned pixels are copied into
    // an image with its own memory.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
        QImage copy{int(width), int(height), QImage::Format(format)};
        if (copy.isNull())
            return {};
        for (int y = 0; y < int(height); ++y)
            std::memcpy(copy.scanLine(y), pixels + y * line, line);
        return copy;
    }
    // The image keeps the bytes alive; it is read-only, so whatever would write to it copies first.
    auto* kept = new QByteArray(bytes);
    // The copied array shares its buffer with bytes, so pixels still points into it. Qt runs the
    // cleanup when the last image sharing these pixels is gone.
    return QImage(
        pixels, int(width), int(height), line, QImage::Format(format),
        [](void* info) { delete static_cast<QByteArray*>(info); }, kept);
}

} // namespace lumeth
