#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace lumeth {

// Reads bitmaps with the one decoder that their format needs. Left to guess a format, the toolkit
// first asks every image format plugin whether it reads the data, which loads all of them at the
// first bitmap read; PNG needs none of them, and JPEG only its own. A format told by neither the
// file name nor the first bytes is still guessed.
//
// The packaged bitmaps are not PNGs but a file of ours, written by the build: four native-endian
// 32-bit words (a magic number, the QImage format, the width, the height), then the rows of 32-bit
// pixels as the drawing takes them. Reading one wraps its bytes in an image; nothing is decoded or
// converted.
class BitmapReading {
public:
    BitmapReading() = delete;

    // The format read for a file name's suffix or for the first bytes of data; empty: guessed.
    [[nodiscard]] static QByteArray formatForFile(const QString& path);
    [[nodiscard]] static QByteArray formatForData(const QByteArray& bytes);

    // A bitmap file or resource (":/..."); read once per run for as long as the pixmap cache
    // keeps it, as QPixmap(path) does.
    [[nodiscard]] static QPixmap pixmap(const QString& path);
    // The same bitmap for one use: taken from the pixmap cache when it is there, never put in it.
    [[nodiscard]] static QPixmap pixmapOnce(const QString& path);
    [[nodiscard]] static QSize size(const QString& path);
    // The bitmap itself, outside the pixmap cache.
    [[nodiscard]] static QImage image(const QString& path);

    // The picture that bytes hold, or a null image when they hold none.
    [[nodiscard]] static QImage decode(const QByteArray& bytes);

    // The packaged file of an image in one of the formats the drawing takes as it is
    // (RGB32, ARGB32_Premultiplied); empty for any other image.
    [[nodiscard]] static QByteArray toRaw(const QImage& image);
    // The image of such a file, sharing its bytes while they are 4-byte aligned; null when the
    // bytes are no such file.
    [[nodiscard]] static QImage fromRaw(const QByteArray& bytes);
};

} // namespace lumeth
