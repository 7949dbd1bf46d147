#include "skin/assets/SpinnerBg.h"

#include "MappedLibraries.h"

#include <QImage>
#include <QTest>

using lumeth::SpinnerBg;
using lumeth::testing::mappedLibraries;

namespace {

// The drawing's bright arc runs from the top of its ring (30, 14) clockwise to its right (46, 30)
// in view-box units; the ring's centre is dark.
QColor at(const QImage& image, QPointF viewPoint, qreal scale) {
    return image.pixelColor((viewPoint * scale).toPoint());
}

} // namespace

class tst_SpinnerBg : public QObject {
    Q_OBJECT

private slots:
    void naturalSize();
    void scalesToItsSize_data();
    void scalesToItsSize();
    void drawnWithoutTheVectorLibrary();
};

void tst_SpinnerBg::naturalSize() {
    SpinnerBg spinner;
    QCOMPARE(spinner.viewBox(), QRectF(0, 0, 60, 60));
    QCOMPARE(spinner.sizeHint(), QSize(60, 60));
}

void tst_SpinnerBg::scalesToItsSize_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("natural 60") << 60;
    QTest::newRow("90 is 1.5 times") << 90;
    QTest::newRow("30 is half") << 30;
}

void tst_SpinnerBg::scalesToItsSize() {
    QFETCH(int, side);
    const qreal scale = side / 60.0;

    SpinnerBg spinner;
    spinner.resize(side, side);
    const QImage image = spinner.grab().toImage();
    QCOMPARE(image.size(), QSize(side, side));

    const auto bright = [](const QColor& c) { return c.lightness() > 200; };
    QVERIFY(bright(at(image, {30 + 16 * 0.7071, 30 - 16 * 0.7071}, scale))); // middle of the arc
    QVERIFY(bright(at(image, {46, 30}, scale)));
    QVERIFY(!bright(at(image, {30, 30}, scale)));                             // centre
    QVERIFY(!bright(at(image, {30 - 16 * 0.7071, 30 + 16 * 0.7071}, scale))); // ring without the arc
    // The corners of the box are rounded away.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(image.pixelColor(side / 2, 1).alpha() > 128);
    if (side == 90) {
        // Unscaled, the arc's end would lie at (46, 30); at 1.5 that is inside the ring's hole.
        QVERIFY(!bright(image.pixelColor(46, 30)));
    }
}

void tst_SpinnerBg::drawnWithoutTheVectorLibrary() {
#ifndef Q_OS_LINUX
    QSKIP("the mapped libraries are read from /proc");
#endif
    SpinnerBg spinner;
    spinner.resize(90, 90);
    QVERIFY(!spinner.grab().isNull());
    // Its shape is drawn in code: the app loads no vector graphics library for one graphic.
    QCOMPARE(mappedLibraries(QStringLiteral("libQt6Svg")), QStringList());
}

QTEST_MAIN(tst_SpinnerBg)
#include "tst_SpinnerBg.moc"
