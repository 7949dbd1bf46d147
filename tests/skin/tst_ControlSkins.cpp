/*
 * Checks the skins of the check box, text input, menu button and list: which parts they show in
 * each state, how large they are for a device and which styles they read. Each test overrides the
 * device, installs the skins for that density class and then makes the control, whose skin is cast
 * to the class expected. States are reached through simulated input or setters, and a state can
 * depend on the one before it, so the order of the steps matters.
 */
#include "DeviceLook.h"
#include "Input.h"

#include "platform/style/StyleDeclaration.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/lists/SkinnableList.h"
#include "skin/ImageAssets.h"
#include "skin/skinclasses/controls/CheckBoxSlimSkin.h"
#include "skin/skinclasses/controls/MenuButtonSkin.h"
#include "skin/skinclasses/controls/NoAlphaListSkin.h"
#include "skin/skinclasses/controls/TextInputCommonSkin.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// Three different values, so a label colour read back from the skin points to exactly one style
// property.
const quint32 kColor = 0x101010;
const quint32 kDown = 0x202020;
const quint32 kSelected = 0x303030;

// A check box whose three label colours tell which one is shown.
void declareCheckBox() {
    // Has to run before the check box is made, since its skin reads the colours only once.
    StyleManager::instance().declare(
        QStringLiteral(".checkBox"),
        {{"color", QColor(kColor)}, {"downColor", QColor(kDown)}, {"selectedColor", QColor(kSelected)}});
}

} // namespace

class tst_ControlSkins : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void checkBoxStates_data();
    void checkBoxStates();
    void checkBoxColoursAreReadOnce();
    void checkBoxSizeByDensityClass_data();
    void checkBoxSizeByDensityClass();
    void checkBoxLabelWraps();
    void textInputSizeByDensityClass_data();
    void textInputSizeByDensityClass();
    void textStaysAboveTheBorder();
    void menuButtonStates();
    void menuButtonMinimumAt480();
    void noAlphaListKeepsFullOpacity();
};

void tst_ControlSkins::cleanup() {
    DeviceInfo::clearOverrides();
}

void tst_ControlSkins::checkBoxStates_data() {
    // The steps run from left to right on a new, unselected check box, and the other columns
    // describe what it shows after the last one.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("pressedBox");
    QTest::addColumn<QString>("tick"); // "", "up" or "down"
    QTest::addColumn<quint32>("labelColor");

    QTest::newRow("up") << QStringList{} << "up" << false << "" << kColor;
    QTest::newRow("pressed") << QStringList{"press"} << "down" << true << "" << kDown;
    QTest::newRow("selected") << QStringList{"select"} << "upAndSelected" << false << "up" << kSelected;
    // Pressed wins over selected: the label takes the pressed colour, and both the box and the
    // tick show their down images.
    QTest::newRow("pressed while selected shows the pressed colour")
        << QStringList{"select", "press"} << "downAndSelected" << true << "down" << kDown;
    // The release completes a click, which turns the selection off again: "downAndSelected"
    // becomes "up", the tick goes and the base colour returns.
    QTest::newRow("back from pressed to selected") << QStringList{"select", "press", "release"} << "up"
                                                   << false << "" << kColor; // the click deselected it
    QTest::newRow("released selected shows the selected colour")
        << QStringList{"press", "release"} << "upAndSelected" << false << "up" << kSelected;
    // The click selects the box and sets the selected colour; the hover state sets no colour, so
    // that one stays.
    QTest::newRow("hover keeps the last colour")
        << QStringList{"press", "release", "hover"} << "overAndSelected" << false << "up" << kSelected;
    // The label still has the colour of the press, because the disabled state sets none, while box
    // and tick do go back to their up images.
    QTest::newRow("disabled keeps the last colour")
        << QStringList{"select", "press", "disable"} << "disabledAndSelected" << false << "up" << kDown;
    QTest::newRow("disabled from up") << QStringList{"disable"} << "disabled" << false << "" << kColor;
}

void tst_ControlSkins::checkBoxStates() {
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    QFETCH(bool, pressedBox);
    QFETCH(QString, tick);
    QFETCH(quint32, labelColor);

    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    declareCheckBox();
    SelectableButton box(QStringLiteral("checkBox"));
    box.setLabel(QStringLiteral("Remember me"));
    box.resize(box.sizeHint());
    for (const QString& step : steps) {
        if (step == u"press")
            press(&box);
        else if (step == u"release")
            release(&box);
        else if (step == u"select")
            box.setSelected(true);
        else if (step == u"hover")
            hover(&box);
        else if (step == u"disable")
            box.setEnabled(false);
    }
    auto* skin = qobject_cast<CheckBoxSlimSkin*>(box.skin());
    QVERIFY(skin);
    QCOMPARE(box.currentSkinState(), state);
    QCOMPARE(skin->box()->currentImage(),
             pressedBox ? ImageAssets::CHECKBOX_DOWNSKIN_240 : ImageAssets::CHECKBOX_UPSKIN_240);
    // The tick belongs to the selection alone: it is hidden when the box is not selected, pressed
    // or not.
    QCOMPARE(skin->symbol()->isHidden(), tick.isEmpty());
    if (!tick.isEmpty()) {
        QCOMPARE(skin->symbol()->currentImage(), tick == u"down" ? ImageAssets::CHECKBOXSYMBOL_DOWNSKIN_240
                                                                 : ImageAssets::CHECKBOXSYMBOL_UPSKIN_240);
        // The tick image lies exactly over the box, so the two must share one rectangle.
        QCOMPARE(skin->symbol()->geometry(), skin->box()->geometry());
    }
    QCOMPARE(skin->labelColor(), labelColor);
}

void tst_ControlSkins::checkBoxColoursAreReadOnce() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    declareCheckBox();
    // Removed before the check box exists, so its skin finds no pressed colour when it reads the
    // styles.
    StyleManager::instance()
        .declaration(QStringLiteral(".checkBox"))
        ->clearStyle(QStringLiteral("downColor"));
    SelectableButton box(QStringLiteral("checkBox"));
    box.setLabel(QStringLiteral("Remember me"));
    auto* skin = qobject_cast<CheckBoxSlimSkin*>(box.skin());
    // Changed after the skin was made, so it comes too late: the click below selects the box and
    // still shows the old 0x303030.
    StyleManager::instance()
        .declaration(QStringLiteral(".checkBox"))
        ->setStyle(QStringLiteral("selectedColor"), QColor(0xABCDEF));
    press(&box);
    QCOMPARE(skin->labelColor(), 0x000000u); // no "downColor": black
    release(&box);
    QCOMPARE(skin->labelColor(), kSelected);
}

void tst_ControlSkins::checkBoxSizeByDensityClass_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("appSize");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("boxImage");

    QTest::newRow("160") << 160 << QSize(480, 800) << 33 << ImageAssets::CHECKBOX_UPSKIN_160;
    QTest::newRow("160 old phone has no variant")
        << 160 << QSize(320, 480) << 33 << ImageAssets::CHECKBOX_UPSKIN_160;
    QTest::newRow("240") << 240 << QSize(480, 800) << 44 << ImageAssets::CHECKBOX_UPSKIN_240;
    // Classes 320 and 480 reuse the 240 image but enlarge it, from 44 to 66 and 88 pixels.
    QTest::newRow("320") << 320 << QSize(720, 1280) << 66 << ImageAssets::CHECKBOX_UPSKIN_240;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 88 << ImageAssets::CHECKBOX_UPSKIN_240;
    QTest::newRow("other class as 240") << 640 << QSize(1080, 1920) << 44 << ImageAssets::CHECKBOX_UPSKIN_240;
}

void tst_ControlSkins::checkBoxSizeByDensityClass() {
    QFETCH(int, densityClass);
    QFETCH(QSize, appSize);
    QFETCH(int, side);
    QFETCH(QString, boxImage);

    const ScopedDeviceOverride override(densityClass, appSize);
    installSkins(densityClass);
    SelectableButton box(QStringLiteral("checkBox"));
    auto* skin = qobject_cast<CheckBoxSlimSkin*>(box.skin());
    QVERIFY(skin);
    // Without a label the control is just the box, so minimum and preferred size are both its
    // side.
    QCOMPARE(box.minimumSizeHint(), QSize(side, side));
    QCOMPARE(box.sizeHint(), QSize(side, side)); // no label
    QCOMPARE(skin->box()->currentImage(), boxImage);
    QCOMPARE(skin->layoutGap(), 8);
    QCOMPARE(skin->layoutPaddingLeft(), 0);
    QCOMPARE(skin->layoutPaddingTop(), 0);
    QCOMPARE(skin->layoutBorderSize(), 0);

    box.setLabel(QStringLiteral("Remember me"));
    box.resize(box.sizeHint());
    box.show();
    // With no left padding the label starts after the box and the gap, for example at 33 + 8 = 41
    // for class 160.
    QCOMPARE(skin->labelDisplay()->x(), side + 8);
    QCOMPARE(skin->focusRing()->geometry(), skin->box()->geometry()); // the ring leaves the label out
}

void tst_ControlSkins::checkBoxLabelWraps() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SelectableButton box(QStringLiteral("checkBox"));
    box.setLabel(QStringLiteral("Remember my user name and password on this device"));
    QLabel* label = qobject_cast<CheckBoxSlimSkin*>(box.skin())->labelDisplay();
    // The preferred height counts the label as one line, so a greater height at width 200 must
    // come from wrapping.
    const int oneLine = box.sizeHint().height();
    QVERIFY(box.hasHeightForWidth());
    const int narrow = box.heightForWidth(200);
    QVERIFY2(narrow > oneLine, qPrintable(QStringLiteral("%1 <= %2").arg(narrow).arg(oneLine)));
    box.resize(200, narrow);
    box.show();
    // Box and gap take 52 of the 200 pixels, which leaves the text at most 148.
    QCOMPARE(label->x(), 44 + 8);
    QVERIFY(label->geometry().right() < 200);
    // More than twice the font height means that the text really wrapped, to more than two lines.
    QVERIFY(label->height() > label->fontMetrics().height() * 2);
}

void tst_ControlSkins::textInputSizeByDensityClass_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("appSize");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("border");

    // The side changes with both class and screen: 64, or 50 on the small screen of the same
    // class, then 85 for 240 and 320 and twice that, 170, for 480.
    QTest::newRow("160") << 160 << QSize(480, 800) << 64 << ImageAssets::TEXTINPUT_UPSKIN_160;
    QTest::newRow("160 old phone") << 160 << QSize(320, 480) << 50 << ImageAssets::TEXTINPUT_UPSKIN_160;
    QTest::newRow("240") << 240 << QSize(480, 800) << 85 << ImageAssets::TEXTINPUT_UPSKIN_240;
    QTest::newRow("320") << 320 << QSize(720, 1280) << 85 << ImageAssets::TEXTINPUT_UPSKIN_240;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 170 << ImageAssets::TEXTINPUT_UPSKIN_240;
    QTest::newRow("other class as 240") << 120 << QSize(480, 800) << 85 << ImageAssets::TEXTINPUT_UPSKIN_240;
}

void tst_ControlSkins::textInputSizeByDensityClass() {
    QFETCH(int, densityClass);
    QFETCH(QSize, appSize);
    QFETCH(int, side);
    QFETCH(QString, border);

    const ScopedDeviceOverride override(densityClass, appSize);
    installSkins(densityClass);
    SkinnableTextInput input(QStringLiteral("textInput"));
    auto* skin = qobject_cast<TextInputCommonSkin*>(input.skin());
    QVERIFY(skin);
    QCOMPARE(input.sizeHint(), QSize(side, side));
    QCOMPARE(skin->border()->currentImage(), border);
    input.setEnabled(false);
    QCOMPARE(skin->border()->currentImage(), border); // one image for every state
}

void tst_ControlSkins::textStaysAboveTheBorder() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableTextInput input(QStringLiteral("textInput"));
    input.resize(300, 85);
    input.show();
    input.setText(QStringLiteral("student"));
    TextInputSkin* skin = qobject_cast<TextInputSkin*>(input.skin());
    QCOMPARE(input.textDisplay()->text(), QStringLiteral("student"));
    // Qt paints sibling widgets in the order of the child list, so the last child is the one on
    // top.
    QCOMPARE(skin->children().last(), input.textDisplay());

    // Puts border and prompt above the text on purpose. The next resize, to a width that really
    // differs, has to bring the text back to the top.
    skin->border()->raise();
    skin->promptDisplay()->raise();
    input.resize(320, 85);
    QCOMPARE(skin->children().last(), input.textDisplay());

    // Typed text is visible over the border: the field's pixels differ from the bare border's.
    QImage shown(input.size(), QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    input.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    input.setText(QString());
    QImage empty(input.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    input.render(&empty, QPoint(), QRegion(), QWidget::DrawChildren);
    // Both pictures have the same size and differ only in the text, so equal pixels would mean
    // that the border covers it.
    QVERIFY(shown != empty);
}

void tst_ControlSkins::menuButtonStates() {
    const ScopedDeviceOverride override(320, QSize(720, 1280));
    installSkins(320);
    SkinnableButton button(QStringLiteral("optionsBtn"));
    auto* skin = qobject_cast<MenuButtonSkin*>(button.skin());
    QVERIFY(skin);
    // This skin has no label at all, so labelDisplay() is null and must not be used without a
    // check.
    QVERIFY(!skin->labelDisplay());
    QCOMPARE(skin->border()->currentImage(), ImageAssets::OPTIONS_BTN_UPSKIN_320);
    press(&button);
    QCOMPARE(skin->border()->currentImage(), ImageAssets::OPTIONS_BTN_DOWNSKIN_320);
    release(&button);
    // Hovering changes the state to "over" but not the picture, which stays the up image.
    hover(&button);
    QCOMPARE(button.currentSkinState(), QStringLiteral("over"));
    QCOMPARE(skin->border()->currentImage(), ImageAssets::OPTIONS_BTN_UPSKIN_320);
    button.setEnabled(false);
    QCOMPARE(skin->opacity(), 0.5);
    QCOMPARE(skin->border()->currentImage(), ImageAssets::OPTIONS_BTN_UPSKIN_320);
    // The pointer never left, so enabling leads back to "over" and not to "up".
    button.setEnabled(true);
    QCOMPARE(button.currentSkinState(), QStringLiteral("over"));
    QCOMPARE(skin->opacity(), 0.5); // "over" sets nothing of its own
    // Leaving the button brings it to "up", the state that sets full opacity again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(skin->opacity(), 1.0);
}

void tst_ControlSkins::menuButtonMinimumAt480() {
    const ScopedDeviceOverride override(480, QSize(1080, 1920));
    installSkins(480);
    SkinnableButton button(QStringLiteral("optionsBtn"));
    // The minimum is far below the action buttons' sizes, and unlike them the menu button has an
    // image of its own for class 480.
    QCOMPARE(button.minimumSizeHint(), QSize(21, 21));
    QCOMPARE(qobject_cast<ButtonSkin*>(button.skin())->border()->currentImage(),
             ImageAssets::OPTIONS_BTN_UPSKIN_480);
}

void tst_ControlSkins::noAlphaListKeepsFullOpacity() {
    const ScopedDeviceOverride override(240, QSize(480, 800));
    installSkins(240);
    SkinnableList list(QStringLiteral("noAlphaList"));
    QVERIFY(qobject_cast<NoAlphaListSkin*>(list.skin()));
    list.setEnabled(false);
    // The state does change to "disabled"; it is only the dimming that this skin leaves out.
    QCOMPARE(list.currentSkinState(), QStringLiteral("disabled"));
    QCOMPARE(list.skin()->opacity(), 1.0);

    // A list without a style name gets the default skin, which dims to 0.5 and so shows that the
    // full opacity above comes from the special skin.
    SkinnableList plain;
    plain.setEnabled(false);
    QCOMPARE(plain.skin()->opacity(), 0.5);
}

QTEST_MAIN(tst_ControlSkins)
#include "tst_ControlSkins.moc"
