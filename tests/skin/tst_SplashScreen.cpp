/*
 * Checks which splash picture is picked for a runtime text, an orientation, a density and a
 * resolution. Qt Test collects the rows first, then runs the check once per row on a fresh
 * SplashScreen built from that row's runtime. The rows set iOS against other runtimes, and the
 * resolutions that decide alone against neighbours that take the default choice.
 */
#include "skin/SplashAssets.h"
#include "skin/SplashScreen.h"

#include <QTest>

using lumeth::SplashAssets;
using lumeth::SplashScreen;

class tst_SplashScreen : public QObject {
    Q_OBJECT

private slots:
    void getImageClass_data();
    void getImageClass();
    void declaresFiveSources();
};

// Values are streamed in column order, so dpi comes before resolution even where a row name gives
// the resolution first. Both are int, so swapping them would compile and pass Qt Test's type
// check.
void tst_SplashScreen::getImageClass_data() {
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("expected");

    const QString ios = QStringLiteral("IOS 16.1");
    const QString android = QStringLiteral("AND 13");
    const QString portrait = QStringLiteral("portrait");
    const QString landscape = QStringLiteral("landscape");

    // On iOS three resolutions decide alone.
    QTest::newRow("ios 1096 portrait 320")
        << ios << portrait << 320 << 1096 << SplashAssets::SPLASH_IPHONE5_320;
    QTest::newRow("ios 1096 landscape 160")
        << ios << landscape << 160 << 1096 << SplashAssets::SPLASH_IPHONE5_320;
    // Density 120 still gives the 1096 picture, as 160 and 320 do above, so on iOS this resolution
    // settles the choice before density counts.
    QTest::newRow("ios 1096 unknown class")
        << ios << landscape << 120 << 1096 << SplashAssets::SPLASH_IPHONE5_320;
    QTest::newRow("ios 1004 at 320") << ios << portrait << 320 << 1004 << SplashAssets::SPLASH_IPAD_160;
    QTest::newRow("ios 2008 at 160") << ios << landscape << 160 << 2008 << SplashAssets::SPLASH_IPAD_240;

    // Any other resolution on iOS takes the default choice.
    QTest::newRow("ios 960 at 320") << ios << portrait << 320 << 960 << SplashAssets::SPLASH_320;
    QTest::newRow("ios 1136 portrait at 320")
        << ios << portrait << 320 << 1136 << SplashAssets::SPLASH_IPHONE5_320;
    QTest::newRow("ios 1136 landscape at 320") << ios << landscape << 320 << 1136 << SplashAssets::SPLASH_320;
    // 1097 misses 1096 by one, so the special match is exact and the default choice for 160
    // applies.
    QTest::newRow("ios 1097 at 160") << ios << portrait << 160 << 1097 << SplashAssets::SPLASH_IPAD_160;

    // Elsewhere the three resolutions mean nothing special.
    QTest::newRow("android 1096 landscape 160")
        << android << landscape << 160 << 1096 << SplashAssets::SPLASH_IPAD_160;
    QTest::newRow("android 1096 portrait 320")
        << android << portrait << 320 << 1096 << SplashAssets::SPLASH_IPHONE5_320;
    QTest::newRow("android 1004 at 240") << android << portrait << 240 << 1004 << SplashAssets::SPLASH_240;
    QTest::newRow("android 2008 landscape 320")
        << android << landscape << 320 << 2008 << SplashAssets::SPLASH_320;
    QTest::newRow("android 800 at 240") << android << portrait << 240 << 800 << SplashAssets::SPLASH_240;
    // At 160, resolution 480 takes the plain picture while 1096 above takes SPLASH_IPAD_160, so
    // resolution still counts in the default choice.
    QTest::newRow("android 480 at 160") << android << portrait << 160 << 480 << SplashAssets::SPLASH_160;
    QTest::newRow("android unknown class") << android << portrait << 640 << 1920 << SplashAssets::SPLASH_240;
    // An empty runtime counts as not iOS; on iOS 1096 would give SPLASH_IPHONE5_320.
    QTest::newRow("empty runtime text 1096")
        << QString() << landscape << 240 << 1096 << SplashAssets::SPLASH_240;
}

void tst_SplashScreen::getImageClass() {
    QFETCH(QString, runtime);
    QFETCH(QString, orientation);
    QFETCH(int, dpi);
    QFETCH(int, resolution);
    QFETCH(QString, expected);

    const SplashScreen splash(runtime);
    QCOMPARE(splash.getImageClass(orientation, dpi, resolution), expected);
}

void tst_SplashScreen::declaresFiveSources() {
    const SplashScreen splash(QStringLiteral("AND 13"));
    QCOMPARE(splash.sources().size(), 5);
}

QTEST_APPLESS_MAIN(tst_SplashScreen)
#include "tst_SplashScreen.moc"
