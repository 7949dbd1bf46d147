/*
 * Tests how a button gets its skin from the styles, keeps or replaces it when the style name
 * changes, and passes state and label on to it. RecordingSkin notes the calls its host makes, so a
 * test can compare the whole sequence of states and not just the last one. The skin classes are
 * registered once by name, and the style rules that refer to those names are declared afresh
 * before each test. Mouse and hover input is sent straight to the widgets, which are never shown.
 */
#include "platform/style/StyleManager.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/skins/ButtonSkin.h"
#include "platform/ui/skins/SelectableButtonSkin.h"
#include "platform/ui/skins/SkinFactory.h"

#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace lumeth;

namespace {

// Records what the host asks of it.
class RecordingSkin : public ButtonSkin {
public:
    // Each state applied, in order and with repeats, so a state applied twice would show up as an
    // extra entry.
    QStringList states;
    QStringList created;

protected:
    void createChildren() override {
        // The base class goes first, here and in applyState(), so the skin works as a normal
        // ButtonSkin and the record is written only after the real work.
        ButtonSkin::createChildren();
        created << QStringLiteral("children");
    }
    void applyState(const QString& state) override {
        ButtonSkin::applyState(state);
        states << state;
    }
};

// Has no Q_OBJECT, like RecordingSkin, so both share ButtonSkin's meta object. The tests therefore
// tell them apart with dynamic_cast; qobject_cast could not.
class OtherSkin : public ButtonSkin {};

// Sends the enter or leave event by hand, so the result does not depend on where the real pointer
// is. The positions are only there to fill the event.
void hover(QWidget* widget, bool inside) {
    if (inside) {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
}

} // namespace

class tst_SkinnableComponent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void skinComesFromTheStyles();
    void styleNameNamingAnotherClassReplacesTheSkin();
    void partsAreFoundByName();
    void buttonStates_data();
    void buttonStates();
    void clickNeedsPressAndReleaseInside();
    void selectableButtonToggles();
    void labelReachesTheSkinMadeLater();
};

void tst_SkinnableComponent::initTestCase() {
    SkinFactory::registerSkinClass<RecordingSkin>(QStringLiteral("RecordingSkin"));
    SkinFactory::registerSkinClass<OtherSkin>(QStringLiteral("OtherSkin"));
}

void tst_SkinnableComponent::init() {
    // The style manager is one shared instance, so rules left by an earlier test would otherwise
    // still apply.
    StyleManager::instance().clear();
    StyleManager::instance().declare(QStringLiteral(".recorded"),
                                     {{"skinClass", QStringLiteral("RecordingSkin")}});
    StyleManager::instance().declare(QStringLiteral(".other"), {{"skinClass", QStringLiteral("OtherSkin")}});
    // Names a class that initTestCase() does not register, to reach the fallback to the host's
    // base skin.
    StyleManager::instance().declare(QStringLiteral(".unknown"),
                                     {{"skinClass", QStringLiteral("NoSuchSkin")}});
}

void tst_SkinnableComponent::skinComesFromTheStyles() {
    SkinnableButton recorded(QStringLiteral("recorded"));
    auto* skin = dynamic_cast<RecordingSkin*>(recorded.skin());
    QVERIFY(skin);
    QCOMPARE(skin->hostComponent(), &recorded);
    QCOMPARE(skin->created, QStringList{QStringLiteral("children")});
    QCOMPARE(skin->states, QStringList{QStringLiteral("up")}); // the first state, once

    // An unknown or missing class falls back to the host's own base skin.
    SkinnableButton unknown(QStringLiteral("unknown"));
    QCOMPARE(unknown.skin()->metaObject(), &ButtonSkin::staticMetaObject);
    SelectableButton box;
    QVERIFY(qobject_cast<SelectableButtonSkin*>(box.skin()));
}

void tst_SkinnableComponent::styleNameNamingAnotherClassReplacesTheSkin() {
    SkinnableButton button(QStringLiteral("recorded"));
    Skin* first = button.skin();
    button.setStyleName(QStringLiteral("recorded extra"));
    // The style name still contains "recorded", which leads to the same skin class, so the very
    // same skin object must stay. Only a change of class replaces it, as the next step shows.
    QCOMPARE(button.skin(), first);
    button.setStyleName(QStringLiteral("other"));
    QVERIFY(dynamic_cast<OtherSkin*>(button.skin()));

    // A skin set directly stays whatever the styles say.
    auto* mine = new RecordingSkin;
    button.setSkin(mine);
    button.setStyleName(QStringLiteral("unknown"));
    QCOMPARE(button.skin(), mine);
}

void tst_SkinnableComponent::partsAreFoundByName() {
    SkinnableButton button(QStringLiteral("recorded"));
    auto* skin = qobject_cast<ButtonSkin*>(button.skin());
    QCOMPARE(button.skinPart(QStringLiteral("labelDisplay")), skin->labelDisplay());
    QCOMPARE(button.skinPart(QStringLiteral("labelDisplayShadow")), skin->labelDisplayShadow());
    QCOMPARE(button.skinPart(QStringLiteral("border")), skin->border());
    QCOMPARE(button.skinPart(QStringLiteral("iconDisplay")), skin->iconDisplay());
    QCOMPARE(button.skinPart(QStringLiteral("none")), nullptr);
}

void tst_SkinnableComponent::buttonStates_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("states");

    // Each expected list begins with "up", the state the new skin is given before the first step.
    QTest::newRow("hover and leave") << QStringList{"enter", "leave"} << QStringList{"up", "over", "up"};
    QTest::newRow("press over") << QStringList{"enter", "press", "release"}
                                << QStringList{"up", "over", "down", "over"};
    // The button stays pressed throughout: dragging out shows "up", and coming back shows "down"
    // again without a new press.
    QTest::newRow("drag out while pressed")
        << QStringList{"press", "moveOut", "moveIn"} << QStringList{"up", "down", "up", "down"};
    // Disabling ends the press, so enabling leads to "up" and not back to "down".
    QTest::newRow("disable while pressed")
        << QStringList{"press", "disable", "enable"} << QStringList{"up", "down", "disabled", "up"};
}

void tst_SkinnableComponent::buttonStates() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, states);

    SkinnableButton button(QStringLiteral("recorded"));
    // With a size of 100 x 50 the point (10, 10) lies inside and (300, 10) outside.
    button.resize(100, 50);
    // Fetched before the steps, and the record is read through this pointer at the end, so the
    // skin must not be replaced in between.
    auto* skin = dynamic_cast<RecordingSkin*>(button.skin());
    for (const QString& step : steps) {
        if (step == u"enter")
            hover(&button, true);
        else if (step == u"leave")
            hover(&button, false);
        else if (step == u"press")
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        else if (step == u"release")
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        else if (step == u"moveOut")
            QTest::mouseMove(&button, QPoint(300, 10));
        else if (step == u"moveIn")
            QTest::mouseMove(&button, QPoint(10, 10));
        else if (step == u"disable")
            button.setEnabled(false);
        else if (step == u"enable")
            button.setEnabled(true);
    }
    QCOMPARE(skin->states, states);
}

void tst_SkinnableComponent::clickNeedsPressAndReleaseInside() {
    SkinnableButton button;
    button.resize(100, 50);
    QSignalSpy clicked(&button, &SkinnableButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // Released at x = 300, beyond the width of 100, so the count stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 10));
    QCOMPARE(clicked.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
}

void tst_SkinnableComponent::selectableButtonToggles() {
    SelectableButton box;
    box.resize(100, 50);
    QSignalSpy change(&box, &SelectableButton::change);
    QSignalSpy skinState(&box, &SkinnableComponent::skinStateChanged);
    QVERIFY(box.skin());
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
    // The selection changes on release, not on press: the state is still plain "down" here and
    // gains "AndSelected" only afterwards.
    QCOMPARE(box.currentSkinState(), QStringLiteral("down"));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(box.isSelected());
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.currentSkinState(), QStringLiteral("upAndSelected"));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(box.currentSkinState(), QStringLiteral("downAndSelected"));
    // Disabled in the middle of a press. The box stays selected, so the state keeps its suffix.
    box.setEnabled(false);
    QCOMPARE(box.currentSkinState(), QStringLiteral("disabledAndSelected"));

    // Setting the selection from code is no change of the student's.
    box.setSelected(false);
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.currentSkinState(), QStringLiteral("disabled"));
}

void tst_SkinnableComponent::labelReachesTheSkinMadeLater() {
    SkinnableButton button(QStringLiteral("recorded"));
    button.setLabel(QStringLiteral("Go")); // makes the skin
    // Replaces the skin that got the label. The new one must be given the text by the button, as
    // nobody calls setLabel() again.
    button.setStyleName(QStringLiteral("other"));
    auto* skin = qobject_cast<ButtonSkin*>(button.skin());
    QVERIFY(dynamic_cast<OtherSkin*>(skin));
    QCOMPARE(skin->labelDisplay()->text(), QStringLiteral("Go"));
}

QTEST_MAIN(tst_SkinnableComponent)
#include "tst_SkinnableComponent.moc"
