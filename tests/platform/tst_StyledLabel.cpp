/*
 * Checks that a label can tell the height it would need for a text it is not showing. Each row
 * sets up two labels alike: one is asked about the text while showing another, and the other is
 * given the text and asked through heightForWidth(). Comparing the two avoids fixed pixel heights,
 * which would depend on the fonts installed.
 */
#include "platform/ui/StyledLabel.h"

#include <QTest>

using lumeth::StyledLabel;

namespace {

// A wrapping label as the rows and screens make them, with the given margins and alignment.
void shape(StyledLabel& label, QMargins contents, int margin, Qt::Alignment alignment, bool wrap) {
    label.setWordWrap(wrap);
    label.setAlignment(alignment);
    label.setContentsMargins(contents);
    label.setMargin(margin);
}

} // namespace

class tst_StyledLabel : public QObject {
    Q_OBJECT

private slots:
    void heightForText_data();
    void heightForText();
};

void tst_StyledLabel::heightForText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QMargins>("contents");
    QTest::addColumn<int>("margin");
    // Alignment travels through the table as an int and is turned back into Qt::Alignment in
    // heightForText().
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");

    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    const QString sentence = QStringLiteral("What is the complementary base of adenine in DNA? ");
    const QMargins none;
    const QMargins sides(14, 0, 14, 0);
    QTest::newRow("one word") << "Cytosine" << 300 << none << 0 << topLeft << true;
    QTest::newRow("empty") << "" << 300 << none << 0 << topLeft << true;
    QTest::newRow("wraps") << sentence.repeated(6) << 300 << none << 0 << topLeft << true;
    QTest::newRow("wraps inside side margins")
        << sentence.repeated(6) << 300 << sides << 0 << topLeft << true;
    // The side margins take 90 + 60 = 150 of the 300 pixels, so measuring at the full width would
    // give too few lines.
    QTest::newRow("wraps inside wide side margins")
        << sentence.repeated(2) << 300 << QMargins(90, 0, 60, 0) << 0 << topLeft << true;
    QTest::newRow("top and bottom margins")
        << sentence << 300 << QMargins(0, 5, 0, 9) << 0 << topLeft << true;
    // This margin applies on every side: 4 + 4 pixels come off the width and the same is added to
    // the height.
    QTest::newRow("label margin") << sentence.repeated(3) << 300 << none << 4 << topLeft << true;
    QTest::newRow("centred") << sentence.repeated(3) << 300 << none << 0 << int(Qt::AlignCenter) << true;
    // Eighty letters without a space, so there is no word boundary to wrap at.
    QTest::newRow("word wider than the label")
        << QStringLiteral("deoxyribonucleotides").repeated(4) << 120 << none << 0 << topLeft << true;
    QTest::newRow("line breaks") << "First\nsecond\n\nfourth" << 300 << none << 0 << topLeft << true;
    QTest::newRow("tabs") << "a\tb\tc\td\te\tf\tg\th\ti\tj" << 200 << none << 0 << topLeft << true;
    QTest::newRow("ampersands") << "forces && levers & x & y && z" << 120 << none << 0 << topLeft << true;
    QTest::newRow("formula") << QStringLiteral("x\u00B2 \u2212 4x + 3 = 0, \u00E1 \u00F1 ").repeated(4) << 200
                             << none << 0 << topLeft << true;
    // The margins need 14 + 14 = 28 pixels of a width of 20, leaving less than nothing for the
    // text; both ways of asking must still agree.
    QTest::newRow("narrower than its margins") << sentence << 20 << sides << 0 << topLeft << true;
    QTest::newRow("no wrap") << sentence.repeated(3) << 100 << none << 0 << topLeft << false;
}

// The height asked for a text is the one the label gives once it shows that text, and asking shows
// nothing new.
void tst_StyledLabel::heightForText() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QMargins, contents);
    QFETCH(int, margin);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);

    StyledLabel asked(QString(), nullptr, QStringLiteral("Shown before"));
    shape(asked, contents, margin, Qt::Alignment(alignment), wrap);
    const int height = asked.heightForText(text, width);
    QCOMPARE(asked.text(), QStringLiteral("Shown before"));

    // A second label is used so that nothing the first one worked out while being asked can
    // influence the expected height.
    StyledLabel showing(QString(), nullptr, QStringLiteral("Shown before"));
    shape(showing, contents, margin, Qt::Alignment(alignment), wrap);
    showing.setText(text);
    QCOMPARE(height, showing.heightForWidth(width));
}

QTEST_MAIN(tst_StyledLabel)
#include "tst_StyledLabel.moc"
