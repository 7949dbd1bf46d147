/*
 * Checks the button skins from the outside: which skin class a style name leads to, its images,
 * sizes and paddings, and how image, icon, label and opacity follow the button's state. Every test
 * first overrides the device, then installs the skins for the same density class, and only then
 * makes a button, because the skin's choices depend on both. Most tests then drive the button with
 * simulated input and read the result from the skin. The style manager is shared by all tests, so
 * those that declare or edit styles do it after the install.
 */
#include "DeviceLook.h"
#include "Input.h"

#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/ui/images/BitmapReading.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/ActionBtnSkin.h"
#include "skin/skinclasses/controls/ActionEmphasizedBtnSkin.h"
#include "utils/FixDeviceStyles.h"

#include <QLabel>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// The screen a test imitates. The density class alone is not enough: k160 and kOldPhone share
// class 160, yet the action button is 65 pixels wide on the first and 55 on the second.
struct Device {
    int densityClass;
    QSize size;
};
const Device k160{160, {480, 800}};
const Device kOldPhone{160, {320, 480}};
const Device k240{240, {480, 800}};
const Device k320{320, {720, 1280}};
const Device k480{480, {1080, 1920}};
// A class without a look of its own, used to check that the skins fall back to the values of class
// 240.
const Device k120{120, {480, 800}};

// Gives the skin as a ButtonSkin, or null when the button has no skin or one of another kind. The
// button keeps its skin, so the pointer is good only while the button lives and wears that skin.
ButtonSkin* buttonSkin(const SkinnableButton& button) {
    return qobject_cast<ButtonSkin*>(button.skin());
}

} // namespace

class tst_ButtonSkins : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void settingsByDensityClass_data();
    void settingsByDensityClass();
    void stateShowsImageAndLabelColour_data();
    void stateShowsImageAndLabelColour();
    void unsetDownColorIsBlack();
    void coloursAreReadOnce();
    void emphasizedShowsDownImageWhileDisabled();
    void disabledLook_data();
    void disabledLook();
    void iconFollowsThePress();
    void shadowCopiesTheLabelTwoPixelsAbove();
    void numberLabelKeepsItsRightEdge();
    void borderCornersKeepTheirSize();
    void oldPhoneFontSizeReachesButtonsMadeBefore();
};

// Qt Test calls this after each test function and each data row, also when a failed check has
// returned early, so no row starts with the device of the one before.
void tst_ButtonSkins::cleanup() {
    DeviceInfo::clearOverrides();
}

void tst_ButtonSkins::settingsByDensityClass_data() {
    // Values are streamed into a row in the order in which the columns are added here, and a row
    // with a value missing or of the wrong type stops the test. Plain string literals become
    // QString on the way in.
    QTest::addColumn<Device>("device");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("skinClass");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<int>("side");
    // Where a skin sets no gap or padding of its own it has the base button skin's for the class:
    // paddings 10 / 15 / 20 / 30 across and 5 / 7 / 10 / 15 up and down, gap 5 / 7 / 10 / 14
    // (160 / 240 and any other class / 320 / 480).
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("paddingLeft");
    QTest::addColumn<int>("paddingRight");
    QTest::addColumn<int>("paddingVertical"); // top and bottom

    using IA = ImageAssets;
    // The action, number and icon buttons set a gap of their own, 9 / 12 / 18 / 18 for 160 / 240 /
    // 320 / 480, and keep the base paddings. This row reads: side 65, gap 9, 10 left and right, 5
    // top and bottom.
    QTest::newRow("action 160") << k160 << "actionBtn"
                                << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_160 << IA::ACTION_BTN_DOWNSKIN_160
                                << 65 << 9 << 10 << 10 << 5;
    // Only the side changes on the small screen, 65 to 55; images, gap and paddings stay those of
    // class 160.
    QTest::newRow("action old phone") << kOldPhone << "actionBtn"
                                      << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_160
                                      << IA::ACTION_BTN_DOWNSKIN_160 << 55 << 9 << 10 << 10 << 5;
    QTest::newRow("action 240") << k240 << "actionBtn"
                                << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_240 << IA::ACTION_BTN_DOWNSKIN_240
                                << 87 << 12 << 15 << 15 << 7;
    // Images and side are those of class 240, but gap and paddings follow the real class: 18, 20
    // and 10 in place of 12, 15 and 7.
    QTest::newRow("action 320 takes 240 images") << k320 << "actionBtn"
                                                 << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_240
                                                 << IA::ACTION_BTN_DOWNSKIN_240 << 87 << 18 << 20 << 20 << 10;
    // The side grows to 144, which is not twice the 87 of class 240, while the gap stays at the 18
    // of class 320.
    QTest::newRow("action 480 takes 240 images")
        << k480 << "actionBtn"
        << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_240 << IA::ACTION_BTN_DOWNSKIN_240 << 144 << 18 << 30
        << 30 << 15;
    QTest::newRow("action other class as 240") << k120 << "actionBtn"
                                               << "ActionBtnSkin" << IA::ACTION_BTN_UPSKIN_240
                                               << IA::ACTION_BTN_DOWNSKIN_240 << 87 << 12 << 15 << 15 << 7;
    QTest::newRow("number old phone") << kOldPhone << "numberBtn"
                                      << "NumberButtonSkin" << IA::ACTION_BTN_UPSKIN_160
                                      << IA::ACTION_BTN_DOWNSKIN_160 << 55 << 9 << 10 << 10 << 5;
    QTest::newRow("icon 480") << k480 << "actionIconBtn"
                              << "ActionIconBtnSkin" << IA::ACTION_BTN_UPSKIN_240
                              << IA::ACTION_BTN_DOWNSKIN_240 << 144 << 18 << 30 << 30 << 15;
    QTest::newRow("icon old phone") << kOldPhone << "actionIconBtn"
                                    << "ActionIconBtnSkin" << IA::ACTION_BTN_UPSKIN_160
                                    << IA::ACTION_BTN_DOWNSKIN_160 << 55 << 9 << 10 << 10 << 5;
    // The emphasized button has an up image of its own but shares the down image of the plain
    // action button. Its gap is the base one, 5 here against the 9 of the plain button.
    QTest::newRow("emphasized 160") << k160 << "actionEmphasizedBtn"
                                    << "ActionEmphasizedBtnSkin" << IA::ACTION_BTN_EMPHASIZED_UPSKIN_160
                                    << IA::ACTION_BTN_DOWNSKIN_160 << 65 << 5 << 10 << 10 << 5;
    QTest::newRow("emphasized old phone") << kOldPhone << "actionEmphasizedBtn"
                                          << "ActionEmphasizedBtnSkin" << IA::ACTION_BTN_EMPHASIZED_UPSKIN_160
                                          << IA::ACTION_BTN_DOWNSKIN_160 << 55 << 5 << 10 << 10 << 5;
    // Twice the 87 of class 240, where the plain action button has 144, so the two must not share
    // one size at this class.
    QTest::newRow("emphasized 480 is 174")
        << k480 << "actionEmphasizedBtn"
        << "ActionEmphasizedBtnSkin" << IA::ACTION_BTN_EMPHASIZED_UPSKIN_240 << IA::ACTION_BTN_DOWNSKIN_240
        << 174 << 14 << 30 << 30 << 15;
    QTest::newRow("emphasized 240") << k240 << "actionEmphasizedBtn"
                                    << "ActionEmphasizedBtnSkin" << IA::ACTION_BTN_EMPHASIZED_UPSKIN_240
                                    << IA::ACTION_BTN_DOWNSKIN_240 << 87 << 7 << 15 << 15 << 7;
    QTest::newRow("emphasized 320 takes 240 images")
        << k320 << "actionEmphasizedBtn"
        << "ActionEmphasizedBtnSkin" << IA::ACTION_BTN_EMPHASIZED_UPSKIN_240 << IA::ACTION_BTN_DOWNSKIN_240
        << 87 << 10 << 20 << 20 << 10;
    // The prev, middle and next buttons have no smaller variant for the small screen, unlike the
    // action buttons, which go from 65 to 55.
    QTest::newRow("prev old phone keeps 56")
        << kOldPhone << "prevBtn"
        << "PrevBtnSkin" << IA::PREV_BTN_UPSKIN_160 << IA::PREV_BTN_DOWNSKIN_160 << 56 << 5 << 10 << 10 << 5;
    // The prev button widens only its left padding: 20 / 30 / 50 for 240 / 320 / 480 against the
    // base 15 / 20 / 30. The right one stays at the base value.
    QTest::newRow("prev 240") << k240 << "prevBtn"
                              << "PrevBtnSkin" << IA::PREV_BTN_UPSKIN_240 << IA::PREV_BTN_DOWNSKIN_240 << 75
                              << 7 << 20 << 15 << 7;
    QTest::newRow("prev 480") << k480 << "prevBtn"
                              << "PrevBtnSkin" << IA::PREV_BTN_UPSKIN_480 << IA::PREV_BTN_DOWNSKIN_480 << 150
                              << 14 << 50 << 30 << 15;
    QTest::newRow("prev 320") << k320 << "prevBtn"
                              << "PrevBtnSkin" << IA::PREV_BTN_UPSKIN_320 << IA::PREV_BTN_DOWNSKIN_320 << 113
                              << 10 << 30 << 20 << 10;
    // The next button widens the right side instead, to twice the base padding: 20 / 30 / 40 / 60
    // for 160 / 240 / 320 / 480.
    QTest::newRow("next 320") << k320 << "nextBtn"
                              << "NextBtnSkin" << IA::NEXT_BTN_UPSKIN_320 << IA::NEXT_BTN_DOWNSKIN_320 << 113
                              << 10 << 20 << 40 << 10;
    QTest::newRow("next other class as 240")
        << k120 << "nextBtn"
        << "NextBtnSkin" << IA::NEXT_BTN_UPSKIN_240 << IA::NEXT_BTN_DOWNSKIN_240 << 75 << 7 << 15 << 30 << 7;
    QTest::newRow("next emphasized 160") << k160 << "nextEmphasizedBtn"
                                         << "NextEmphasizedBtnSkin" << IA::NEXT_BTN_EMPHASIZED_UPSKIN_160
                                         << IA::NEXT_BTN_DOWNSKIN_160 << 56 << 5 << 10 << 20 << 5;
    QTest::newRow("next emphasized 240") << k240 << "nextEmphasizedBtn"
                                         << "NextEmphasizedBtnSkin" << IA::NEXT_BTN_EMPHASIZED_UPSKIN_240
                                         << IA::NEXT_BTN_DOWNSKIN_240 << 75 << 7 << 15 << 30 << 7;
    QTest::newRow("next emphasized 480") << k480 << "nextEmphasizedBtn"
                                         << "NextEmphasizedBtnSkin" << IA::NEXT_BTN_EMPHASIZED_UPSKIN_480
                                         << IA::NEXT_BTN_DOWNSKIN_480 << 150 << 14 << 30 << 60 << 15;
    // The middle buttons have 5 on the left and right at each class tested, while top and bottom
    // still follow the base values, 10 here and 15 at 480.
    QTest::newRow("middle 320") << k320 << "middleBtn"
                                << "MiddleBtnSkin" << IA::MIDDLE_BTN_UPSKIN_320 << IA::MIDDLE_BTN_DOWNSKIN_320
                                << 113 << 10 << 5 << 5 << 10;
    QTest::newRow("middle 480") << k480 << "middleBtn"
                                << "MiddleBtnSkin" << IA::MIDDLE_BTN_UPSKIN_480 << IA::MIDDLE_BTN_DOWNSKIN_480
                                << 150 << 14 << 5 << 5 << 15;
    QTest::newRow("middle emphasized 320")
        << k320 << "middleEmphasizedBtn"
        << "MiddleEmphasizedBtnSkin" << IA::MIDDLE_BTN_EMPHASIZED_UPSKIN_320 << IA::MIDDLE_BTN_DOWNSKIN_320
        << 113 << 10 << 5 << 5 << 10;
    QTest::newRow("middle emphasized old phone")
        << kOldPhone << "middleEmphasizedBtn"
        << "MiddleEmphasizedBtnSkin" << IA::MIDDLE_BTN_EMPHASIZED_UPSKIN_160 << IA::MIDDLE_BTN_DOWNSKIN_160
        << 56 << 5 << 5 << 5 << 5;
}

void tst_ButtonSkins::settingsByDensityClass() {
    QFETCH(Device, device);
    QFETCH(QString, styleName);
    QFETCH(QString, skinClass);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(int, side);
    QFETCH(int, gap);
    QFETCH(int, paddingLeft);
    QFETCH(int, paddingRight);
    QFETCH(int, paddingVertical);

    // Has to be a named object that lives to the end of the function, so that the device stays
    // overridden while the button is made and measured.
    const ScopedDeviceOverride override(device.densityClass, device.size);
    installSkins(device.densityClass);
    SkinnableButton button(styleName);
    ButtonSkin* skin = buttonSkin(button);
    QVERIFY(skin);
    // Compares the exact class name, namespace included; a cast would also accept a class derived
    // from the expected one.
    QCOMPARE(skin->metaObject()->className(), QByteArray("lumeth::" + skinClass.toLatin1()));
    QCOMPARE(skin->upBorderSkin(), up);
    QCOMPARE(skin->downBorderSkin(), down);
    QCOMPARE(skin->measuredDefaultSize(), QSize(side, side));
    QCOMPARE(button.sizeHint(), QSize(side, side)); // no label: the default size
    QCOMPARE(skin->layoutGap(), gap);
    QCOMPARE(skin->layoutPaddingLeft(), paddingLeft);
    QCOMPARE(skin->layoutPaddingRight(), paddingRight);
    QCOMPARE(skin->layoutPaddingTop(), paddingVertical);
    QCOMPARE(skin->layoutPaddingBottom(), paddingVertical);
}

void tst_ButtonSkins::stateShowsImageAndLabelColour_data() {
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("downLook");

    // Five styles with five actions each make 25 rows. The style goes into the row name, so a
    // failure tells which button broke.
    for (const char* style : {"actionBtn", "prevBtn", "middleEmphasizedBtn", "nextBtn", "numberBtn"}) {
        const QString name = QString::fromLatin1(style);
        // No branch in the test matches "none", so the button is checked just as it was made.
        QTest::addRow("%s released", style) << name << "none"
                                            << "up" << false;
        QTest::addRow("%s hovered looks released", style) << name << "hover"
                                                          << "over" << false;
        QTest::addRow("%s pressed", style) << name << "press"
                                           << "down" << true;
        // A finished click has to bring back the up image and the base colour, so a down look that
        // sticks after the release is caught here.
        QTest::addRow("%s pressed and released", style) << name << "click"
                                                        << "up" << false;
        QTest::addRow("%s disabled looks released", style) << name << "disable"
                                                           << "disabled" << false;
    }
}

void tst_ButtonSkins::stateShowsImageAndLabelColour() {
    QFETCH(QString, styleName);
    QFETCH(QString, action);
    QFETCH(QString, state);
    QFETCH(bool, downLook);

    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(styleName);
    button.resize(120, 80);
    button.setLabel(QStringLiteral("Go"));
    if (action == u"hover") {
        hover(&button);
    } else if (action == u"press") {
        press(&button);
    } else if (action == u"click") {
        press(&button);
        release(&button);
    } else if (action == u"disable") {
        button.setEnabled(false);
    }
    // Read after the action, so the checks apply to whatever skin the button wears in its final
    // state.
    ButtonSkin* skin = buttonSkin(button);
    QCOMPARE(button.currentSkinState(), state);
    // Image and label colour are checked against the same flag, because they must switch together:
    // the down pair while pressed, the up pair in every other state of this table.
    QCOMPARE(skin->border()->currentImage(), downLook ? skin->downBorderSkin() : skin->upBorderSkin());
    const StyleClient& style = button.styleClient();
    QCOMPARE(skin->labelColor(), style.rgb(downLook ? QStringLiteral("downColor") : QStringLiteral("color")));
}

void tst_ButtonSkins::unsetDownColorIsBlack() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    // The style name "plainBtn" is matched by the selector ".plainBtn". The declaration names a
    // skin class and a base colour but leaves "downColor" out, and it must exist before the button
    // is made, since the skin takes its colours then.
    StyleManager::instance().declare(QStringLiteral(".plainBtn"),
                                     {{"skinClass", QStringLiteral("ActionBtnSkin")}, {"color", 0xFFFFFF}});
    SkinnableButton button(QStringLiteral("plainBtn"));
    button.setLabel(QStringLiteral("Go"));
    auto* skin = qobject_cast<ActionBtnSkin*>(button.skin());
    QVERIFY(skin);
    QCOMPARE(skin->labelColor(), 0xFFFFFFu);
    press(&button);
    // A missing "downColor" does not fall back to "color": the label goes from white, 0xFFFFFF, to
    // black, 0x000000, for as long as the button is pressed.
    QCOMPARE(skin->downColor(), 0u);
    QCOMPARE(skin->labelColor(), 0x000000u);
}

void tst_ButtonSkins::coloursAreReadOnce() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(QStringLiteral("actionBtn"));
    button.setLabel(QStringLiteral("Go"));
    ButtonSkin* skin = buttonSkin(button);
    // Taken from the styles before they are edited below, so these are the colours the skin has to
    // go on showing.
    const quint32 base = button.styleClient().rgb(QStringLiteral("color"));
    const quint32 down = button.styleClient().rgb(QStringLiteral("downColor"));

    // Edits the shared declaration while the button already has its skin. The skin must not look
    // the colours up again on a later state change, so press and release still give the old pair,
    // not 0x654321 and 0x123456.
    StyleDeclaration* declaration = StyleManager::instance().declaration(QStringLiteral(".actionBtn"));
    declaration->setStyle(QStringLiteral("color"), QColor(0x123456));
    declaration->setStyle(QStringLiteral("downColor"), QColor(0x654321));
    QCOMPARE(skin->labelColor(), base);
    press(&button);
    QCOMPARE(skin->labelColor(), down);
    release(&button);
    QCOMPARE(skin->labelColor(), base);

    // A change of style name that keeps the skin class keeps the skin and its colours.
    button.setStyleName(QStringLiteral("actionBtn extra"));
    // The same pointer proves that the skin was kept. A new skin would have read 0x123456 for the
    // base colour.
    QCOMPARE(buttonSkin(button), skin);
    QCOMPARE(skin->labelColor(), base);
}

void tst_ButtonSkins::emphasizedShowsDownImageWhileDisabled() {
    const ScopedDeviceOverride override(320, QSize(720, 1280));
    installSkins(320);
    SkinnableButton button(QStringLiteral("actionEmphasizedBtn"));
    button.setLabel(QStringLiteral("Accept"));
    auto* skin = qobject_cast<ActionEmphasizedBtnSkin*>(button.skin());
    QVERIFY(skin);
    // Class 320 shows the 240 images here, as in the settings table.
    QCOMPARE(skin->border()->currentImage(), ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240);

    button.setEnabled(false);
    QCOMPARE(button.currentSkinState(), QStringLiteral("disabled"));
    QCOMPARE(skin->border()->currentImage(), ImageAssets::ACTION_BTN_DOWNSKIN_240);
    // Only the image is taken from the down look; the label keeps the base colour, unlike in a
    // real press.
    QCOMPARE(skin->labelColor(), skin->baseColor());
    QCOMPARE(skin->opacity(), 1.0); // the image swap replaces the dimming

    // Enabling has to undo the swap, or the button would go on looking disabled.
    button.setEnabled(true);
    QCOMPARE(skin->border()->currentImage(), ImageAssets::ACTION_BTN_EMPHASIZED_UPSKIN_240);

    // The plain action button dims instead.
    SkinnableButton plain(QStringLiteral("actionBtn"));
    plain.setEnabled(false);
    QCOMPARE(plain.skin()->opacity(), 0.5);
}

// Only the emphasized action button swaps images while disabled; every other one dims.
void tst_ButtonSkins::disabledLook_data() {
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<bool>("showsDownImage");
    for (const char* style : {"actionBtn", "actionIconBtn", "numberBtn", "prevBtn", "middleBtn",
                              "middleEmphasizedBtn", "nextBtn", "nextEmphasizedBtn"})
        QTest::newRow(style) << QString::fromLatin1(style) << false;
    // In these rows the down image stands for the disabled look, so the opacity is expected to
    // stay at 1.0 instead of falling to 0.5.
    QTest::newRow("actionEmphasizedBtn") << "actionEmphasizedBtn" << true;
    QTest::newRow("loginBtn") << "loginBtn" << true;
}

void tst_ButtonSkins::disabledLook() {
    QFETCH(QString, styleName);
    QFETCH(bool, showsDownImage);
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(styleName);
    button.setLabel(QStringLiteral("Go"));
    ButtonSkin* skin = buttonSkin(button);
    // Kept from before the button is disabled, so a skin that replaced its up image on disabling
    // would not pass unnoticed.
    const QString up = skin->upBorderSkin();
    button.setEnabled(false);
    QCOMPARE(skin->border()->currentImage(), showsDownImage ? skin->downBorderSkin() : up);
    // Swap and dimming exclude each other: a skin that did both, or neither, fails one of these
    // two checks.
    QCOMPARE(skin->opacity(), showsDownImage ? 1.0 : 0.5);
}

void tst_ButtonSkins::iconFollowsThePress() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    // A style name may list several classes. This extra one gives the button below a pressed icon
    // that differs from its normal one, so the two can be told apart.
    StyleManager::instance().declare(QStringLiteral(".bothIcons"),
                                     {{"iconDown", ImageAssets::ICON_INFO_240}});
    StyleManager::instance().declare(QStringLiteral(".noIconDown"), {{"iconDown", QVariant()}});

    SkinnableButton button(QStringLiteral("actionIconBtn difficultyLowBtn bothIcons"));
    button.resize(87, 87);
    // The button has three style classes: "actionIconBtn" brings the skin, "difficultyLowBtn" the
    // normal icon and "bothIcons" the pressed one.
    ButtonSkin* skin = buttonSkin(button);
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_LOW_DIFFICULTY_240);
    press(&button);
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_INFO_240);
    release(&button);
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_LOW_DIFFICULTY_240);

    // No "iconDown": no icon while pressed, "icon" again once released.
    StyleManager::instance()
        .declaration(QStringLiteral(".difficultyLowBtn"))
        ->clearStyle(QStringLiteral("iconDown"));
    // Made only after "iconDown" is cleared, so this skin never sees a pressed icon.
    SkinnableButton bare(QStringLiteral("actionIconBtn difficultyLowBtn"));
    skin = buttonSkin(bare);
    press(&bare);
    // The button is never shown, so isVisible() would be false in either case; isHidden() tells
    // whether the icon itself was hidden.
    QVERIFY(skin->iconDisplay()->isHidden());
    release(&bare);
    QVERIFY(!skin->iconDisplay()->isHidden());
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_LOW_DIFFICULTY_240);

    // The difficulty button changes its style name: the new icon shows at once.
    bare.setStyleName(QStringLiteral("actionIconBtn difficultyHighBtn"));
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_HIGH_DIFFICULTY_240);
    bare.setIcon(ImageAssets::ICON_INFO_240); // the styles decide
    QCOMPARE(skin->iconDisplay()->currentImage(), ImageAssets::ICON_HIGH_DIFFICULTY_240);
}

void tst_ButtonSkins::shadowCopiesTheLabelTwoPixelsAbove() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(QStringLiteral("nextBtn"));
    button.resize(150, 75);
    // Qt holds back resize events for a widget that is not visible, so the button is shown before
    // positions are compared.
    button.show();
    button.setLabel(QStringLiteral("Next"));
    ButtonSkin* skin = buttonSkin(button);
    QCOMPARE(skin->labelDisplayShadow()->text(), QStringLiteral("Next"));
    // The first label could have been copied just once; a second text shows that the shadow
    // follows each change.
    button.setLabel(QStringLiteral("Finish"));
    QCOMPARE(skin->labelDisplayShadow()->text(), QStringLiteral("Finish"));
    // A smaller y lies higher up, so the shadow sits two pixels above the label and in the same
    // column.
    QCOMPARE(skin->labelDisplayShadow()->y(), skin->labelDisplay()->y() - 2);
    QCOMPARE(skin->labelDisplayShadow()->x(), skin->labelDisplay()->x());
    // The label moves when the button grows, and the shadow has to move with it to keep the
    // distance of two.
    button.resize(300, 100);
    QCOMPARE(skin->labelDisplayShadow()->y(), skin->labelDisplay()->y() - 2);
    // Neither label may take focus or let its text be selected, since both lie on the button, and
    // the text stays on one line.
    for (QLabel* label : {skin->labelDisplay(), skin->labelDisplayShadow()}) {
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(!label->wordWrap());
    }
}

void tst_ButtonSkins::numberLabelKeepsItsRightEdge() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(QStringLiteral("numberBtn"));
    button.resize(200, 87);
    button.show();
    button.setLabel(QStringLiteral("5"));
    QLabel* label = buttonSkin(button)->labelDisplay();
    // A copy of the rectangle, so it still holds the old place after the text changes.
    const QRect shortText = label->geometry();
    button.setLabel(QStringLiteral("150"));
    const QRect longText = label->geometry();
    // The longer text grows to the left only: the right edge stays while the left one moves
    // outwards.
    QCOMPARE(longText.right(), shortText.right());
    QVERIFY(longText.left() < shortText.left());
    // The label is exactly as wide as its text needs, so the fixed right edge is the edge of the
    // text and not of a wider, partly empty label.
    QCOMPARE(longText.width(), label->sizeHint().width());
}

void tst_ButtonSkins::borderCornersKeepTheirSize() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableButton button(QStringLiteral("actionBtn"));
    // The height equals that of the image, so nothing scales vertically. Across, the outer 16
    // pixels on each side stay as they are and the 55 between them stretch to 268.
    button.resize(300, 87); // stretched across only
    // Both images use the same format, because QImage also compares formats and not just pixels.
    const QImage source =
        BitmapReading::image(ImageAssets::ACTION_BTN_UPSKIN_240).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(source.size(), QSize(87, 87));
    QCOMPARE(buttonSkin(button)->border()->borderMargins(), QMargins(16, 16, 16, 16));

    QImage shown(button.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled first; DrawChildren then paints the
    // skin without the window background behind it.
    shown.fill(Qt::transparent);
    button.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    const int corner = 16;
    // The right strips start at x = 71 in the image and at x = 284 in the button. Each is 16 wide
    // and the full 87 high, so it covers both corners and the edge between them.
    const QRect sourceRight(87 - corner, 0, corner, 87);
    const QRect shownRight(300 - corner, 0, corner, 87);
    QCOMPARE(shown.copy(0, 0, corner, 87), source.copy(0, 0, corner, 87));
    QCOMPARE(shown.copy(shownRight), source.copy(sourceRight));
}

void tst_ButtonSkins::oldPhoneFontSizeReachesButtonsMadeBefore() {
    const ScopedDeviceOverride override(160, QSize(320, 480));
    installSkins(160);
    SkinnableButton before(QStringLiteral("prevBtn"));
    before.setLabel(QStringLiteral("Prev"));
    // Makes sure that 13 is not the size from the start; otherwise the check below would pass
    // without any change of style.
    QVERIFY(buttonSkin(before)->labelDisplay()->font().pixelSize() != 13);
    FixDeviceStyles::setOldSmartphoneStyles();
    SkinnableButton after(QStringLiteral("prevBtn"));
    after.setLabel(QStringLiteral("Prev"));
    // The button made before the call must be restyled as well, label and shadow alike, not just
    // one made afterwards.
    for (SkinnableButton* button : {&before, &after}) {
        QCOMPARE(buttonSkin(*button)->labelDisplay()->font().pixelSize(), 13);
        QCOMPARE(buttonSkin(*button)->labelDisplayShadow()->font().pixelSize(), 13);
    }
}

QTEST_MAIN(tst_ButtonSkins)
#include "tst_ButtonSkins.moc"
