#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/BitmapReading.h"

#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

using lumeth::BitmapImage;
using lumeth::BitmapReading;
using lumeth::DensityBitmapSource;

namespace {

int g_deviceClass = 240;
int deviceClass() {
    return g_deviceClass;
}

} // namespace

// One bitmap file per slot, each of its own size and colour, so what is shown tells its slot.
class tst_BitmapImage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsTheSlotOfTheCurrentClass_data();
    void showsTheSlotOfTheCurrentClass();
    void stretchesToItsSize();
    void pixmapReplacesSource();
    void resampledDownscaleAveragesEveryPixel_data();
    void resampledDownscaleAveragesEveryPixel();
    void resampledShowsTheCurrentSlot_data();
    void resampledShowsTheCurrentSlot();
    void resampledBitmapIsNotKeptDecoded();

private:
    QString bitmap(int cls) const { return m_dir.filePath(QStringLiteral("%1.png").arg(cls)); }

    QTemporaryDir m_dir;
};

void tst_BitmapImage::initTestCase() {
    QVERIFY(m_dir.isValid());
    for (int cls : DensityBitmapSource::kClasses) {
        QImage image(cls / 10, cls / 20, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(cls % 360, 255, 255));
        QVERIFY(image.save(bitmap(cls)));
    }
    BitmapImage::setDensityClassFunction(&deviceClass);
}

void tst_BitmapImage::cleanup() {
    g_deviceClass = 240;
}

void tst_BitmapImage::showsTheSlotOfTheCurrentClass_data() {
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<bool>("fillAll");
    QTest::addColumn<int>("shown");

    QTest::newRow("160") << 160 << true << 160;
    QTest::newRow("480") << 480 << true << 480;
    QTest::newRow("unknown class") << 213 << true << 240;
    QTest::newRow("480 without its slot") << 480 << false << 240;
    QTest::newRow("320 without its slot") << 320 << false << 240;
}

void tst_BitmapImage::showsTheSlotOfTheCurrentClass() {
    QFETCH(int, deviceClass);
    QFETCH(bool, fillAll);
    QFETCH(int, shown);

    DensityBitmapSource source(bitmap(160), bitmap(240), fillAll ? bitmap(320) : QString(),
                               fillAll ? bitmap(480) : QString());
    BitmapImage image;
    image.setSource(source);
    g_deviceClass = deviceClass;
    QCOMPARE(image.densityClass(), deviceClass);
    QCOMPARE(image.currentImage(), bitmap(shown));
    QCOMPARE(image.sizeHint(), QSize(shown / 10, shown / 20));

    // A class fixed on the element wins over the device's.
    image.setDensityClass(160);
    QCOMPARE(image.currentImage(), bitmap(160));
}

void tst_BitmapImage::stretchesToItsSize() {
    g_deviceClass = 320;
    BitmapImage image;
    image.setSource(DensityBitmapSource(bitmap(160), bitmap(240), bitmap(320), bitmap(480)));
    image.resize(100, 10);
    const QImage grabbed = image.grab().toImage();
    const QColor expected = QImage(bitmap(320)).pixelColor(0, 0);
    QCOMPARE(grabbed.pixelColor(1, 1), expected);
    QCOMPARE(grabbed.pixelColor(98, 8), expected);
}

void tst_BitmapImage::pixmapReplacesSource() {
    BitmapImage image;
    image.setSource(bitmap(240));
    QCOMPARE(image.sizeHint(), QSize(24, 12));
    QPixmap pixmap(7, 5);
    pixmap.fill(Qt::red);
    image.setPixmap(pixmap);
    QVERIFY(image.source().isEmpty());
    QCOMPARE(image.currentImage(), QString());
    QCOMPARE(image.sizeHint(), QSize(7, 5));
    image.clear();
    QCOMPARE(image.sizeHint(), QSize(0, 0));
}

void tst_BitmapImage::resampledDownscaleAveragesEveryPixel_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("4.25 times smaller") << 4.25;
    QTest::newRow("6.5 times smaller") << 6.5;
}

// One-pixel black and white stripes drawn smaller: averaged, every drawn pixel is the same grey;
// sampled at paint, some land on black or white.
void tst_BitmapImage::resampledDownscaleAveragesEveryPixel() {
    QFETCH(double, factor);
    QImage stripes(int(60 * factor), 4, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    }
    BitmapImage image;
    image.setResampled(true);
    image.setPixmap(QPixmap::fromImage(stripes));
    image.resize(60, 2);
    const QImage grabbed = image.grab().toImage();
    for (int x = 1; x < 59; ++x) {
        const int grey = qGray(grabbed.pixel(x, 1));
        QVERIFY2(qAbs(grey - 128) <= 24, qPrintable(QStringLiteral("pixel %1 is %2").arg(x).arg(grey)));
    }
}

void tst_BitmapImage::resampledShowsTheCurrentSlot_data() {
    QTest::addColumn<int>("firstClass");
    QTest::addColumn<int>("laterClass");
    QTest::addColumn<QSize>("drawn");

    QTest::newRow("drawn smaller") << 240 << 240 << QSize(10, 5);
    QTest::newRow("drawn at the bitmap's size") << 240 << 240 << QSize(24, 12);
    QTest::newRow("class changes after the first paint") << 240 << 160 << QSize(10, 5);
    QTest::newRow("class changes to a larger bitmap") << 160 << 480 << QSize(10, 5);
}

// The copy at the drawn size is made again whenever the slot shown changes, not only the size.
void tst_BitmapImage::resampledShowsTheCurrentSlot() {
    QFETCH(int, firstClass);
    QFETCH(int, laterClass);
    QFETCH(QSize, drawn);

    BitmapImage image;
    image.setResampled(true);
    image.setSource(DensityBitmapSource(bitmap(160), bitmap(240), bitmap(320), bitmap(480)));
    image.resize(drawn);
    g_deviceClass = firstClass;
    QCOMPARE(image.grab().toImage().pixelColor(drawn.width() / 2, drawn.height() / 2),
             QImage(bitmap(firstClass)).pixelColor(0, 0));
    g_deviceClass = laterClass;
    QCOMPARE(image.sizeHint(), QSize(laterClass / 10, laterClass / 20));
    QCOMPARE(image.grab().toImage().pixelColor(drawn.width() / 2, drawn.height() / 2),
             QImage(bitmap(laterClass)).pixelColor(0, 0));
}

// Only the copy at the drawn size stays: the bitmap it was made from is not left in the pixmap
// cache, so two reads of it for one use each decode it anew.
void tst_BitmapImage::resampledBitmapIsNotKeptDecoded() {
    QPixmapCache::clear();
    BitmapImage image;
    image.setResampled(true);
    image.setSource(bitmap(480));
    image.resize(10, 5);
    QVERIFY(!image.grab().isNull());
    QCOMPARE(image.sizeHint(), QSize(48, 24));
    QVERIFY(BitmapReading::pixmapOnce(bitmap(480)).cacheKey() !=
            BitmapReading::pixmapOnce(bitmap(480)).cacheKey());

    // An element that is not resampled keeps it, and a read for one use finds it there.
    BitmapImage kept;
    kept.setSource(bitmap(480));
    kept.resize(10, 5);
    QVERIFY(!kept.grab().isNull());
    QCOMPARE(BitmapReading::pixmapOnce(bitmap(480)).cacheKey(), kept.currentPixmap().cacheKey());
}

QTEST_MAIN(tst_BitmapImage)
#include "tst_BitmapImage.moc"
