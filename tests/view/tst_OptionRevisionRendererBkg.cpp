/*
 * Checks that the correct and selected flags of an OptionRevisionRendererBkg choose its skin state
 * and image in each density class, and that the texts drawn on the marked images can be read. The
 * first test sets the flags and reads the state and the skin's current image. The second takes
 * pixels from the images and compares them with the text colours by luminance contrast. Both rely
 * on initTestCase(), which registers the skins and installs the styles before any data function
 * runs.
 */
#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/BitmapReading.h"
#include "platform/ui/images/BorderImage.h"
#include "skin/ImageAssets.h"
#include "skin/SkinClasses.h"
#include "skin/skinclasses/controls/OptionRevisionRendererBkgSkin.h"
#include "skin/StyleTable.h"
#include "view/renderers/OptionRevisionRenderer.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QTest>

#include <cmath>

using namespace lumeth;

// Skins and styles are set up once for the whole run; only the device overrides are undone after
// each row.
class tst_OptionRevisionRendererBkg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { DeviceInfo::clearOverrides(); }
    void flagsChooseTheImage_data();
    void flagsChooseTheImage();
    void textsReadOnTheMarkedRows_data();
    void textsReadOnTheMarkedRows();
};

// The skin classes are registered before any background is made, since the first test needs the
// skin it gets. BitmapImage asks DeviceInfo for the density class through the function set here,
// so a row's override reaches the choice of image.
void tst_OptionRevisionRendererBkg::initTestCase() {
    SkinClasses::registerAll();
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    StyleTable::install(StyleManager::instance(), 240);
}

// The correct flag wins over selected: a row with both shows "correct", and "wrong" needs selected
// without correct. The normal column is what the background shows before the flags are set and
// after they are taken back.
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
    // The 480 class has no pictures of its own here and shows those of 320.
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

    // Stands before the background is built, because the image is already compared right after
    // construction. As a named local it lasts until the function ends.
    const ScopedDeviceOverride override(densityClass, QSize(800, 1280));
    OptionRevisionRendererBkg background;
    // The cast gives null for any other skin class, and the check then ends the row before the
    // pointer is used.
    auto* skin = qobject_cast<OptionRevisionRendererBkgSkin*>(background.skin());
    QVERIFY(skin);
    QCOMPARE(background.currentSkinState(), QStringLiteral("normal"));
    QCOMPARE(skin->image()->currentImage(), normal);
    // With both flags set the background passes through "wrong" here, and setCorrect() must then
    // replace it; a state chosen only at the first change would fail that row.
    background.setSelected(selected);
    background.setCorrect(correct);
    // Read right after the setters, so state and image must follow within those calls, with no
    // event loop in between.
    QCOMPARE(background.currentSkinState(), state);
    QCOMPARE(skin->image()->currentImage(), image);

    // Taking the flags back returns to "normal".
    background.setCorrect(false);
    background.setSelected(false);
    QCOMPARE(background.currentSkinState(), QStringLiteral("normal"));
    QCOMPARE(skin->image()->currentImage(), normal);
}

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Green weighs most and
// blue least; the three weights add up to 1.
double relativeLuminance(QColor colour) {
    const auto channel = [](double c) {
        // Undoes the sRGB curve, which is a straight line near black and a power above that. A
        // channel at 0.5 comes out at about 0.214, so averaging the raw values would overstate mid
        // tones.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter, as the lighter one always goes on top. Equal colours
// give 1, black on white gives 1.05 / 0.05 = 21, and the 0.05 keeps the divisor above zero.
double contrast(QColor a, QColor b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads the installed style table, so it works only after initTestCase(). A property that holds no
// colour gives an invalid QColor.
QColor styleColour(const QString& selector, const QString& property) {
    return StyleManager::instance().getStyleDeclaration(selector)->getStyle(property).value<QColor>();
}

} // namespace

void tst_OptionRevisionRendererBkg::textsReadOnTheMarkedRows_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QColor>("text");
    using IA = ImageAssets;
    const QColor onRight = styleColour(QStringLiteral(".responseTxt"), QStringLiteral("correctColor"));
    const QColor numberOnRight =
        styleColour(QStringLiteral(".responseNumberTxt"), QStringLiteral("correctColor"));
    // The texts of a wrong choice take their colours from the renderer's constants, those of a
    // correct row from the styles.
    const QColor choice = QColor::fromRgb(OptionRevisionRenderer::kChoiceResponseColor);
    const QColor choiceNumber = QColor::fromRgb(OptionRevisionRenderer::kChoiceIndexColor);
    // 480 is left out because it shows the 320 images. Three classes with two texts on each of two
    // images make 12 rows.
    const QList<std::pair<int, std::pair<QString, QString>>> images{
        {160, {IA::REVISION_RESPONSE_BKG_GOOD_160, IA::REVISION_RESPONSE_BKG_BAD_160}},
        {240, {IA::REVISION_RESPONSE_BKG_GOOD_240, IA::REVISION_RESPONSE_BKG_BAD_240}},
        {320, {IA::REVISION_RESPONSE_BKG_GOOD_320, IA::REVISION_RESPONSE_BKG_BAD_320}}};
    for (const auto& [densityClass, pair] : images) {
        const QString at = QString::number(densityClass);
        QTest::newRow(qPrintable(at + QStringLiteral(", correct row, text"))) << pair.first << onRight;
        QTest::newRow(qPrintable(at + QStringLiteral(", correct row, number")))
            << pair.first << numberOnRight;
        QTest::newRow(qPrintable(at + QStringLiteral(", wrong choice, text"))) << pair.second << choice;
        QTest::newRow(qPrintable(at + QStringLiteral(", wrong choice, number")))
            << pair.second << choiceNumber;
    }
}

// The marked rows' texts stand out from the rows' fill by at least 4.5 to 1, measured where the
// texts are drawn: right of the row's strip, across its height.
void tst_OptionRevisionRendererBkg::textsReadOnTheMarkedRows() {
    QFETCH(QString, image);
    QFETCH(QColor, text);
    // An image that can't be read comes back null and is reported by its name, before any pixel is
    // asked for.
    const QImage bitmap = BitmapReading::image(image);
    QVERIFY2(!bitmap.isNull(), qPrintable(image));
    // Samples the middle column at three heights: rows 15, 25 and 35 of an image 50 high. Each
    // must pass by itself, so a gradient can't hide a weak spot behind an average.
    for (double fraction : {0.3, 0.5, 0.7}) {
        const QColor fill = bitmap.pixelColor(bitmap.width() / 2, int(bitmap.height() * fraction));
        const double ratio = contrast(text, fill);
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3 to 1").arg(text.name(), fill.name()).arg(ratio, 0, 'f', 2)));
    }
}

QTEST_MAIN(tst_OptionRevisionRendererBkg)
#include "tst_OptionRevisionRendererBkg.moc"
