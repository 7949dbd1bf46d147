/*
 * Draws a nine-patch of three colours and reads single pixels back, so that a colour tells which
 * region of the source landed there. One test paints directly with given margins; the other
 * renders an element whose margins come from a function shared by all elements, until its own are
 * set. Because that function is static state, it is reset after each test.
 */
#include "platform/ui/images/BorderImage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using lumeth::BorderImage;

namespace {

// A 30 x 30 image: 10-pixel corners red, edges green, centre blue.
QPixmap ninePatch() {
    QImage image(30, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Columns and rows 10 to 19 are the middle: (5, 15) is in an edge column only and
            // turns green, (15, 15) is in neither and turns blue.
            const bool edgeX = x < 10 || x >= 20;
            const bool edgeY = y < 10 || y >= 20;
            image.setPixel(x, y, edgeX && edgeY ? 0xFFFF0000 : edgeX || edgeY ? 0xFF00FF00 : 0xFF0000FF);
        }
    }
    return QPixmap::fromImage(image);
}

QMargins tenEverywhere(const QString&, const QSize&) {
    return {10, 10, 10, 10};
}

} // namespace

class tst_BorderImage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { BorderImage::setMarginsFunction(nullptr); }
    void cornersKeepTheirSize_data();
    void cornersKeepTheirSize();
    void marginsComeFromTheFunction();
};

void tst_BorderImage::cornersKeepTheirSize_data() {
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QPoint>("redUntil"); // last pixel of the top-left corner
    QTest::addColumn<int>("shrunk");      // the corner's side on the target

    QTest::newRow("stretched both ways") << QSize(120, 70) << QPoint(9, 9) << 10;
    QTest::newRow("stretched across") << QSize(200, 30) << QPoint(9, 9) << 10;
    // Two 10-pixel margins don't fit into 10 pixels, so each corner shrinks to 5 and no edge or
    // centre is left between them.
    QTest::newRow("smaller than two corners") << QSize(10, 10) << QPoint(4, 4) << 5;
}

void tst_BorderImage::cornersKeepTheirSize() {
    QFETCH(QSize, target);
    QFETCH(QPoint, redUntil);
    QFETCH(int, shrunk);

    QImage shown(target, QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&shown);
        BorderImage::drawBorderPixmap(painter, shown.rect(), ninePatch(), QMargins(10, 10, 10, 10));
    }
    const int w = target.width();
    const int h = target.height();
    for (const QPoint& corner :
         {QPoint(0, 0), QPoint(w - shrunk, 0), QPoint(0, h - shrunk), QPoint(w - shrunk, h - shrunk)}) {
        QCOMPARE(QColor(shown.pixel(corner)), QColor(Qt::red));
        // The far end of the same corner: on the 120 x 70 target the bottom-right one runs from
        // (110, 60) to (119, 69).
        QCOMPARE(QColor(shown.pixel(corner + QPoint(shrunk - 1, shrunk - 1))), QColor(Qt::red));
    }
    QCOMPARE(QColor(shown.pixel(redUntil)), QColor(Qt::red));
    if (shrunk == 10) {
        QCOMPARE(QColor(shown.pixel(10, 5)), QColor(Qt::green));    // the top edge starts after the corner
        QCOMPARE(QColor(shown.pixel(w / 2, 5)), QColor(Qt::green)); // and stretches
        QCOMPARE(QColor(shown.pixel(w - 11, 5)), QColor(Qt::green));
        // Only the 120 x 70 row checks the centre, at (60, 35).
        if (h > 30)
            QCOMPARE(QColor(shown.pixel(w / 2, h / 2)), QColor(Qt::blue));
    }
}

void tst_BorderImage::marginsComeFromTheFunction() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("patch.png"));
    QVERIFY(ninePatch().save(file));
    BorderImage image;
    image.setSource(file);
    image.resize(90, 90);
    QCOMPARE(image.borderMargins(), QMargins());
    // Set after the element has its source, its size and one answer already given, so the margins
    // must be asked for anew, not remembered.
    BorderImage::setMarginsFunction(&tenEverywhere);
    QCOMPARE(image.borderMargins(), QMargins(10, 10, 10, 10));
    QImage shown(image.size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    image.render(&shown);
    QCOMPARE(QColor(shown.pixel(9, 9)), QColor(Qt::red));
    // This pixel tells the margins were used: without them the picture would be stretched three
    // times over, and (10, 10) would show the red of source pixel (3, 3).
    QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::blue));
    // Margins set on the element win.
    image.setBorderMargins(QMargins());
    // Empty margins count as set too: the function is still registered, yet its tens don't come
    // back.
    QCOMPARE(image.borderMargins(), QMargins());
}

QTEST_MAIN(tst_BorderImage)
#include "tst_BorderImage.moc"
