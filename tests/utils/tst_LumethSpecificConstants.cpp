/*
 * Checks the values that one edition of the program supplies through the ISpecificConstants
 * interface: service addresses, the question counts on offer, a few settings and the paths of its
 * bitmaps. The bitmap test also loads each picture and compares its pixel size, so a missing,
 * unreadable or wrongly scaled image fails here rather than on a screen. Values are mostly read
 * through the interface, as code that knows nothing of the edition would read them.
 */
#include "configuration/EditionImages.h"
#include "platform/ui/images/BitmapReading.h"
#include "utils/LumethSpecificConstants.h"

#include <QImage>
#include <QTest>

using lumeth::EditionImages;
using lumeth::ISpecificConstants;
using lumeth::LumethSpecificConstants;

class tst_LumethSpecificConstants : public QObject {
    Q_OBJECT

private slots:
    void serviceAddresses_data();
    void serviceAddresses();
    void editionValues();
    void editionBitmaps_data();
    void editionBitmaps();
};

using BitmapGetter = QString (ISpecificConstants::*)() const;
// Qt Test stores column values as QVariant, so this pointer type has to be declared as a metatype
// before it can be a column.
Q_DECLARE_METATYPE(BitmapGetter)

void tst_LumethSpecificConstants::serviceAddresses_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("compiledIn");

    QTest::newRow("compiled-in base") << QStringLiteral(LUMETH_SERVICE_BASE_URL) << true;
    QTest::newRow("given base") << QStringLiteral("http://127.0.0.1:40123") << false;
}

void tst_LumethSpecificConstants::serviceAddresses() {
    QFETCH(QString, base);
    QFETCH(bool, compiledIn);

    // The first row must use the default constructor, since passing the same base by hand would
    // not show that the compiled-in one is taken.
    const LumethSpecificConstants edition =
        compiledIn ? LumethSpecificConstants() : LumethSpecificConstants(base);
    // The paths begin with a slash, so the base is given without one at its end.
    QCOMPARE(edition.LOGIN_SERVICE_URL(), base + "/campus/Account");
    QCOMPARE(edition.QUESTIONS_SERVICE_URL(), base + "/kovda/DruvelDemo");
    QCOMPARE(edition.QUESTIONS_ALUMNS_SERVICE_URL(), base + "/kovda/DruvelAlumnos");
}

void tst_LumethSpecificConstants::editionValues() {
    const LumethSpecificConstants edition;
    const ISpecificConstants& constants = edition;
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(constants.NUM_QUESTIONS().items(), (QList<double>{10, 25, 50, 100, 150, 200}));
    QCOMPARE(constants.DEFAULT_NUM_QUESTIONS(), 50.0);
    // The default has to be one of the counts on offer; 50 is found at index 2.
    QVERIFY(constants.NUM_QUESTIONS().indexOf(constants.DEFAULT_NUM_QUESTIONS()) >= 0);
    QCOMPARE(constants.PROPERTIES(), QStringLiteral("kovda"));
    QVERIFY(constants.IS_LOGIN_ENABLED());
    QVERIFY(constants.BANNER_URL().startsWith(QStringLiteral("https://")));
    QVERIFY(constants.SITE_URL().startsWith(QStringLiteral("https://")));
}

void tst_LumethSpecificConstants::editionBitmaps_data() {
    QTest::addColumn<BitmapGetter>("getter");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("size");

// One name serves as row title, interface getter and EditionImages constant, so both types must
// spell it alike. The sizes are those of the image files in pixels.
#define ROW(ID, W, H) QTest::newRow(#ID) << &ISpecificConstants::ID << EditionImages::ID << QSize(W, H)
    // Banners at their names' aspect, rendered wider than the applications that show them.
    ROW(BANNER_480X80, 960, 160);
    ROW(BANNER_600X60, 1200, 120);
    // Three times 640 x 120, while the two banners above are twice the size in their names.
    ROW(BANNER_640X120, 1920, 360);
    ROW(BANNER_800X60, 2400, 180);
    // Logos grow evenly with the class, 1.25 wide and 0.5 high per unit: 160 gives 200 x 80 and
    // 480 gives 600 x 240.
    ROW(LOGO_LOGIN_160_OLD, 200, 80);
    ROW(LOGO_LOGIN_240, 300, 120);
    ROW(LOGO_LOGIN_320, 400, 160);
    ROW(LOGO_LOGIN_480, 600, 240);
    // The home button has the header's home button metrics of each class.
    ROW(HOME_BTN_UPSKIN_160, 62, 53);
    ROW(HOME_BTN_UPSKIN_240, 83, 70);
    ROW(HOME_BTN_UPSKIN_320, 125, 105);
    ROW(HOME_BTN_UPSKIN_480, 187, 157);
    ROW(HOME_BTN_DOWNSKIN_160, 62, 53);
    ROW(HOME_BTN_DOWNSKIN_240, 83, 70);
    ROW(HOME_BTN_DOWNSKIN_320, 125, 105);
    ROW(HOME_BTN_DOWNSKIN_480, 187, 157);
    // A fifth of the class on each side: 160 / 5 = 32.
    ROW(ICON_DRUVEL_HEADER_160, 32, 32);
    ROW(ICON_DRUVEL_HEADER_240, 48, 48);
    ROW(ICON_DRUVEL_HEADER_320, 64, 64);
    ROW(ICON_DRUVEL_HEADER_480, 96, 96);
#undef ROW
}

void tst_LumethSpecificConstants::editionBitmaps() {
    QFETCH(BitmapGetter, getter);
    QFETCH(QString, image);
    QFETCH(QSize, size);

    const LumethSpecificConstants edition;
    // The pointer names a member of the interface, so a virtual getter answers with the edition's
    // value.
    const QString path = (static_cast<const ISpecificConstants&>(edition).*getter)();
    QCOMPARE(path, image);
    const QImage bitmap = lumeth::BitmapReading::image(path);
    // Checked before the size so that a picture that fails to load is reported with its path.
    QVERIFY2(!bitmap.isNull(), qPrintable(path));
    QCOMPARE(bitmap.size(), size);
}

QTEST_APPLESS_MAIN(tst_LumethSpecificConstants)
#include "tst_LumethSpecificConstants.moc"
