/*
 * Checks how a callout opens beside its owner, reports its result on closing and passes states to
 * its skin. A skin that logs states and ends transitions on demand replaces a real one, so a test
 * can stop between close() and the end of the closing transition. Stage builds the window, owner
 * and callout for a test and logs the events the callout sends. Skin and callout meet through a
 * registered class name and a style, which have to exist before the first Stage is built.
 */
#include "platform/style/StyleManager.h"
#include "platform/ui/popups/Callout.h"
#include "platform/ui/skins/SkinFactory.h"

#include <QPushButton>
#include <QTest>

using lumeth::Callout;
using lumeth::CalloutEvent;
using lumeth::CalloutMeasurement;
using lumeth::CalloutSkinBase;
using lumeth::Event;
using lumeth::SkinFactory;

namespace {

// A skin that records the states it is given and completes each one when told to.
class RecordingSkin : public CalloutSkinBase {
public:
    explicit RecordingSkin(Callout* host)
        : CalloutSkinBase(host) {
        auto* group = new QWidget(this);
        group->setObjectName(QString::fromLatin1(CONTENT_GROUP));
    }
    // The size is the same for any arrow direction, so the tests can work out the callout's place
    // by hand.
    CalloutMeasurement measure(lumeth::CalloutArrowDirection) const override {
        return {QSize(100, 50), QSize(100, 50)};
    }
    void invalidateProperties() override {}
    // Plays the end of a transition. The tests also call it when no close is waiting, and then no
    // further close event may follow.
    void complete() { emit stateChangeComplete(); }

    QStringList states;
    bool completesAtOnce = true;

protected:
    // The state is logged before completion is signalled, so the list is up to date for whatever
    // reacts to the signal. With completesAtOnce the signal goes out inside this call, and a
    // close() is therefore reported before it returns.
    void applyState(const QString& state) override {
        states.append(state);
        if (completesAtOnce)
            complete();
    }
};

struct Stage {
    Stage() {
        root.resize(480, 800);
        owner = new QWidget(&root);
        owner->setGeometry(100, 100, 80, 40);
        // The style name "recorded" matches the ".recorded" rule that initTestCase() declares, and
        // that rule selects RecordingSkin.
        callout = new Callout(nullptr, QStringLiteral("recorded"));
        // The cast is unchecked: it holds only because initTestCase() has already registered the
        // skin class and its style.
        skin = static_cast<RecordingSkin*>(callout->skin());
        // One listener serves both event types. A CalloutEvent is stored in closes with its commit
        // flag and data; an event of another class counts as an arrival on the stage.
        for (const char* type : {Event::ADDED_TO_STAGE, CalloutEvent::CLOSE}) {
            callout->addEventListener(QString::fromLatin1(type), nullptr, QStringLiteral("log"),
                                      [this](Event& e) {
                                          if (auto* close = dynamic_cast<CalloutEvent*>(&e))
                                              closes.append({close->commit(), close->data()});
                                          else
                                              added += 1;
                                      });
        }
    }
    // Runs before the members are destroyed, so the callout detaches from root while root still
    // exists and root does not delete it a second time. A callout that was never opened has no
    // parent to free it.
    ~Stage() { delete callout; }

    QWidget root;
    QWidget* owner;
    Callout* callout;
    RecordingSkin* skin;
    int added = 0;
    QList<QPair<bool, QVariant>> closes;
};

} // namespace

class tst_Callout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void opensBesideItsOwnerOnItsWindow();
    void closeCarriesItsResult_data();
    void closeCarriesItsResult();
    void closesOnlyWhenTheClosingStateCompletes();
    void closesAtOnceWhenItsOwnerHasLeft_data();
    void closesAtOnceWhenItsOwnerHasLeft();
    void tapDuringTheClosingTransitionGoesUnderIt();
    void statesFollowOpenAndEnabled();
    void unknownSkinClassGivesABareFrame();
};

// Qt Test calls this once, before the first test function.
void tst_Callout::initTestCase() {
    SkinFactory::registerCalloutSkinClass(QStringLiteral("RecordingSkin"),
                                          [](Callout* host) { return new RecordingSkin(host); });
    lumeth::StyleManager::instance().declare(QStringLiteral(".recorded"),
                                             {{"skinClass", QStringLiteral("RecordingSkin")}});
}

void tst_Callout::opensBesideItsOwnerOnItsWindow() {
    Stage stage;
    stage.callout->open(stage.owner);
    QVERIFY(stage.callout->isOpen());
    QCOMPARE(stage.callout->owner(), stage.owner);
    QCOMPARE(stage.callout->parentWidget(), &stage.root);
    // root is never shown, so isVisible() would be false throughout. isVisibleTo() asks whether
    // the callout would appear if root were shown.
    QVERIFY(stage.callout->isVisibleTo(&stage.root));
    QCOMPARE(stage.added, 1);
    // Room below the owner: below it, centred on it, pointing up.
    QCOMPARE(stage.callout->arrowDirection(), Callout::ArrowDirection::Up);
    // The owner spans x 100 to 180, so its centre is 140 and a callout 100 wide starts at 140 - 50
    // = 90. Its top is the owner's lower edge, 100 + 40 = 140.
    QCOMPARE(stage.callout->geometry(), QRect(90, 140, 100, 50));

    // Opening an open callout for the same owner changes nothing: no second arrival and no
    // repeated state.
    stage.callout->open(stage.owner);
    QCOMPARE(stage.added, 1);
    QCOMPARE(stage.skin->states, QStringList{"normal"});
}

void tst_Callout::closeCarriesItsResult_data() {
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QVariant>("data");

    QTest::newRow("committed entry") << true << QVariant(QStringLiteral("menu.logout"));
    QTest::newRow("committed, no entry") << true << QVariant();
    // The data comes through even when the close is not a commit.
    QTest::newRow("not committed") << false << QVariant(25);
}

void tst_Callout::closeCarriesItsResult() {
    QFETCH(bool, commit);
    QFETCH(QVariant, data);

    Stage stage;
    stage.callout->open(stage.owner);
    stage.callout->close(commit, data);
    QVERIFY(!stage.callout->isOpen());
    QVERIFY(!stage.callout->isVisibleTo(&stage.root));
    QCOMPARE(stage.closes.size(), 1);
    QCOMPARE(stage.closes.first().first, commit);
    QCOMPARE(stage.closes.first().second, data);

    // Closing a closed callout sends no event, so the first result stands.
    stage.callout->close(true, QStringLiteral("again"));
    QCOMPARE(stage.closes.size(), 1);
}

void tst_Callout::closesOnlyWhenTheClosingStateCompletes() {
    Stage stage;
    stage.skin->completesAtOnce = false;
    stage.callout->open(stage.owner);
    // Ends the opening transition, so that the next completion belongs to the closing state.
    stage.skin->complete();
    stage.callout->close(true, 1);
    // isOpen() turns false at once, while the widget stays visible and the event waits for the
    // transition.
    QVERIFY(!stage.callout->isOpen());
    QVERIFY(stage.callout->isVisibleTo(&stage.root));
    QVERIFY(stage.closes.isEmpty());

    stage.skin->complete();
    QVERIFY(!stage.callout->isVisibleTo(&stage.root));
    QCOMPARE(stage.closes.size(), 1);

    // Reopened before the closing transition ends: the close is reported first, once.
    stage.callout->open(stage.owner);
    stage.callout->close(true, 2);
    stage.callout->open(stage.owner);
    QCOMPARE(stage.closes.size(), 2);
    QCOMPARE(stage.closes.last().second, QVariant(2));
    // This completion belongs to the reopened state. It must neither hide the callout nor report
    // the close with data 2 again.
    stage.skin->complete();
    QCOMPARE(stage.closes.size(), 2);
    QVERIFY(stage.callout->isOpen());
    QVERIFY(stage.callout->isVisibleTo(&stage.root));
}

void tst_Callout::closesAtOnceWhenItsOwnerHasLeft_data() {
    QTest::addColumn<QString>("owner"); // what became of the owner while the callout was open
    QTest::addColumn<bool>("atOnce");

    QTest::newRow("still on show: after the transition") << "shown" << false;
    QTest::newRow("hidden") << "hidden" << true;
    QTest::newRow("its parent taken off the window") << "parent taken off" << true;
}

void tst_Callout::closesAtOnceWhenItsOwnerHasLeft() {
    QFETCH(QString, owner);
    QFETCH(bool, atOnce);

    Stage stage;
    stage.skin->completesAtOnce = false;
    // A parent between owner and root lets the owner leave the window without being reparented
    // itself.
    auto* screen = new QWidget(&stage.root);
    stage.owner->setParent(screen);
    // Changing the parent can hide a widget. The "shown" row needs an owner that is not hidden
    // when the callout opens.
    stage.owner->show();
    stage.callout->open(stage.owner);
    stage.skin->complete();
    if (owner == QLatin1String("hidden"))
        stage.owner->hide();
    else if (owner == QLatin1String("parent taken off"))
        screen->setParent(nullptr);

    stage.callout->close(true, 7);
    QCOMPARE(stage.closes.size(), atOnce ? 1 : 0);
    QCOMPARE(stage.callout->isVisibleTo(&stage.root), !atOnce);
    // For the "shown" row this brings the one close event; for the others, already reported, it
    // must add none.
    stage.skin->complete();
    QCOMPARE(stage.closes.size(), 1);
    QCOMPARE(stage.closes.first().second, QVariant(7));
    // Once off the window, screen has no parent to delete it, and the owner goes with it.
    if (screen->parentWidget() != &stage.root)
        delete screen;
}

// A button under the fading callout takes the tap, and hears of it only after the close event, so
// that what the close reports (a choice) is in place before the button acts.
void tst_Callout::tapDuringTheClosingTransitionGoesUnderIt() {
    Stage stage;
    stage.skin->completesAtOnce = false;
    auto* under = new QPushButton(&stage.root);
    // The same rectangle as the callout will take. The button joins root first, so the callout
    // lies above it.
    under->setGeometry(90, 140, 100, 50);
    stage.callout->open(stage.owner);
    stage.skin->complete();
    QCOMPARE(stage.callout->geometry(), under->geometry());
    // (140, 165) is the middle of that rectangle: 90 + 50 and 140 + 25.
    QCOMPARE(stage.root.childAt(QPoint(140, 165)), stage.callout->contentGroup());

    stage.callout->close(true, 10);
    QVERIFY(stage.callout->isVisibleTo(&stage.root));
    QCOMPARE(stage.root.childAt(QPoint(140, 165)), under);
    // -1 would mean the button was never pressed and 0 that it was pressed before the close event;
    // 1 is the required order.
    int closesAtPress = -1;
    QObject::connect(under, &QPushButton::pressed, under, [&] { closesAtPress = int(stage.closes.size()); });
    QTest::mouseClick(under, Qt::LeftButton);
    QCOMPARE(closesAtPress, 1);
    QCOMPARE(stage.closes.size(), 1);
    QCOMPARE(stage.closes.first().second, QVariant(10));
    QVERIFY(!stage.callout->isVisibleTo(&stage.root));
    // The press has already ended the close, so a late completion reports nothing more.
    stage.skin->complete();
    QCOMPARE(stage.closes.size(), 1);

    // Open again, it takes its own taps.
    stage.callout->open(stage.owner);
    QCOMPARE(stage.root.childAt(QPoint(140, 165)), stage.callout->contentGroup());
}

// Enabling or disabling reaches the skin only while the callout is open. The first
// setEnabled(false) adds no state by itself, and open() then gives "disabled". Disabling after
// close() is likewise silent until the next open(), and closing while disabled gives
// "disabledAndClosed".
void tst_Callout::statesFollowOpenAndEnabled() {
    Stage stage;
    stage.callout->setEnabled(false);
    stage.callout->open(stage.owner);
    stage.callout->setEnabled(true);
    stage.callout->close();
    stage.callout->setEnabled(false);
    stage.callout->open(stage.owner);
    stage.callout->close();
    QCOMPARE(stage.skin->states,
             (QStringList{"disabled", "normal", "closed", "disabled", "disabledAndClosed"}));
}

void tst_Callout::unknownSkinClassGivesABareFrame() {
    // No style is declared under this name. The callout must still have a skin and a content group
    // to hold its content, but no arrow.
    Callout callout(nullptr, QStringLiteral("noSuchLook"));
    QVERIFY(callout.skin());
    QVERIFY(callout.contentGroup());
    QVERIFY(!callout.arrow());
}

QTEST_MAIN(tst_Callout)
#include "tst_Callout.moc"
