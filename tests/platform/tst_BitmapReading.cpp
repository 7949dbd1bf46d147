/*
 * Drives BitmapReading from two sides. Files written to a temporary directory are read by path
 * while the image plugins mapped into the process are compared before and after; raw bytes go
 * through toRaw() and fromRaw() in memory, without a file. The malformed cases start from good raw
 * bytes and spoil their length or single words of the 16-byte header, where word 1 is the format,
 * word 2 the width and word 3 the height.
 */
#include "platform/ui/images/BitmapReading.h"

#include "MappedLibraries.h"
#include "TinyPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using lumeth::BitmapReading;
using namespace lumeth::testing;

// Bitmap files read by their name's suffix: a packaged PNG loads no image format plugin, a JPEG
// only its own; a name that tells nothing leaves the format to be guessed. The packaged bitmaps'
// own files are wrapped, and anything that is not exactly such a file reads as nothing.
class tst_BitmapReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAFileWithTheFewestPlugins_data();
    void readsAFileWithTheFewestPlugins();
    void keepsWhatItRead();
    void rawFilesKeepTheirPixels_data();
    void rawFilesKeepTheirPixels();
    void rawFilesRejectWhatTheyCannotHold_data();
    void rawFilesRejectWhatTheyCannotHold();
    void malformedRawFiles_data();
    void malformedRawFiles();

private:
    QString write(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir m_dir;
};

// Returns an empty path when the file can't be opened or is written short, so callers check the
// result. An existing file of that name is overwritten, and the file is closed on return, before
// anyone reads it.
QString tst_BitmapReading::write(const QString& name, const QByteArray& bytes) const {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void tst_BitmapReading::initTestCase() {
    QVERIFY(m_dir.isValid());
#ifndef Q_OS_LINUX
    // A skip in initTestCase() skips all the tests of the class, not just this function.
    QSKIP("the mapped libraries are read from /proc");
#endif
}

void tst_BitmapReading::readsAFileWithTheFewestPlugins_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");          // invalid: nothing read
    QTest::addColumn<QStringList>("mayLoad"); // the plugins it may load; {"*"}: any

    // The rows that may load anything come last.
    QTest::newRow("PNG") << "plain.png" << tinyPng() << QSize(4, 3) << QStringList{};
    QTest::newRow("PNG, suffix in capitals") << "LOUD.PNG" << tinyPng() << QSize(4, 3) << QStringList{};
    // An empty name means that nothing is written: the test reads absent.png, which still has the
    // suffix of a PNG and so may load no plugin either.
    QTest::newRow("missing PNG") << "" << QByteArray() << QSize() << QStringList{};
    QTest::newRow("JPEG named .jpg") << "photo.jpg" << tinyJpeg() << QSize(4, 3)
                                     << QStringList{"libqjpeg.so"};
    QTest::newRow("JPEG named .jpeg")
        << "photo.jpeg" << tinyJpeg() << QSize(4, 3) << QStringList{"libqjpeg.so"};
    QTest::newRow("GIF: guessed") << "moving.gif" << tinyGif() << QSize(4, 3) << QStringList{"*"};
    QTest::newRow("PNG without a suffix: guessed")
        << "nameless" << tinyPng() << QSize(4, 3) << QStringList{"*"};
}

void tst_BitmapReading::readsAFileWithTheFewestPlugins() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QStringList, mayLoad);
    const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("absent.png")) : write(name, bytes);
    QVERIFY(!path.isEmpty());

    // Taken before the first read, so that plugins mapped by earlier rows aren't charged to this
    // one.
    const QStringList before = mappedImagePlugins();
    const QSize read = BitmapReading::size(path);
    const QPixmap pixmap = BitmapReading::pixmap(path);
    const QStringList loaded = mappedImagePlugins();
    // A null pixmap is excused only if the expected plugin never got mapped; with the plugin
    // there, the comparison below fails. For guessed formats the entry is "*", which matches no
    // plugin name, so a null pixmap skips those rows too.
    if (pixmap.isNull() && size.isValid() && mayLoad.size() == 1 && !loaded.contains(mayLoad.first()))
        QSKIP("the plugin of this format is not installed here");
    QCOMPARE(pixmap.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
    QCOMPARE(read.isValid(), size.isValid());
    if (size.isValid())
        QCOMPARE(read, size);
    if (mayLoad == QStringList{"*"})
        return;
    // Checks for plugins that aren't allowed, not for those that are: the .jpeg row passes with
    // nothing newly mapped if the .jpg row has already loaded the JPEG plugin.
    for (const QString& plugin : imagePluginsMappedSince(before))
        QVERIFY2(mayLoad.contains(plugin), qPrintable(plugin));
}

void tst_BitmapReading::keepsWhatItRead() {
    const QString path = write(QStringLiteral("kept.png"), tinyPng());
    const QPixmap first = BitmapReading::pixmap(path);
    QVERIFY(!first.isNull());
    // Equal cache keys mean the same pixmap data, so the second call didn't decode the file again.
    QCOMPARE(BitmapReading::pixmap(path).cacheKey(), first.cacheKey());
    // A file that changed on disk is read again.
    QVERIFY(!write(QStringLiteral("kept.png"), tinyPng() + QByteArray(16, '\0')).isEmpty());
    // The 16 zero bytes added at the end leave the picture readable but change the file's size, so
    // the two versions differ even if both writes get the same timestamp.
    const QPixmap again = BitmapReading::pixmap(path);
    QVERIFY(!again.isNull());
    QVERIFY(again.cacheKey() != first.cacheKey());
}

namespace {

// 3 x 2 pixels whose every channel differs, with a half-transparent one where alpha is kept.
QImage fixture(QImage::Format format) {
    // Pixels are set with straight alpha and converted afterwards, so the premultiplied fixture
    // holds scaled channels: 0x80400010 becomes 0x80200008.
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {0xff102030, 0xff405060, 0x80400010, 0xff708090, 0xffa0b0c0, 0xffd0e0f0};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    return image.convertToFormat(format);
}

// Replaces the 32-bit word at index, counted in words: index 2 covers bytes 8 to 11. The word must
// lie within bytes, as nothing checks it. The array comes by value, so the caller's good bytes
// stay as they were.
QByteArray withWord(QByteArray bytes, int index, quint32 word) {
    std::memcpy(bytes.data() + index * sizeof word, &word, sizeof word);
    return bytes;
}

} // namespace

void tst_BitmapReading::rawFilesKeepTheirPixels_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("offset"); // where the file starts in the bytes read
    QTest::addColumn<bool>("shared");
    QTest::newRow("opaque") << fixture(QImage::Format_RGB32) << 0 << true;
    QTest::newRow("premultiplied alpha") << fixture(QImage::Format_ARGB32_Premultiplied) << 0 << true;
    QTest::newRow("one byte off alignment: copied")
        << fixture(QImage::Format_ARGB32_Premultiplied) << 1 << false;
    QTest::newRow("two bytes off alignment: copied") << fixture(QImage::Format_RGB32) << 2 << false;
}

void tst_BitmapReading::rawFilesKeepTheirPixels() {
    QFETCH(QImage, image);
    QFETCH(int, offset);
    QFETCH(bool, shared);
    QByteArray buffer;
    QByteArray bytes;
    if (offset == 0) {
        bytes = BitmapReading::toRaw(image);
    } else {
        buffer = QByteArray(offset, '\0') + BitmapReading::toRaw(image);
        // fromRawData() copies nothing, so the file really starts offset bytes into the buffer and
        // its pixels miss the 4-byte alignment. The buffer has to stay alive and unchanged while
        // bytes borrows from it.
        bytes = QByteArray::fromRawData(buffer.constData() + offset, buffer.size() - offset);
    }
    QVERIFY(bytes.size() > 16);
    const uchar* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + 16;

    const QImage read = BitmapReading::fromRaw(bytes);
    QCOMPARE(read.format(), image.format());
    QCOMPARE(read.size(), image.size());
    QCOMPARE(read, image);
    QCOMPARE(quintptr(read.constBits()) % alignof(quint32), quintptr(0));
    // constBits() doesn't detach, so equal pointers show that the image uses the pixels in place.
    // Misaligned bytes must give a different pointer, to an aligned copy.
    QCOMPARE(read.constBits() == pixels, shared);
    // Neither what becomes of the bytes afterwards nor drawing on the image changes it.
    bytes.fill('\x55');
    // With an offset, bytes only borrows this memory, and filling it gives it a copy of its own.
    // The buffer is therefore overwritten as well, so that the memory the image was read from does
    // change.
    buffer.fill('\x55');
    QImage drawnOn = read;
    drawnOn.setPixel(0, 0, 0xff000000);
    QCOMPARE(read, image);
}

void tst_BitmapReading::rawFilesRejectWhatTheyCannotHold_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("null image") << QImage();
    QTest::newRow("straight alpha") << fixture(QImage::Format_ARGB32);
    QTest::newRow("24-bit") << fixture(QImage::Format_RGB888);
    QTest::newRow("indexed") << fixture(QImage::Format_Indexed8);
    // One pixel past the widest accepted size. The pixels are left unset because only the size
    // matters here.
    QTest::newRow("wider than 32768") << QImage(32769, 1, QImage::Format_RGB32);
}

void tst_BitmapReading::rawFilesRejectWhatTheyCannotHold() {
    QFETCH(QImage, image);
    QVERIFY(BitmapReading::toRaw(image).isEmpty());
}

void tst_BitmapReading::malformedRawFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = BitmapReading::toRaw(fixture(QImage::Format_RGB32));
    // If the good bytes didn't read, the rows below would be rejected whatever was spoilt in them.
    // They are 40 bytes long: 16 of header and 3 x 2 pixels of 4 bytes.
    QVERIFY(!BitmapReading::fromRaw(good).isNull());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(16);
    QTest::newRow("short of a header") << good.left(12);
    QTest::newRow("one byte short") << good.chopped(1);
    QTest::newRow("one byte over") << good + '\0';
    QTest::newRow("another magic") << withWord(good, 0, 0x474e5089);
    QTest::newRow("a PNG") << tinyPng();
    QTest::newRow("straight alpha") << withWord(good, 1, QImage::Format_ARGB32);
    QTest::newRow("no format") << withWord(good, 1, QImage::Format_Invalid);
    QTest::newRow("format past the last") << withWord(good, 1, 0xffffffffu);
    QTest::newRow("zero wide") << withWord(good, 2, 0);
    QTest::newRow("zero high") << withWord(good, 3, 0);
    // Four pixels by two rows need 32 bytes, but only 24 follow the header.
    QTest::newRow("wider than its pixels") << withWord(good, 2, 4);
    // In 32-bit arithmetic 0x40000001 * 4 wraps round to 4, so a row of over a billion pixels
    // would seem to take four bytes.
    QTest::newRow("width that overflows") << withWord(withWord(good, 2, 0x40000001u), 3, 4);
    // Here the pixel bytes match the header exactly, so only the limit on the width can reject the
    // file.
    QByteArray wide = withWord(withWord(good.left(16), 2, 32769), 3, 1);
    wide += QByteArray(32769 * 4, '\xff');
    QTest::newRow("wider than 32768") << wide;
}

void tst_BitmapReading::malformedRawFiles() {
    QFETCH(QByteArray, bytes);
    QVERIFY(BitmapReading::fromRaw(bytes).isNull());
}

// QPixmap needs a GUI application object, which this macro creates.
QTEST_MAIN(tst_BitmapReading)
#include "tst_BitmapReading.moc"
