/*
 * Checks how a text field takes its look from the application-wide style sheet, and how it sizes
 * and places itself. The sheet is shared state: init declares it before each test and cleanup
 * empties it. The tests build a field, change the sheet, its text, its position or its `right`,
 * and compare the result with widths measured separately through QFontMetrics. They hold the field
 * to one rule: it reads the sheet when constructed and again on setText, setX or setY, but not
 * when the sheet itself changes.
 */
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "widgets/ExtendedStyleableTextField.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>

using lumeth::ExtendedStyleableTextField;
using lumeth::StyleManager;

namespace {

// Sized in pixels rather than points, so the measured widths do not vary with the screen's
// resolution.
QFont fontOf(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The expected widths are this advance plus 6, so an empty or null text, whose advance is 0, gives
// a field 6 wide.
int advance(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Two different families, so that a field's family tells whether its value came from "global" or
// from the class selector.
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kSans = QStringLiteral("DejaVu Sans");

} // namespace

// The application-wide sheet, filled anew for every test: "global" in one family, a row style in
// another.
class tst_ExtendedStyleableTextField : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionTakesTheLookOfItsSelector_data();
    void constructionTakesTheLookOfItsSelector();
    void isSixWiderThanItsTextAfterEveryText_data();
    void isSixWiderThanItsTextAfterEveryText();
    void textXAndYApplyTheSheetAsItStands_data();
    void textXAndYApplyTheSheetAsItStands();
    void rightPlacesTheTextAtTheNextText_data();
    void rightPlacesTheTextAtTheNextText();
    void isInert();
};

void tst_ExtendedStyleableTextField::init() {
    StyleManager& sheet = StyleManager::instance();
    sheet.declare(StyleManager::kGlobalSelector.toString(),
                  {{"fontFamily", kSerif}, {"fontSize", 14}, {"color", QColor(0x262A31)}});
    sheet.declare(QStringLiteral(".detailResponseText"),
                  {{"fontFamily", kSans}, {"fontSize", 22}, {"color", QColor(0x1F3F73)}});
    // Declares the weight and nothing else; family, size and colour then have to come from
    // "global".
    sheet.declare(QStringLiteral(".boldTxt"), {{"fontWeight", QStringLiteral("bold")}});
}

void tst_ExtendedStyleableTextField::cleanup() {
    // The manager is a single shared instance, so declarations left here would reach the next
    // test.
    StyleManager::instance().clear();
}

void tst_ExtendedStyleableTextField::constructionTakesTheLookOfItsSelector_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");

    QTest::newRow("the class selector's values")
        << QStringLiteral("Biología") << QStringLiteral("detailResponseText") << QStringLiteral("Biología")
        << fontOf(kSans, 22) << QColor(0x1F3F73);
    QTest::newRow("values it leaves unset come from global")
        << QStringLiteral("Biología") << QStringLiteral("boldTxt") << QStringLiteral("Biología")
        << fontOf(kSerif, 14, QFont::Bold) << QColor(0x262A31);
    QTest::newRow("a style the sheet lacks reads global")
        << QStringLiteral("Biología") << QStringLiteral("missingTxt") << QStringLiteral("Biología")
        << fontOf(kSerif, 14) << QColor(0x262A31);
    // An empty and a null text have to end alike, as an empty text that is not null, with the
    // style's look still applied.
    QTest::newRow("empty text") << QStringLiteral("") << QStringLiteral("detailResponseText") << QString("")
                                << fontOf(kSans, 22) << QColor(0x1F3F73);
    QTest::newRow("null text") << QString() << QStringLiteral("detailResponseText") << QString("")
                               << fontOf(kSans, 22) << QColor(0x1F3F73);
}

void tst_ExtendedStyleableTextField::constructionTakesTheLookOfItsSelector() {
    QFETCH(QString, text);
    QFETCH(QString, styleName);
    QFETCH(QString, held);
    QFETCH(QFont, font);
    QFETCH(QColor, color);

    ExtendedStyleableTextField field(text, styleName, 30, 12);
    QCOMPARE(field.styleName(), styleName);
    QCOMPARE(field.pos(), QPoint(30, 12));
    QCOMPARE(field.text(), held);
    // Needed besides the comparison above, because QString treats a null and an empty string as
    // equal.
    QVERIFY(!field.text().isNull());
    // Family, size and weight are compared one by one, since comparing whole fonts would also take
    // in attributes the sheet does not set.
    QCOMPARE(field.textFont().family(), font.family());
    QCOMPARE(field.textFont().pixelSize(), font.pixelSize());
    QCOMPARE(field.textFont().weight(), font.weight());
    // The format's colour is optional; this comparison fails when it is unset as well as when it
    // is wrong.
    QCOMPARE(field.textFormat().color, std::optional(color));
    QCOMPARE(field.width(), advance(font, held) + 6);
    // One line of the style's font fits.
    QVERIFY(field.height() >= QFontMetrics(font).height());
}

void tst_ExtendedStyleableTextField::isSixWiderThanItsTextAfterEveryText_data() {
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("growing") << QStringList{"X", "Matemáticas",
                                            "Matemáticas aplicadas a las ciencias sociales"};
    // The width has to follow the text down as well as up; a field that merely grew would fail
    // here.
    QTest::newRow("shrinking") << QStringList{"Matemáticas aplicadas", "Mat", "M"};
    QTest::newRow("to empty and back") << QStringList{"Física", "", "Química"};
    QTest::newRow("null") << QStringList{"Física", QString()};
}

void tst_ExtendedStyleableTextField::isSixWiderThanItsTextAfterEveryText() {
    QFETCH(QStringList, texts);

    ExtendedStyleableTextField field(QStringLiteral("X"), QStringLiteral("detailResponseText"));
    // Taken from the starting "X". The height has to stay the same for any text, the empty one
    // included.
    const int height = field.height();
    for (const QString& text : std::as_const(texts)) {
        field.setText(text);
        QCOMPARE(field.text(), text.isNull() ? QString("") : text);
        QCOMPARE(field.width(), advance(fontOf(kSans, 22), text) + 6);
        QCOMPARE(field.height(), height);
    }
}

void tst_ExtendedStyleableTextField::textXAndYApplyTheSheetAsItStands_data() {
    QTest::addColumn<QString>("setter");

    QTest::newRow("text") << QStringLiteral("text");
    QTest::newRow("x") << QStringLiteral("x");
    QTest::newRow("y") << QStringLiteral("y");
}

void tst_ExtendedStyleableTextField::textXAndYApplyTheSheetAsItStands() {
    QFETCH(QString, setter);

    ExtendedStyleableTextField field(QStringLiteral("Historia"), QStringLiteral("detailResponseText"), 30,
                                     12);
    // Declares the selector again with a new size, colour and alignment but without a family.
    StyleManager::instance().declare(
        QStringLiteral(".detailResponseText"),
        {{"fontSize", 40}, {"color", QColor(0xCF4B46)}, {"textAlign", QStringLiteral("right")}});
    // A change of the sheet alone changes nothing on show.
    QCOMPARE(field.textFont().pixelSize(), 22);
    QCOMPARE(field.textFormat().color, std::optional(QColor(0x1F3F73)));

    // Any one of the three setters has to bring in the whole new look, not just its own value.
    if (setter == u"text")
        field.setText(QStringLiteral("Historia del arte"));
    else if (setter == u"x")
        field.setX(44);
    else
        field.setY(20);

    QCOMPARE(field.textFont().pixelSize(), 40);
    // The second declaration names no family, yet the field keeps the sans one and does not fall
    // back to the serif of "global".
    QCOMPARE(field.textFont().family(), kSans);
    QCOMPARE(field.textFormat().color, std::optional(QColor(0xCF4B46)));
    QCOMPARE(field.textFormat().align, std::optional<Qt::Alignment>(Qt::AlignRight));
    // Each position setter moves its own axis and leaves the other where it was; a new text moves
    // neither.
    QCOMPARE(field.pos(), setter == u"x" ? QPoint(44, 12) : setter == u"y" ? QPoint(30, 20) : QPoint(30, 12));
    // The width follows a text in the look that the text is drawn in.
    if (setter == u"text")
        QCOMPARE(field.width(), advance(fontOf(kSans, 40), QStringLiteral("Historia del arte")) + 6);
}

void tst_ExtendedStyleableTextField::rightPlacesTheTextAtTheNextText_data() {
    QTest::addColumn<bool>("parented");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("placed");

    // NaN stands for unset. Zero and infinity are stored too, but do not move the text; a negative
    // value does, past the parent's edge.
    QTest::newRow("unset keeps x") << true << qQNaN() << false;
    QTest::newRow("0 keeps x") << true << 0.0 << false;
    QTest::newRow("a number places the text") << true << 16.0 << true;
    QTest::newRow("a negative number places the text") << true << -4.0 << true;
    QTest::newRow("infinity keeps x") << true << qInf() << false;
    QTest::newRow("without a parent keeps x") << false << 16.0 << false;
}

void tst_ExtendedStyleableTextField::rightPlacesTheTextAtTheNextText() {
    QFETCH(bool, parented);
    QFETCH(double, right);
    QFETCH(bool, placed);

    // Declared before the field so that it is destroyed after it. In the opposite order the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    parent.resize(480, 96);
    ExtendedStyleableTextField field(QStringLiteral("Lengua"), QStringLiteral("detailResponseText"), 30, 12,
                                     parented ? &parent : nullptr);
    field.setRight(right);
    QCOMPARE(field.x(), 30); // a right set after a text waits for the next text
    // NaN compares equal to nothing, itself included, so the unset case is checked with isnan.
    if (!std::isnan(right))
        QCOMPARE(field.right(), right);
    else
        QVERIFY(std::isnan(field.right()));

    field.setText(QStringLiteral("Lengua castellana"));
    // For a text 180 wide and a right of 16, x is 480 - 180 - 16 = 284: the text ends at 464 and
    // the field, 186 wide, at 470.
    const int textWidth = advance(fontOf(kSans, 22), QStringLiteral("Lengua castellana"));
    // The text ends `right` before the parent's edge; the field's 6 extra pixels are not counted.
    QCOMPARE(field.x(), placed ? 480 - textWidth - qRound(right) : 30);
    QCOMPARE(field.y(), 12);
}

void tst_ExtendedStyleableTextField::isInert() {
    QWidget parent;
    parent.resize(480, 96);
    // Owned and deleted by the parent.
    auto* field = new ExtendedStyleableTextField(QStringLiteral("Lengua"),
                                                 QStringLiteral("detailResponseText"), 0, 0, &parent);
    // childAt() passes over widgets that are transparent for the mouse, so a null result means
    // that a click on the field goes to the parent.
    QVERIFY(!parent.childAt(field->geometry().center()));
    QCOMPARE(field->focusPolicy(), Qt::NoFocus);
    QVERIFY(!field->isEnabled());
}

QTEST_MAIN(tst_ExtendedStyleableTextField)
#include "tst_ExtendedStyleableTextField.moc"
