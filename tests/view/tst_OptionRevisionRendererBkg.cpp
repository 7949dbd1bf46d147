#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/BorderImage.h"
#include "skin/ImageAssets.h"
#include "skin/SkinClasses.h"
#include "skin/skinclasses/controls/OptionRevisionRendererBkgSkin.h"
#include "skin/StyleTable.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QTest>

using namespace lumeth;

class tst_OptionRevisionRendererBkg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { DeviceInfo::clearOverrides(); }
    void flagsChooseTheImage_data();
    void flagsChooseTheImage();
};

void tst_OptionRevisionRendererBkg::initTestCase() {
    SkinClasses::registerAll();
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    StyleTable::install(StyleManager::instance(), 240);
}

void tst_OptionRevisionRendererBkg::flagsChooseTheImage_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("normal"); // the class's image of "normal"

    using IA = ImageAssets;
    QTest::newRow("neither") << 240 << false << false << "normal" << IA::REVISION_RESPONSE_BKG_NORMAL_240
                             << IA::REVISION_RESPONSE_BKG_NORMAL_240;
    QTest::newRow("correct") << 240 << true << false << "correct" << IA::REVISION_RESPONSE_BKG_GOOD_240
                             << IA::REVISION_RESPONSE_BKG_NORMAL_240;
    QTest::newRow("wrong choice") << 240 << false << true << "wrong" << IA::REVISION_RESPONSE_BKG_BAD_240
                                  << IA::REVISION_RESPONSE_BKG_NORMAL_240;
    QTest::newRow("right choice shows correct")
        << 240 << true << true << "correct" << IA::REVISION_RESPONSE_BKG_GOOD_240
        << IA::REVISION_RESPONSE_BKG_NORMAL_240;
    QTest::newRow("160") << 160 << false << true << "wrong" << IA::REVISION_RESPONSE_BKG_BAD_160
                         << IA::REVISION_RESPONSE_BKG_NORMAL_160;
    QTest::newRow("320") << 320 << true << false << "correct" << IA::REVISION_RESPONSE_BKG_GOOD_320
                         << IA::REVISION_RESPONSE_BKG_NORMAL_320;
    QTest::newRow("480 from the 320 slot")
        << 480 << false << false << "normal" << IA::REVISION_RESPONSE_BKG_NORMAL_320
        << IA::REVISION_RESPONSE_BKG_NORMAL_320;
    QTest::newRow("480 correct from the 320 slot")
        << 480 << true << false << "correct" << IA::REVISION_RESPONSE_BKG_GOOD_320
        << IA::REVISION_RESPONSE_BKG_NORMAL_320;
}

void tst_OptionRevisionRendererBkg::flagsChooseTheImage() {
    QFETCH(int, densityClass);
    QFETCH(bool, correct);
    QFETCH(bool, selected);
    QFETCH(QString, state);
    QFETCH(QString, image);
    QFETCH(QString, normal);

    const ScopedDeviceOverride override(densityClass, QSize(800, 1280));
    OptionRevisionRendererBkg background;
    auto* skin = qobject_cast<OptionRevisionRendererBkgSkin*>(background.skin());
    QVERIFY(skin);
    QCOMPARE(background.currentSkinState(), QStringLiteral("normal"));
    QCOMPARE(skin->image()->currentImage(), normal);
    background.setSelected(selected);
    background.setCorrect(correct);
    QCOMPARE(background.currentSkinState(), state);
    QCOMPARE(skin->image()->currentImage(), image);

    // Taking the flags back returns to "normal".
    background.setCorrect(false);
    background.setSelected(false);
    QCOMPARE(background.currentSkinState(), QStringLiteral("normal"));
    QCOMPARE(skin->image()->currentImage(), normal);
}

QTEST_MAIN(tst_OptionRevisionRendererBkg)
#include "tst_OptionRevisionRendererBkg.moc"
