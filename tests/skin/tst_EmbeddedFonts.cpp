/*
 * Checks that the fonts built into the program register under their family names, match in family
 * and weight, and draw the same outlines as the font files installed on the system. The tests
 * share one process and its font database, so what one registers is still there for the next; each
 * test that needs the families calls registerAll() itself and does not rely on the order. A build
 * flag decides whether a background registration is already under way when they ask.
 */
#include "skin/EmbeddedFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QTest>

#include <optional>

using lumeth::EmbeddedFonts;

// Built twice: registered in place when first asked for, and (LUMETH_FONTS_IN_BACKGROUND) on a
// thread of their own from the start, as the program starts: whoever asks for them first gets every
// family, ready to draw.
class tst_EmbeddedFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filesAreEmbedded();
    void familiesRegister_data();
    void familiesRegister();
    void registeringTwiceAddsNothing();
    void filesAreStoredUncompressed();
    void facesDrawTheirFiles_data();
    void facesDrawTheirFiles();

private:
    // Optional because it is filled only in the background build. It lives from initTestCase() to
    // cleanupTestCase(), so the tests run while it exists.
    std::optional<EmbeddedFonts::BackgroundRegistration> m_registration;
};

void tst_EmbeddedFonts::initTestCase() {
#ifdef LUMETH_FONTS_IN_BACKGROUND
    m_registration.emplace();
#endif
}

void tst_EmbeddedFonts::cleanupTestCase() {
    // Ending the background registration must not take the families away again: registerAll() has
    // to list them afterwards too. In the other build the optional is empty and there is nothing
    // to check.
    if (m_registration) {
        m_registration.reset();
        QVERIFY(EmbeddedFonts::registerAll().contains(EmbeddedFonts::LATO));
    }
}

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
    QTest::newRow("DejaVu Sans") << EmbeddedFonts::DEJAVU_SANS << int(QFont::Normal);
    QTest::newRow("DejaVu Sans Bold") << EmbeddedFonts::DEJAVU_SANS << int(QFont::Bold);
}

void tst_EmbeddedFonts::familiesRegister() {
    QFETCH(QString, family);
    QFETCH(int, weight);

    const QStringList families = EmbeddedFonts::registerAll();
    QVERIFY2(families.contains(family), qPrintable(families.join(u", ")));

    // Qt quietly substitutes another font when a family or weight is missing. QFontInfo describes
    // the font actually matched, not the one requested, so comparing both values reveals a
    // substitute.
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.weight(), weight);
}

void tst_EmbeddedFonts::registeringTwiceAddsNothing() {
    const QStringList first = EmbeddedFonts::registerAll();
    // Counting the styles catches a second registration that the returned list of families would
    // not show.
    const int styles = QFontDatabase::styles(EmbeddedFonts::LATO).size();
    QCOMPARE(EmbeddedFonts::registerAll(), first);
    QCOMPARE(QFontDatabase::styles(EmbeddedFonts::LATO).size(), styles);
}

// Registered in place, the files are read straight from the program's image; a compressed one
// would be inflated to the heap instead.
void tst_EmbeddedFonts::filesAreStoredUncompressed() {
    for (const QString& path : EmbeddedFonts::files())
        QVERIFY2(QResource(path).compressionAlgorithm() == QResource::NoCompression, qPrintable(path));
}

void tst_EmbeddedFonts::facesDrawTheirFiles_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("file");
    const QString lato = QStringLiteral("/usr/share/fonts/truetype/lato/");
    const QString openSans = QStringLiteral("/usr/share/fonts/truetype/open-sans/");
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    QTest::newRow("Lato Light") << EmbeddedFonts::LATO << int(QFont::Light) << lato + "Lato-Light.ttf";
    QTest::newRow("Lato Bold") << EmbeddedFonts::LATO << int(QFont::Bold) << lato + "Lato-Bold.ttf";
    QTest::newRow("Open Sans") << EmbeddedFonts::OPEN_SANS << int(QFont::Normal)
                               << openSans + "OpenSans-Regular.ttf";
    QTest::newRow("DejaVu Sans") << EmbeddedFonts::DEJAVU_SANS << int(QFont::Normal)
                                 << dejaVu + "DejaVuSans.ttf";
}

// Every face still draws the outlines of its file once registration has handed back the pages it
// read, also for glyphs that nothing has drawn yet.
void tst_EmbeddedFonts::facesDrawTheirFiles() {
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(QString, file);
    // Skips this row alone; rows whose file is installed still run.
    if (!QFile::exists(file))
        QSKIP("the font package that the file was embedded from is not installed");

    EmbeddedFonts::registerAll();
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    // Must equal the size given to the original below, because the outlines are scaled to it and
    // would not compare equal otherwise.
    font.setPixelSize(40);
    const QRawFont embedded = QRawFont::fromFont(font);
    const QRawFont original(file, 40);
    QVERIFY(embedded.isValid() && original.isValid());
    // Takes in a descender, a symbol and two letters beyond ASCII, so that different parts of the
    // font file are read.
    for (const QChar character : QStringLiteral("gQ&\u00e9\u00df")) {
        const QList<quint32> embeddedGlyph = embedded.glyphIndexesForString(character);
        const QList<quint32> originalGlyph = original.glyphIndexesForString(character);
        // Equal indexes show that both fonts map the character alike, before their outlines are
        // compared.
        QCOMPARE(embeddedGlyph, originalGlyph);
        const QPainterPath drawn = embedded.pathForGlyph(embeddedGlyph.value(0));
        // Two empty paths would compare equal, so an outline that failed to load must be caught
        // first.
        QVERIFY2(!drawn.isEmpty(), qPrintable(QString(character)));
        QCOMPARE(drawn, original.pathForGlyph(originalGlyph.value(0)));
    }
}

QTEST_MAIN(tst_EmbeddedFonts)
#include "tst_EmbeddedFonts.moc"
