#include "skin/EmbeddedFonts.h"

#include <QFontInfo>
#include <QTest>

#include <optional>

using lumeth::EmbeddedFonts;

// The fonts registered on a thread of their own, as the program starts: whoever asks for them
// first gets every family, ready to draw.
class tst_EmbeddedFontsInBackground : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void familiesAreReadyWhenAskedFor_data();
    void familiesAreReadyWhenAskedFor();
    void cleanupTestCase();

private:
    std::optional<EmbeddedFonts::BackgroundRegistration> m_registration;
};

void tst_EmbeddedFontsInBackground::initTestCase() {
    m_registration.emplace();
}

void tst_EmbeddedFontsInBackground::familiesAreReadyWhenAskedFor_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::newRow("Lato Light") << EmbeddedFonts::LATO << int(QFont::Light);
    QTest::newRow("Lato Bold") << EmbeddedFonts::LATO << int(QFont::Bold);
    QTest::newRow("Open Sans Semibold") << EmbeddedFonts::OPEN_SANS << int(QFont::DemiBold);
    QTest::newRow("DejaVu Sans") << EmbeddedFonts::DEJAVU_SANS << int(QFont::Normal);
}

void tst_EmbeddedFontsInBackground::familiesAreReadyWhenAskedFor() {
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

void tst_EmbeddedFontsInBackground::cleanupTestCase() {
    m_registration.reset();
    QVERIFY(EmbeddedFonts::registerAll().contains(EmbeddedFonts::LATO));
}

QTEST_MAIN(tst_EmbeddedFontsInBackground)
#include "tst_EmbeddedFontsInBackground.moc"
