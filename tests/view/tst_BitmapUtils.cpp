/*
 * Checks the snapshots BitmapUtils takes of a widget, both as a widget and as raw bytes. Square
 * paints a known rectangle and leaves the rest untouched, so single pixels tell whether position,
 * colour and transparency survived. imageOf() turns a returned snapshot into an image whose pixels
 * can be compared directly. The caller owns what render() returns, hence the unique_ptr around
 * each result.
 */
#include "platform/ui/images/BitmapImage.h"
#include "utils/BitmapUtils.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTest>

using lumeth::BitmapImage;
using lumeth::BitmapUtils;

namespace {

// A component that paints one opaque square in its middle and nothing elsewhere.
class Square final : public QWidget {
public:
    explicit Square(QColor color)
        : m_color(color) {
        resize(40, 20);
    }

protected:
    // Covers columns 10 to 29 and rows 5 to 14, so (29, 14) is the last painted pixel and (30, 14)
    // the first one outside.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(10, 5, 20, 10), m_color); }

private:
    QColor m_color;
};

// Gives a null image when the element is not a BitmapImage. ARGB32 keeps colours unmultiplied by
// alpha, as qRgba() builds them.
QImage imageOf(QWidget* element) {
    auto* bitmap = qobject_cast<BitmapImage*>(element);
    return bitmap ? bitmap->currentPixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

} // namespace

class tst_BitmapUtils : public QObject {
    Q_OBJECT

private slots:
    void renderIsTransparentWhereNothingIsDrawn();
    void renderMakesTheComponentOpaque();
    void renderGroupForm();
    void renderByteArrayIsArgbRowsFromTheTopLeft();
};

void tst_BitmapUtils::renderIsTransparentWhereNothingIsDrawn() {
    Square square(QColor(0x20, 0x40, 0x80));
    // Off screen, moved away from the origin: drawn in its own coordinates all the same.
    square.move(100, 100);
    std::unique_ptr<QWidget> snapshot(BitmapUtils::render(&square));
    QVERIFY(snapshot);
    QCOMPARE(snapshot->size(), square.size());
    const QImage image = imageOf(snapshot.get());
    QCOMPARE(image.size(), QSize(40, 20));
    // Transparent where nothing is drawn.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(39, 19)), 0);
    QCOMPARE(image.pixel(10, 5), qRgba(0x20, 0x40, 0x80, 0xFF));
    QCOMPARE(image.pixel(29, 14), qRgba(0x20, 0x40, 0x80, 0xFF));
    QCOMPARE(qAlpha(image.pixel(30, 14)), 0);
}

void tst_BitmapUtils::renderMakesTheComponentOpaque() {
    Square square(Qt::red);
    auto* effect = new QGraphicsOpacityEffect(&square);
    effect->setOpacity(0.3);
    square.setGraphicsEffect(effect);
    std::unique_ptr<QWidget> snapshot(BitmapUtils::render(&square));
    // render() sets the opacity on the widget's own effect and leaves it at 1.0; the earlier 0.3
    // is not put back.
    QCOMPARE(effect->opacity(), 1.0);
    QCOMPARE(imageOf(snapshot.get()).pixel(15, 10), qRgba(0xFF, 0, 0, 0xFF));
}

void tst_BitmapUtils::renderGroupForm() {
    Square square(Qt::blue);
    std::unique_ptr<QWidget> group(BitmapUtils::render(&square, true));
    QCOMPARE(group->size(), square.size());
    // In this form the bitmap is a child of the returned widget, not that widget itself.
    auto* image = group->findChild<BitmapImage*>();
    QVERIFY(image);
    QCOMPARE(image->size(), square.size());
}

void tst_BitmapUtils::renderByteArrayIsArgbRowsFromTheTopLeft() {
    Square square(QColor(0x11, 0x22, 0x33));
    // Cuts the square down to columns 10 and 11 of row 5.
    square.resize(12, 6);
    const QByteArray bytes = BitmapUtils::renderByteArray(&square);
    QCOMPARE(bytes.size(), 12 * 6 * 4);
    // Opaque white where nothing is drawn, the first pixel first.
    QCOMPARE(bytes.left(4), QByteArray("\xFF\xFF\xFF\xFF", 4));
    // Pixel (10, 5): row 5, column 10.
    const int at = (5 * 12 + 10) * 4;
    // The offset is (60 + 10) * 4 = 280, and the bytes run alpha, red, green, blue. The four bytes
    // before it are column 9, still background.
    QCOMPARE(bytes.mid(at, 4), QByteArray("\xFF\x11\x22\x33", 4));
    QCOMPARE(bytes.mid(at - 4, 4), QByteArray("\xFF\xFF\xFF\xFF", 4));
}

QTEST_MAIN(tst_BitmapUtils)
#include "tst_BitmapUtils.moc"
