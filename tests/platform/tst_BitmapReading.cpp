#include "platform/ui/images/BitmapReading.h"

#include "MappedLibraries.h"
#include "TinyPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using lumeth::BitmapReading;
using namespace lumeth::testing;

// Bitmap files read by their name's suffix: a packaged PNG loads no image format plugin, a JPEG
// only its own; a name that tells nothing leaves the format to be guessed.
class tst_BitmapReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAFileWithTheFewestPlugins_data();
    void readsAFileWithTheFewestPlugins();
    void keepsWhatItRead();

private:
    QString write(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir m_dir;
};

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

    const QStringList before = mappedImagePlugins();
    const QSize read = BitmapReading::size(path);
    const QPixmap pixmap = BitmapReading::pixmap(path);
    const QStringList loaded = mappedImagePlugins();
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
    for (const QString& plugin : imagePluginsMappedSince(before))
        QVERIFY2(mayLoad.contains(plugin), qPrintable(plugin));
}

void tst_BitmapReading::keepsWhatItRead() {
    const QString path = write(QStringLiteral("kept.png"), tinyPng());
    const QPixmap first = BitmapReading::pixmap(path);
    QVERIFY(!first.isNull());
    QCOMPARE(BitmapReading::pixmap(path).cacheKey(), first.cacheKey());
    // A file that changed on disk is read again.
    QVERIFY(!write(QStringLiteral("kept.png"), tinyPng() + QByteArray(16, '\0')).isEmpty());
    const QPixmap again = BitmapReading::pixmap(path);
    QVERIFY(!again.isNull());
    QVERIFY(again.cacheKey() != first.cacheKey());
}

QTEST_MAIN(tst_BitmapReading)
#include "tst_BitmapReading.moc"
