/*
 * Checks a text field's size, position, style and painting against values worked out separately
 * with Qt's font metrics and an offscreen image. The expected width is the advance of the text
 * plus 10 and the expected height is the font's line height plus 10, so both sides must use the
 * same font. Tests with a _data partner run once for each row of its table and read the columns by
 * name with QFETCH. Each test builds its own field, so no widget state passes from one test to the
 * next.
 */
#include "widgets/KorvTextField.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <cmath>

using lumeth::KorvTextField;
using lumeth::TextFormat;

// The optional values travel from the _data tables to QFETCH as columns, which Qt Test handles
// through their meta types.
Q_DECLARE_METATYPE(std::optional<TextFormat>)
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Large and bold, so that a width or height measured in the default format cannot pass for it.
TextFormat largeFormat() {
    // Family, pixel size and weight must stay equal to those in largeFont(), because the tests lay
    // out with this format and measure with that font. The colour plays no part in measuring; the
    // painting test looks for it in the pixels.
    TextFormat format;
    format.font = QStringLiteral("DejaVu Sans");
    format.size = 30;
    format.weight = QFont::Bold;
    format.color = QColor(0xFF0000);
    return format;
}

QFont largeFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(30);
    font.setWeight(QFont::Bold);
    return font;
}

// The platform's default: the system family at 12 pixels.
QFont defaultFont() {
    QFont font;
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setPixelSize(12);
    return font;
}

int advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Ascent plus descent, which does not depend on the text: an empty field still gets the full
// height of a line.
int lineHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

QImage renderOnTransparent(QWidget& widget) {
    // Passing DrawChildren without DrawWindowBackground keeps Qt from filling the widget's palette
    // background first. What is in the image afterwards was painted by the widget itself, and
    // untouched pixels keep alpha 0.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The x given at construction. A field that still has it after the steps was not anchored.
constexpr int kStartX = 5;

} // namespace

class tst_KorvTextField : public QObject {
    Q_OBJECT

private slots:
    void constructionSizesToTheFirstLine_data();
    void constructionSizesToTheFirstLine();
    void textChangesTheWidthOnly_data();
    void textChangesTheWidthOnly();
    void anchorsToTheParentsRightEdge_data();
    void anchorsToTheParentsRightEdge();
    void styleChangesTheLookAtOnceAndTheWidthAtTheNextText();
    void paintsItsBackgroundAndText_data();
    void paintsItsBackgroundAndText();
    void isInert();
};

void tst_KorvTextField::constructionSizesToTheFirstLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<TextFormat>>("format");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QFont>("measuredIn");

    QTest::newRow("empty text") << QStringLiteral("") << std::optional<TextFormat>() << QString("")
                                << defaultFont();
    QTest::newRow("null text") << QString() << std::optional<TextFormat>() << QString("") << defaultFont();
    QTest::newRow("text in the default format")
        << QStringLiteral("Pregunta 12") << std::optional<TextFormat>() << QStringLiteral("Pregunta 12")
        << defaultFont();
    QTest::newRow("text in a given format") << QStringLiteral("Pregunta 12") << std::optional(largeFormat())
                                            << QStringLiteral("Pregunta 12") << largeFont();
    // The advance of an empty text is 0, so the expected width is 10 in either font. The height is
    // what shows that the given format was used.
    QTest::newRow("empty text in a given format")
        << QString() << std::optional(largeFormat()) << QString("") << largeFont();
}

void tst_KorvTextField::constructionSizesToTheFirstLine() {
    QFETCH(QString, text);
    QFETCH(std::optional<TextFormat>, format);
    QFETCH(QString, held);
    QFETCH(QFont, measuredIn);

    KorvTextField field(text, format, 7, 9);
    QCOMPARE(field.text(), held);
    // QCOMPARE treats a null and an empty QString as equal, so the check above cannot tell them
    // apart. A null text must be held as an empty one.
    QVERIFY(!field.text().isNull());
    QCOMPARE(field.pos(), QPoint(7, 9));
    QCOMPARE(field.textWidth(), advance(measuredIn, held));
    QCOMPARE(field.width(), advance(measuredIn, held) + 10);
    QCOMPARE(field.height(), lineHeight(measuredIn) + 10);
    // Without a given format the style stays absent; the default that was used for measuring is
    // not reported as a style.
    QCOMPARE(field.style(), format);
}

void tst_KorvTextField::textChangesTheWidthOnly_data() {
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("held");

    QTest::newRow("longer") << QStringLiteral("Pregunta 120 de 200") << QStringLiteral("Pregunta 120 de 200");
    QTest::newRow("shorter") << QStringLiteral("1") << QStringLiteral("1");
    QTest::newRow("empty") << QStringLiteral("") << QString("");
    QTest::newRow("null") << QString() << QString("");
    QTest::newRow("a line break counts as a space") << QStringLiteral("12\n3") << QStringLiteral("12\n3");
}

void tst_KorvTextField::textChangesTheWidthOnly() {
    QFETCH(QString, next);
    QFETCH(QString, held);

    KorvTextField field(QStringLiteral("Pregunta 12"), largeFormat());
    const int height = field.height();
    field.setText(next);
    QCOMPARE(field.text(), held);
    // The field returns the line break unchanged but lays it out as a space: "12\n3" is measured
    // as "12 3", on one line, so the height stays the same.
    QString line = held;
    line.replace(u'\n', u' ');
    QCOMPARE(field.width(), advance(largeFont(), line) + 10);
    QCOMPARE(field.height(), height);
}

void tst_KorvTextField::anchorsToTheParentsRightEdge_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("anchoredAt"); // NaN: the field keeps its x

    const double none = qQNaN();
    QTest::newRow("right 0 puts the right edge on the parent's") << QStringList{"parent", "right 0"} << 0.0;
    QTest::newRow("right 24") << QStringList{"parent", "right 24"} << 24.0;
    QTest::newRow("negative right reaches past the edge") << QStringList{"parent", "right -6"} << -6.0;
    QTest::newRow("a new text anchors again with its width")
        << QStringList{"parent", "right 24", "text Pregunta 200"} << 24.0;
    QTest::newRow("not a number never moves")
        << QStringList{"parent", "right nan", "text Pregunta 200"} << none;
    QTest::newRow("infinity never moves") << QStringList{"parent", "right inf", "text Pregunta 200"} << none;
    QTest::newRow("right without a parent does not move") << QStringList{"right 24"} << none;
    QTest::newRow("gaining a parent does not move") << QStringList{"right 24", "parent"} << none;
    QTest::newRow("the next text with a parent anchors")
        << QStringList{"right 24", "parent", "text Pregunta 200"} << 24.0;
    QTest::newRow("the next right with a parent anchors")
        << QStringList{"right 24", "parent", "right 8"} << 8.0;
    QTest::newRow("a parent's new width counts from the next text")
        << QStringList{"parent", "right 24", "parent width 250", "text 7"} << 24.0;
}

void tst_KorvTextField::anchorsToTheParentsRightEdge() {
    QFETCH(QStringList, steps);
    QFETCH(double, anchoredAt);

    // Declared before the field so that it is destroyed after it. The field then detaches itself
    // first, and the parent does not try to delete an object on the stack.
    QWidget parent;
    parent.resize(400, 100);
    KorvTextField field(QStringLiteral("Pregunta 12"), largeFormat(), kStartX, 3);
    // The parent's width when the field was last placed. Setting the right distance or the text
    // updates it; gaining a parent or resizing the parent does not. With the steps "parent",
    // "right 24", "parent width 250", "text 7" it goes from 400 to 250 at the last step, and the
    // field must end 24 short of 250.
    int placedWidth = parent.width();
    for (const QString& step : std::as_const(steps)) {
        if (step == u"parent") {
            field.setParent(&parent);
        } else if (step.startsWith(u"right ")) {
            field.setRight(step.mid(6).toDouble());
            placedWidth = parent.width();
        } else if (step.startsWith(u"text ")) {
            field.setText(step.mid(5));
            placedWidth = parent.width();
        } else if (step.startsWith(u"parent width ")) {
            parent.resize(step.mid(13).toInt(), parent.height());
        }
    }
    if (std::isnan(anchoredAt)) {
        QCOMPARE(field.x(), kStartX);
    } else {
        // With right -6 and a parent 400 wide, x is 400 - (width - 6), so the right edge lies at
        // 406, 6 beyond the parent.
        QCOMPARE(field.x(), placedWidth - (field.width() + qRound(anchoredAt)));
        // Guards the table: a row that ended by resizing the parent would leave the expected
        // position counted from an outdated width.
        QCOMPARE(field.parentWidget()->width(), placedWidth);
    }
    QCOMPARE(field.y(), 3);
}

void tst_KorvTextField::styleChangesTheLookAtOnceAndTheWidthAtTheNextText() {
    KorvTextField field(QStringLiteral("Pregunta 12"));
    // The size in the default format. setStyle() must leave it alone, although textWidth() already
    // answers for the new format.
    const QSize before = field.size();

    field.setStyle(largeFormat());
    QCOMPARE(field.style(), std::optional(largeFormat()));
    QCOMPARE(field.textFormat(), largeFormat());
    QCOMPARE(field.textWidth(), advance(largeFont(), QStringLiteral("Pregunta 12")));
    QCOMPARE(field.size(), before);

    // The same text again is enough to apply the new width, so setText() must not return early on
    // an equal text. The height still stays as it was at construction.
    field.setText(QStringLiteral("Pregunta 12"));
    QCOMPARE(field.width(), advance(largeFont(), QStringLiteral("Pregunta 12")) + 10);
    QCOMPARE(field.height(), before.height());

    // An absent style is stored but leaves the look as it is.
    field.setStyle(std::nullopt);
    QCOMPARE(field.style(), std::optional<TextFormat>());
    QCOMPARE(field.textFormat(), largeFormat());
}

void tst_KorvTextField::paintsItsBackgroundAndText_data() {
    QTest::addColumn<std::optional<QColor>>("background");
    QTest::addColumn<QRgb>("corner");

    QTest::newRow("white by default") << std::optional<QColor>(QColor(0xFFFFFF)) << qRgba(255, 255, 255, 255);
    QTest::newRow("a colour") << std::optional<QColor>(QColor(0x1F3F73)) << qRgba(0x1F, 0x3F, 0x73, 255);
    QTest::newRow("absent is transparent") << std::optional<QColor>() << qRgba(0, 0, 0, 0);
}

void tst_KorvTextField::paintsItsBackgroundAndText() {
    QFETCH(std::optional<QColor>, background);
    QFETCH(QRgb, corner);

    // Bold M strokes at 30 pixels are wide enough to hold pixels of pure red. Thinner glyphs might
    // show only smoothed edges, blended with the background, and the exact match below would fail.
    KorvTextField field(QStringLiteral("MM"), largeFormat(), 0, 0, background);
    const QImage image = renderOnTransparent(field);
    QCOMPARE(image.pixel(0, 0), corner);
    QCOMPARE(image.pixel(field.width() - 1, field.height() - 1), corner);

    // The glyphs are drawn in the format's colour.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixel(x, y) == qRgba(255, 0, 0, 255);
    }
    QVERIFY(red);
}

void tst_KorvTextField::isInert() {
    QWidget parent;
    parent.resize(300, 100);
    auto* field =
        new KorvTextField(QStringLiteral("Pregunta 12"), std::nullopt, 0, 0, QColor(0xFFFFFF), &parent);
    QCOMPARE(field->parentWidget(), &parent);
    // childAt() passes over children that are transparent to the mouse, so finding nothing at the
    // field's centre means that the parent gets the clicks there.
    QVERIFY(!parent.childAt(field->geometry().center()));
    QCOMPARE(field->focusPolicy(), Qt::NoFocus);
}

// Creates the application object that widgets and fonts need, then runs the slots. The moc include
// must follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_KorvTextField)
#include "tst_KorvTextField.moc"
