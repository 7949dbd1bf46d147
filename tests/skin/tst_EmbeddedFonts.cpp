#include "skin/EmbeddedFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using lumeth::EmbeddedFonts;

class tst_EmbeddedFonts : public QObject {
    Q_OBJECT

private slots:
    void filesAreEmbedded();
    void familiesRegister_data();
    void familiesRegister();
    void registeringTwiceAddsNothing();
};

void tst_EmbeddedFonts::filesAreEmbedded() {
    const QStringList files = EmbeddedFonts::files();
    QCOMPARE(files.size(), 8);
    QVERIFY(files.contains(QStringLiteral(":/lumeth/fonts/Lato-Light.ttf")));
}

void tst_EmbeddedFonts::familiesRegister_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::newRow("Lato Light") << EmbeddedFonts::LATO << int(QFont::Light);
    QTest::newRow("Lato") << EmbeddedFonts::LATO << int(QFont::Normal);
    QTest::newRow("Lato Bold") << EmbeddedFonts::LATO << int(QFont::Bold);
    QTest::newRow("Open Sans") << EmbeddedFonts::OPEN_SANS << int(QFont::Normal);
    QTest::newRow("Open Sans Semibold") << EmbeddedFonts::OPEN_SANS << int(QFont::DemiBold);
    QTest::newRow("DejaVu Sans Bold") << EmbeddedFonts::DEJAVU_SANS << int(QFont::Bold);
}

void tst_EmbeddedFonts::familiesRegister() {
    QFETCH(QString, family);
    QFETCH(int, weight);

    const QStringList families = EmbeddedFonts::registerAll();
    QVERIFY2(families.contains(family), qPrintable(families.join(u", ")));

    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.weight(), weight);
}

void tst_EmbeddedFonts::registeringTwiceAddsNothing() {
    const QStringList first = EmbeddedFonts::registerAll();
    const int styles = QFontDatabase::styles(EmbeddedFonts::LATO).size();
    QCOMPARE(EmbeddedFonts::registerAll(), first);
    QCOMPARE(QFontDatabase::styles(EmbeddedFonts::LATO).size(), styles);
}

QTEST_MAIN(tst_EmbeddedFonts)
#include "tst_EmbeddedFonts.moc"
