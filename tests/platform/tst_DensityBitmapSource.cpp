/*
 * Checks which bitmap slot the class picks when asked for a density class, and what it does with a
 * class outside its four. Each row gives a fill pattern that filled() turns into a source, and
 * slotFor() then compares the chosen slot, the text in it and the emptiness of the whole. Since a
 * slot's text is its own class number, one expected number serves all three checks, with 0 for no
 * slot at all.
 */
#include "platform/ui/images/DensityBitmapSource.h"

#include <QTest>

using lumeth::DensityBitmapSource;

namespace {

// "1100" fills the slots 160 and 240; each filled slot holds the name of its class.
DensityBitmapSource filled(const QString& pattern) {
    // The pattern needs at least four characters, one for each entry of kClasses in order. "0101"
    // fills 240 and 480.
    DensityBitmapSource source;
    for (int i = 0; i < 4; ++i) {
        if (pattern[i] == u'1')
            source.setSource(DensityBitmapSource::kClasses[i],
                             QString::number(DensityBitmapSource::kClasses[i]));
    }
    return source;
}

} // namespace

class tst_DensityBitmapSource : public QObject {
    Q_OBJECT

private slots:
    void slotFor_data();
    void slotFor();
    void slotsOutsideTheFourAreIgnored();
};

void tst_DensityBitmapSource::slotFor_data() {
    QTest::addColumn<QString>("filledSlots");
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<int>("expected");

    QTest::newRow("own slot at 160") << "1111" << 160 << 160;
    QTest::newRow("own slot at 480") << "1111" << 480 << 480;
    // Nearness plays no part for a class outside the four: 120 is closer to 160 and 640 to 480,
    // yet both expect 240.
    QTest::newRow("unknown class takes 240") << "1111" << 120 << 240;
    QTest::newRow("640 takes 240") << "1111" << 640 << 240;
    // Drawn at 160 and 240 only: 160 at 160, 240 everywhere else.
    QTest::newRow("low pair at 160") << "1100" << 160 << 160;
    QTest::newRow("low pair at 320") << "1100" << 320 << 240;
    QTest::newRow("low pair at 480") << "1100" << 480 << 240;
    QTest::newRow("low pair at unknown class") << "1100" << 120 << 240;
    // Drawn up to 320: the 480 class shows the 320 bitmap.
    QTest::newRow("up to 320 at 480") << "1110" << 480 << 320;
    // Only one slot filled: every class shows it.
    QTest::newRow("only 240 at 160") << "0100" << 160 << 240;
    QTest::newRow("only 480 at 160") << "0001" << 160 << 480;
    QTest::newRow("only banner slot 320 at 240") << "0010" << 240 << 320;
    // Equally near on both sides: the denser bitmap.
    QTest::newRow("160 and 320 at 240") << "1010" << 240 << 320;
    // Distance is counted in slots, not in density: 320 is 80 away from 240 and 160 away from 480,
    // yet they tie and 480 wins.
    QTest::newRow("240 and 480 at 320") << "0101" << 320 << 480;
    QTest::newRow("nearer lower beats farther higher") << "1001" << 240 << 160;
    QTest::newRow("empty") << "0000" << 240 << 0;
}

void tst_DensityBitmapSource::slotFor() {
    QFETCH(QString, filledSlots);
    QFETCH(int, densityClass);
    QFETCH(int, expected);

    const DensityBitmapSource source = filled(filledSlots);
    QCOMPARE(source.slotFor(densityClass), expected);
    // An expected 0 means an empty string here, not the text "0".
    QCOMPARE(source.sourceFor(densityClass), expected == 0 ? QString() : QString::number(expected));
    QCOMPARE(source.isEmpty(), expected == 0);
}

void tst_DensityBitmapSource::slotsOutsideTheFourAreIgnored() {
    DensityBitmapSource source;
    source.setSource(120, QStringLiteral("x"));
    QVERIFY(source.isEmpty());
    // Reading the slot back must give nothing as well, so the value for 120 is dropped rather than
    // kept aside.
    QCOMPARE(source.source(120), QString());
    QCOMPARE(DensityBitmapSource::filledWith(QStringLiteral("a")),
             DensityBitmapSource(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
                                 QStringLiteral("a")));
}

QTEST_APPLESS_MAIN(tst_DensityBitmapSource)
#include "tst_DensityBitmapSource.moc"
