#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace lumeth {

// Reads bitmaps with the one decoder that their format needs. Left to guess a format, the toolkit
// first asks every image format plugin whether it reads the data, which loads all of them at the
// first bitmap read; PNG, the format of every packaged bitmap, needs none of them, and JPEG only
// its own. A format told by neither the file name nor the first bytes is still guessed.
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

    // The picture that bytes hold, or a null image when they hold none.
    [[nodiscard]] static QImage decode(const QByteArray& bytes);
};

} // namespace lumeth
