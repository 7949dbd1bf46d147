/*
 * Checks how an image path and a size in pixels become the margins that a border image keeps
 * unstretched. Each data row holds a path, a size and the margins expected, and the comparing slot
 * runs once per row. The expected numbers scale with the size and round to whole pixels, while a
 * path that is not a known border image gives zero margins.
 */
#include "configuration/EditionImages.h"
#include "skin/BorderImageMargins.h"
#include "skin/ImageAssets.h"

#include <QTest>

using lumeth::BorderImageMargins;
using lumeth::EditionImages;
using lumeth::ImageAssets;

class tst_BorderImageMargins : public QObject {
    Q_OBJECT

private slots:
    void marginsOfImage_data();
    void marginsOfImage();
    void ownSizeByDefault();
};

void tst_BorderImageMargins::marginsOfImage_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixelSize");
    QTest::addColumn<QMargins>("margins");

    using IA = ImageAssets;
    QTest::newRow("prev at its design size")
        << IA::PREV_BTN_DOWNSKIN_320 << QSize(113, 113) << QMargins(32, 24, 3, 24);
    // From 113 to 75 pixels: 32 * 75 / 113 = 21.2 gives 21, 24 becomes 15.9 and so 16, and 3
    // becomes 1.99 and so 2.
    QTest::newRow("prev scaled to its 240 image")
        << IA::PREV_BTN_UPSKIN_240 << QSize(75, 75) << QMargins(21, 16, 2, 16);
    QTest::newRow("next mirrors prev")
        << IA::NEXT_BTN_EMPHASIZED_UPSKIN_480 << QSize(150, 150) << QMargins(4, 32, 42, 32);
    QTest::newRow("middle 160") << IA::MIDDLE_BTN_UPSKIN_160 << QSize(56, 56) << QMargins(1, 12, 1, 12);
    QTest::newRow("action 160") << IA::ACTION_BTN_UPSKIN_160 << QSize(65, 65) << QMargins(12, 12, 12, 12);
    QTest::newRow("timer plate stretches up and down")
        << IA::HEADER_TIMER_BKG_240 << QSize(90, 36) << QMargins(18, 0, 18, 0);
    // Half of the 96 x 102 row below, so a right margin of 15 becomes 7.5, expected as 8.
    QTest::newRow("answer row keeps its strip")
        << IA::RESPONSE_BKG_SELECTED_160 << QSize(48, 51) << QMargins(9, 9, 8, 9);
    QTest::newRow("revision row 320")
        << IA::REVISION_RESPONSE_BKG_BAD_320 << QSize(96, 102) << QMargins(18, 18, 15, 18);
    QTest::newRow("text input 160") << IA::TEXTINPUT_UPSKIN_160 << QSize(64, 64) << QMargins(9, 9, 9, 9);
    QTest::newRow("result count 160") << IA::RESULT_NUMBER_BKG_160 << QSize(60, 48) << QMargins(9, 9, 9, 9);
    // Scaling the newer image's 10 by 40 / 60 would give 7, so the 6 needs margins of its own.
    QTest::newRow("old phones' question background")
        << IA::QUESTION_BKG_160_OLD << QSize(40, 40) << QMargins(6, 6, 6, 6);
    QTest::newRow("question background beside the old one")
        << IA::QUESTION_BKG_160 << QSize(60, 60) << QMargins(10, 10, 10, 10);
    QTest::newRow("drawn at another size than its own")
        << IA::PREV_BTN_UPSKIN_240 << QSize(150, 150) << QMargins(42, 32, 4, 32);
    // Against the 96 x 102 row the width grows by 4/3 (18 to 24, 15 to 20) and the height shrinks
    // to 2/3 (18 to 12).
    QTest::newRow("each axis scales by itself")
        << IA::REVISION_RESPONSE_BKG_GOOD_240 << QSize(128, 68) << QMargins(24, 12, 20, 12);
    // An empty size passed in gives no margins; leaving the argument out is another case, see
    // ownSizeByDefault().
    QTest::newRow("empty size") << IA::PREV_BTN_UPSKIN_240 << QSize() << QMargins();
    QTest::newRow("not a border image") << IA::HEADER_BKG_240 << QSize(48, 70) << QMargins();
    QTest::newRow("edition image") << EditionImages::HOME_BTN_UPSKIN_240 << QSize(83, 70) << QMargins();
    QTest::newRow("name that begins like a border image's")
        << QStringLiteral(":/lumeth/images/240/prev_btn_upskin_wide.png") << QSize(75, 75) << QMargins();
    QTest::newRow("same file name elsewhere")
        << QStringLiteral("/tmp/prev_btn_upskin.png") << QSize(75, 75) << QMargins();
}

void tst_BorderImageMargins::marginsOfImage() {
    QFETCH(QString, image);
    QFETCH(QSize, pixelSize);
    QFETCH(QMargins, margins);
    QCOMPARE(BorderImageMargins::forImage(image, pixelSize), margins);
}

void tst_BorderImageMargins::ownSizeByDefault() {
    // Without a size the result equals that of the 75 x 75 row above.
    QCOMPARE(BorderImageMargins::forImage(ImageAssets::PREV_BTN_UPSKIN_240), QMargins(21, 16, 2, 16));
    QCOMPARE(BorderImageMargins::forImage(ImageAssets::QUESTION_BKG_480), QMargins(30, 30, 30, 30));
}

QTEST_MAIN(tst_BorderImageMargins)
#include "tst_BorderImageMargins.moc"
