/*
 * Tests a Stage made on a root widget: which components arrive on it and leave it, and in what
 * order keys, taps, renders and activation changes reach its listeners. The helper widgets write
 * what happens to them into a string list, and most tests compare that list with the expected
 * sequence, so a missing, doubled or misplaced event shows up alike. Window bundles a root, its
 * stage and such a log. Some events come within the call that causes them and others only once the
 * event loop runs; the tests check the log before the loop, or wait for it with the QTRY macros,
 * accordingly.
 */
#include "platform/ui/Stage.h"
#include "platform/ui/UIComponent.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace lumeth;

namespace {

const QString kAdded = QString::fromLatin1(Event::ADDED_TO_STAGE);
const QString kRemoved = QString::fromLatin1(UIComponent::REMOVED_FROM_STAGE);
const QString kRender = QString::fromLatin1(Event::RENDER);
const QString kKeyDown = QString::fromLatin1(KeyboardEvent::KEY_DOWN);
const QString kClick = QString::fromLatin1(TapEvent::CLICK);

// A component that writes "+name" when it arrives on the stage and "-name" when it leaves. Those
// made with names of children make them in their constructor, the way screens make their parts.
class Part : public UIComponent {
public:
    // With a parent already on the stage, the base constructor puts the part into the tree before
    // the listeners below are added. That is why the MadeWithAParent case expects nothing in the
    // log until the loop has run. The children are made last, with this part as their parent and
    // owner.
    Part(QString name, QStringList* log, QWidget* parent = nullptr, const QStringList& children = {})
        : UIComponent(parent)
        , m_log(log) {
        setObjectName(name);
        // The name is logged before onAdded runs, so the log keeps the order of arrivals whatever
        // onAdded does. onAdded has to stay the last step: it may delete this part, and nothing
        // after it could use the members.
        addEventListener(kAdded, nullptr, QStringLiteral("log"), [this, log](Event&) {
            log->append(QLatin1Char('+') + objectName());
            if (onAdded)
                onAdded();
        });
        addEventListener(kRemoved, nullptr, QStringLiteral("log"),
                         [this, log](Event&) { log->append(QLatin1Char('-') + objectName()); });
        for (const QString& child : children)
            new Part(child, log, this);
    }

    // Run at each arrival, after it is logged. Empty unless a test sets it.
    std::function<void()> onAdded;
    // Parts it makes when it makes its children, and puts in place whole.
    QStringList madeAtCreation;

protected:
    void createChildren() override {
        // Each part is made without a parent and then placed, so it enters the tree complete with
        // its listeners, unlike the children made in the constructor.
        for (const QString& name : madeAtCreation) {
            auto* part = new Part(name, m_log);
            part->setParent(this);
        }
    }

private:
    QStringList* m_log;
};

// A widget that logs the keys, presses and releases it gets, and takes them or lets them go up.
class Logger : public QWidget {
public:
    Logger(QString name, QStringList* log, QWidget* parent, bool accepts = false)
        : QWidget(parent)
        , m_log(log)
        , m_accepts(accepts) {
        setObjectName(name);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { handle(event, QStringLiteral("key")); }
    void mousePressEvent(QMouseEvent* event) override { handle(event, QStringLiteral("press")); }
    void mouseReleaseEvent(QMouseEvent* event) override { handle(event, QStringLiteral("release")); }

private:
    void handle(QEvent* event, const QString& what) {
        m_log->append(what + QLatin1Char(' ') + objectName());
        // An event that is not accepted is passed on by Qt to the parent widget. With nested
        // Loggers the log thus shows how far a key or press went up.
        event->setAccepted(m_accepts);
    }

    QStringList* m_log;
    bool m_accepts;
};

// The window and its stage.
struct Window {
    // Tests that look only at the widget tree, or send keys straight to a widget, pass false and
    // skip the wait for the window. Those that need paints, focus or input through the native
    // window show it.
    explicit Window(bool show = true) {
        root.resize(200, 300);
        stage = new Stage(&root);
        if (show) {
            root.show();
            QVERIFY(QTest::qWaitForWindowExposed(&root));
        }
    }

    // Adds name to the log each time an event of this type comes. For a tap its target and
    // position are kept too, at the same index in both lists; for other events the cast gives null
    // and only the name is written. The listener refers to this Window, which must stay where it
    // is.
    void listen(const QString& type, const QString& name) {
        stage->addEventListener(type, nullptr, name, [this, name](Event& event) {
            log << name;
            if (auto* tap = dynamic_cast<TapEvent*>(&event)) {
                taps.append(tap->targetWidget());
                tapPositions.append(tap->stagePosition());
            }
        });
    }

    QWidget root;
    Stage* stage;
    QStringList log;
    QList<QWidget*> taps;
    QList<QPoint> tapPositions;
};

// The ways a tree of parts can come onto a stage. Each has a case of its own in
// arrivesParentsFirstOnce().
enum class Arrival {
    ReparentedWhole,
    InsidePlainWidget,
    AddedToALayout,
    MadeWithAParent,
    StageMadeOverTheTree,
    PartsMadeAtChildCreation
};

} // namespace

Q_DECLARE_METATYPE(Arrival)

class tst_Stage : public QObject {
    Q_OBJECT

private slots:
    void arrivesParentsFirstOnce_data();
    void arrivesParentsFirstOnce();
    void childrenEnterAfterTheirParentsArrivalIsHandled();
    void leavesParentsFirstAndComesBack();
    void movedWithinTheStageGetsNothing();
    void movedToAnotherStageLeavesThenArrives();
    void listenersThatMoveOrDeleteDuringTheWalk_data();
    void listenersThatMoveOrDeleteDuringTheWalk();
    void deletedComponentsAreForgotten();
    void stageOfAnyWidgetOfTheTree();

    void keyListenersRunOnceInOrderBeforeTheWidgets_data();
    void keyListenersRunOnceInOrderBeforeTheWidgets();
    void backKeyDefaultAction_data();
    void backKeyDefaultAction();
    void backKeyClosesTheWindowByDefault();

    void tapReachesTheWidgetFirstThenTheStage();
    void tapTargetsTheDeepestWidgetUnderThePress_data();
    void tapTargetsTheDeepestWidgetUnderThePress();
    void pressWithoutReleaseIsNoTap();

    void renderComesBeforeTheFirstPaint();
    void renderIsAskedOnceAndComesOnce();

    void activationFollowsTheApplicationStateChanges_data();
    void activationFollowsTheApplicationStateChanges();
};

void tst_Stage::arrivesParentsFirstOnce_data() {
    QTest::addColumn<Arrival>("arrival");
    // Whether the log must be complete as soon as the call that places the tree returns, or still
    // empty until the event loop has run.
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<QStringList>("expected");

    // The title sits inside the header, so it comes before the body: the walk finishes one branch
    // before it starts the next, and does not go level by level.
    const QStringList tree{"+screen", "+header", "+title", "+body"};
    QTest::newRow("a component reparented whole") << Arrival::ReparentedWhole << true << tree;
    QTest::newRow("components inside a plain widget") << Arrival::InsidePlainWidget << true << tree;
    QTest::newRow("added to a layout") << Arrival::AddedToALayout << true << tree;
    QTest::newRow("made with a parent on the stage") << Arrival::MadeWithAParent << false << tree;
    QTest::newRow("the stage made over the tree") << Arrival::StageMadeOverTheTree << true << tree;
    // This row makes no title, hence the shorter list.
    QTest::newRow("parts placed inside it as it makes its children")
        << Arrival::PartsMadeAtChildCreation << true << QStringList{"+screen", "+header", "+body"};
}

void tst_Stage::arrivesParentsFirstOnce() {
    QFETCH(Arrival, arrival);
    QFETCH(bool, synchronous);
    QFETCH(QStringList, expected);

    QStringList log;
    QWidget root;
    std::unique_ptr<Stage> stage;
    // The row that makes the stage over a finished tree leaves this null until the switch creates
    // it.
    if (arrival != Arrival::StageMadeOverTheTree)
        stage = std::make_unique<Stage>(&root);
    auto* onStage = new QWidget(&root);
    // Lets the events of setting up run out first, so that what follows comes from the arrival
    // alone.
    QCoreApplication::processEvents();

    Part* screen = nullptr;
    switch (arrival) {
    case Arrival::ReparentedWhole:
        screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header", "body"});
        new Part(QStringLiteral("title"), &log, screen->findChild<Part*>(QStringLiteral("header")));
        screen->setParent(onStage);
        break;
    case Arrival::InsidePlainWidget: {
        auto* holder = new QWidget;
        screen = new Part(QStringLiteral("screen"), &log, holder, {"header", "body"});
        new Part(QStringLiteral("title"), &log, screen->findChild<Part*>(QStringLiteral("header")));
        // Only the plain widget is moved. The parts below it keep their parents and must be found
        // through a widget that is no component itself.
        holder->setParent(onStage);
        break;
    }
    case Arrival::AddedToALayout: {
        auto* layout = new QVBoxLayout(onStage);
        screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header", "body"});
        new Part(QStringLiteral("title"), &log, screen->findChild<Part*>(QStringLiteral("header")));
        layout->addWidget(screen);
        break;
    }
    case Arrival::MadeWithAParent:
        // Its parts come in its constructor, and the title, made with its parent, into one of them.
        screen = new Part(QStringLiteral("screen"), &log, onStage, {"header", "body"});
        new Part(QStringLiteral("title"), &log, screen->findChild<Part*>(QStringLiteral("header")));
        break;
    case Arrival::PartsMadeAtChildCreation:
        // Arriving makes its children, which are placed whole inside it while it arrives.
        screen = new Part(QStringLiteral("screen"), &log);
        screen->madeAtCreation = QStringList{"header", "body"};
        screen->setParent(onStage);
        break;
    case Arrival::StageMadeOverTheTree:
        screen = new Part(QStringLiteral("screen"), &log, onStage, {"header", "body"});
        new Part(QStringLiteral("title"), &log, screen->findChild<Part*>(QStringLiteral("header")));
        // Without a stage there is nothing to arrive on, so even a run of the loop must leave the
        // log empty.
        QCoreApplication::processEvents();
        QVERIFY(log.isEmpty());
        stage = std::make_unique<Stage>(&root);
        break;
    }
    if (synchronous)
        QCOMPARE(log, expected);
    else
        QVERIFY(log.isEmpty());
    QCoreApplication::processEvents();
    // For the synchronous rows this is a second look: the loop has run and must not have added
    // another arrival.
    QCOMPARE(log, expected);
    QVERIFY(screen->isOnStage());
    QCOMPARE(screen->stage(), stage.get());
    // Once per arrival, whatever polishes, passes and layouts come.
    root.show();
    screen->invalidateProperties();
    QCoreApplication::processEvents();
    QCOMPARE(log, expected);
}

// A listener of the parent's arrival that lets other events run (a wait for the device's secret
// store) sees its children polished meanwhile; they still arrive after it, the way they do when
// nothing runs in between.
void tst_Stage::childrenEnterAfterTheirParentsArrivalIsHandled() {
    QStringList log;
    QWidget root;
    auto* app = new Part(QStringLiteral("app"), &log, &root, {"bar"});
    app->onAdded = [&log, app] {
        // Polishing the bar stands in for other events running while the parent's arrival is still
        // being handled. Its own arrival must still wait until this function is done, so "app
        // ready" comes before "+bar".
        app->findChild<Part*>(QStringLiteral("bar"))->ensurePolished();
        log.append(QStringLiteral("app ready"));
    };
    auto stage = std::make_unique<Stage>(&root);
    QCoreApplication::processEvents();
    QCOMPARE(log, (QStringList{"+app", "app ready", "+bar"}));
}

void tst_Stage::leavesParentsFirstAndComesBack() {
    // Declared before the window and so destroyed after it, as the parts in the window hold a
    // pointer to this list.
    QStringList log;
    Window window(false);
    auto* screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header"});
    screen->setParent(&window.root);
    log.clear();

    // Taking the screen out reports it and its header before the call returns, in the same order
    // as for arriving. The header leaves too, although its own parent has not changed.
    screen->setParent(nullptr);
    QCOMPARE(log, (QStringList{"-screen", "-header"}));
    QVERIFY(!screen->isOnStage());
    QVERIFY(!screen->stage());
    screen->setParent(&window.root);
    QCOMPARE(log, (QStringList{"-screen", "-header", "+screen", "+header"}));
    delete screen;
}

void tst_Stage::movedWithinTheStageGetsNothing() {
    QStringList log;
    Window window(false);
    auto* left = new QWidget(&window.root);
    auto* right = new Part(QStringLiteral("right"), &log, nullptr);
    right->setParent(&window.root);
    auto* screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header"});
    screen->setParent(left);
    log.clear();

    // Three kinds of move follow: to another parent directly, through a layout, and along with an
    // ancestor that is moved itself. The stage stays the same throughout, so neither "-" nor "+"
    // may be logged.
    screen->setParent(right);
    auto* layout = new QVBoxLayout(left);
    layout->addWidget(screen);
    left->setParent(right);
    QCoreApplication::processEvents();
    QVERIFY(log.isEmpty());
    QVERIFY(screen->findChild<Part*>()->isOnStage());
}

void tst_Stage::movedToAnotherStageLeavesThenArrives() {
    QStringList log;
    Window first(false);
    Window second(false);
    auto* screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header"});
    screen->setParent(&first.root);
    log.clear();

    // One call moves the screen across. The whole tree must have left the first stage before any
    // of it arrives on the second, so the two walks do not mix.
    screen->setParent(&second.root);
    QCOMPARE(log, (QStringList{"-screen", "-header", "+screen", "+header"}));
    QCOMPARE(screen->stage(), second.stage);
    QCOMPARE(screen->findChild<Part*>()->stage(), second.stage);
}

void tst_Stage::listenersThatMoveOrDeleteDuringTheWalk_data() {
    QTest::addColumn<QString>("whatTheScreenDoes");
    QTest::addColumn<QStringList>("expected");

    // The header and footer had not arrived when the screen left, so they get neither event. A
    // component is told that it leaves only if it was told that it arrived.
    QTest::newRow("leaves the stage on arrival") << "leave" << QStringList{"+screen", "-screen"};
    // The header is gone before its turn. The walk must pass over it without touching it and still
    // reach the footer.
    QTest::newRow("deletes its first part") << "delete part" << QStringList{"+screen", "+footer"};
    QTest::newRow("a part deletes itself")
        << "part deletes itself" << QStringList{"+screen", "+header", "+footer"};
    // Not delete: its arrival runs inside Qt's setParent(), which goes on using the widget.
    QTest::newRow("deletes itself later")
        << "delete itself later" << QStringList{"+screen", "+header", "+footer"};
    // The move happens while the arrival walk is running. Each part must still arrive exactly
    // once, neither skipped nor reported again for its new place.
    QTest::newRow("moves within the stage") << "move" << QStringList{"+screen", "+header", "+footer"};
}

void tst_Stage::listenersThatMoveOrDeleteDuringTheWalk() {
    QFETCH(QString, whatTheScreenDoes);
    QFETCH(QStringList, expected);

    QStringList log;
    Window window(false);
    auto* elsewhere = new QWidget(&window.root);
    auto* screen = new Part(QStringLiteral("screen"), &log, nullptr, {"header", "footer"});
    // Turns null when the screen is deleted, so the checks at the end can tell whether it is still
    // there.
    const QPointer<Part> guard(screen);
    bool done = false;
    screen->onAdded = [&] {
        // Makes the action happen once, even if it led to another arrival of the screen.
        if (std::exchange(done, true))
            return;
        if (whatTheScreenDoes == QLatin1String("leave"))
            screen->setParent(nullptr);
        else if (whatTheScreenDoes == QLatin1String("delete part"))
            delete screen->findChild<Part*>(QStringLiteral("header"));
        else if (whatTheScreenDoes == QLatin1String("delete itself later"))
            screen->deleteLater();
        else if (whatTheScreenDoes == QLatin1String("part deletes itself"))
            screen->findChild<Part*>(QStringLiteral("header"))->onAdded = [&] {
                delete screen->findChild<Part*>(QStringLiteral("header"));
            };
        else
            screen->setParent(elsewhere);
    };
    screen->setParent(&window.root);
    QCOMPARE(log, expected);
    // Carries out the deleteLater() of that row now, since no event loop would do it before the
    // checks. The other rows have nothing waiting here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (guard) {
        // False only in the row where the screen left. The flag of each remaining part must match
        // its real place in the tree, whatever happened during the walk.
        const bool inTree = window.root.isAncestorOf(screen);
        QCOMPARE(screen->isOnStage(), inTree);
        for (Part* part : screen->findChildren<Part*>())
            QCOMPARE(part->isOnStage(), inTree);
        // In the "leave" row the screen has no parent that would delete it.
        delete screen;
    }
}

void tst_Stage::deletedComponentsAreForgotten() {
    QStringList log;
    Window window;
    auto* holder = new QWidget(&window.root);
    auto* screen = new Part(QStringLiteral("screen"), &log, holder, {"header"});
    QCoreApplication::processEvents();
    // Leaves a render request pending for a component that is deleted before the loop can deliver
    // it.
    screen->invalidateRender();
    window.listen(kKeyDown, QStringLiteral("key"));
    delete holder;
    // Deletion is not leaving: neither the screen nor the header logs a "-" entry.
    QCOMPARE(log, (QStringList{"+screen", "+header"}));
    // The queued render of a deleted component and the keys after it go on as before.
    QCoreApplication::processEvents();
    window.root.update();
    QTest::keyClick(&window.root, Qt::Key_A);
    QCOMPARE(window.log, QStringList{"key"});
}

void tst_Stage::stageOfAnyWidgetOfTheTree() {
    Window window(false);
    auto* deep = new QWidget(new QWidget(&window.root));
    auto* popUp = new QWidget;
    popUp->setParent(&window.root);
    // A widget with a window of its own still belongs to the stage, because the parent chain
    // decides and not the window it is shown in.
    auto* ownWindow = new QWidget(&window.root, Qt::Window);
    QWidget outside;

    QCOMPARE(Stage::of(&window.root), window.stage);
    QCOMPARE(Stage::of(deep), window.stage);
    QCOMPARE(Stage::of(popUp), window.stage);
    QCOMPARE(Stage::of(ownWindow), window.stage);
    QCOMPARE(Stage::of(&outside), nullptr);
    // A null widget is allowed and gives no stage.
    QCOMPARE(Stage::of(nullptr), nullptr);
    QCOMPARE(window.stage->root(), &window.root);
    QCOMPARE(window.stage->width(), 200);
    QCOMPARE(window.stage->height(), 300);
}

void tst_Stage::keyListenersRunOnceInOrderBeforeTheWidgets_data() {
    QTest::addColumn<bool>("throughTheWindow");
    QTest::addColumn<bool>("deepAccepts");
    QTest::addColumn<bool>("middleAccepts");
    QTest::addColumn<QStringList>("expected");

    // Stage listeners come first, in the order they were added, then the widgets from the inside
    // out. The key is delivered to deep and again to middle, yet each listener may run only once.
    // Whether middle takes the key makes no difference to the log, as the root above it writes
    // nothing.
    const QStringList up{"first", "second", "key deep", "key middle"};
    QTest::newRow("to a widget that lets it go up") << false << false << true << up;
    QTest::newRow("to widgets that all let it go") << false << false << false << up;
    QTest::newRow("to a widget that takes it")
        << false << true << true << QStringList{"first", "second", "key deep"};
    QTest::newRow("through the window to the focus widget") << true << false << true << up;
    QTest::newRow("through the window, nobody takes it") << true << false << false << up;
}

void tst_Stage::keyListenersRunOnceInOrderBeforeTheWidgets() {
    QFETCH(bool, throughTheWindow);
    QFETCH(bool, deepAccepts);
    QFETCH(bool, middleAccepts);
    QFETCH(QStringList, expected);

    Window window;
    auto* middle = new Logger(QStringLiteral("middle"), &window.log, &window.root, middleAccepts);
    auto* deep = new Logger(QStringLiteral("deep"), &window.log, middle, deepAccepts);
    middle->show();
    window.listen(kKeyDown, QStringLiteral("first"));
    window.listen(kKeyDown, QStringLiteral("second"));
    window.root.activateWindow();
    deep->setFocus();
    // Focus may come only after the window has become active, so the test waits for it. Otherwise
    // a key sent through the window could go elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), deep);

    // Pressed twice, since whatever keeps the listeners from running twice for one key must not
    // hold back the next key.
    for (int press = 1; press <= 2; ++press) {
        window.log.clear();
        // This way the key goes to the native window and Qt passes it on to the focus widget. The
        // detour must not make the listeners run a second time.
        if (throughTheWindow)
            QTest::keyClick(window.root.windowHandle(), Qt::Key_A);
        else
            QTest::keyClick(deep, Qt::Key_A);
        QCOMPARE(window.log, expected);
    }
}

void tst_Stage::backKeyDefaultAction_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("listenerPrevents");
    QTest::addColumn<int>("defaultActions");
    QTest::addColumn<bool>("widgetSeesIt");

    // Back and Escape are treated alike: the widget never sees them, even when a listener prevents
    // the default action. For other keys there is no default action, and preventing it does not
    // keep the key from the widget.
    QTest::newRow("back") << int(Qt::Key_Back) << false << 1 << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << false << 1 << false;
    QTest::newRow("back, prevented") << int(Qt::Key_Back) << true << 0 << false;
    QTest::newRow("escape, prevented") << int(Qt::Key_Escape) << true << 0 << false;
    QTest::newRow("another key") << int(Qt::Key_Return) << false << 0 << true;
    QTest::newRow("another key, prevented") << int(Qt::Key_Return) << true << 0 << true;
}

void tst_Stage::backKeyDefaultAction() {
    QFETCH(int, key);
    QFETCH(bool, listenerPrevents);
    QFETCH(int, defaultActions);
    QFETCH(bool, widgetSeesIt);

    Window window(false);
    auto* field = new Logger(QStringLiteral("field"), &window.log, &window.root);
    int actions = 0;
    window.stage->setBackKeyDefaultAction([&actions] { ++actions; });
    QList<bool> seenAsBack;
    window.stage->addEventListener(kKeyDown, nullptr, QStringLiteral("back"), [&](Event& event) {
        seenAsBack.append(static_cast<KeyboardEvent&>(event).isBackKey());
        if (listenerPrevents)
            event.preventDefault();
    });

    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(field, Qt::Key(key));
        // The totals grow with each press: in the "back" row 1 * 1 = 1 after the first and 1 * 2 =
        // 2 after the second. In the prevented rows they stay at 0.
        QCOMPARE(actions, defaultActions * press);
        QCOMPARE(window.log.size(), widgetSeesIt ? press : 0);
    }
    // In these rows the keys kept from the widget are exactly those that count as back keys, so
    // one flag gives both expectations. There is one entry for each press.
    QCOMPARE(seenAsBack, (QList<bool>{!widgetSeesIt, !widgetSeesIt}));
}

void tst_Stage::backKeyClosesTheWindowByDefault() {
    Window window;
    // No default action has been set here, so the stage's own one applies and closes the window.
    QTest::keyClick(&window.root, Qt::Key_Escape);
    QVERIFY(!window.root.isVisible());
}

void tst_Stage::tapReachesTheWidgetFirstThenTheStage() {
    Window window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window.root);
    button->setGeometry(20, 30, 80, 40);
    button->show();
    // The button and the stage listener write to the same log, which makes their order visible:
    // the button has done its work before the stage hears of the tap.
    connect(button, &QPushButton::clicked, &window.root,
            [&window] { window.log << QStringLiteral("button"); });
    window.listen(kClick, QStringLiteral("stage"));

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 6));
    QTRY_COMPARE(window.log, (QStringList{"button", "stage"}));
    QCOMPARE(window.taps, QList<QWidget*>{button});
    // The position is given in the stage's coordinates: the button's corner (20, 30) plus the
    // click at (5, 6) within it makes (25, 36).
    QCOMPARE(window.tapPositions, QList<QPoint>{QPoint(25, 36)});
    // Nothing more follows once the loop has run.
    QCoreApplication::processEvents();
    QCOMPARE(window.log.size(), 2);
}

void tst_Stage::tapTargetsTheDeepestWidgetUnderThePress_data() {
    QTest::addColumn<QString>("input");
    // When the deepest widget does not accept the press, Qt offers it to the frame as well. The
    // tap must still name the deepest widget, and come only once.
    QTest::addColumn<bool>("deepAccepts");

    QTest::newRow("mouse, taken by the deepest widget") << "mouse" << true;
    QTest::newRow("mouse, passed up to its parents") << "mouse" << false;
    QTest::newRow("touch, as Qt makes it a mouse tap") << "touch" << false;
    QTest::newRow("double click") << "double" << true;
}

void tst_Stage::tapTargetsTheDeepestWidgetUnderThePress() {
    QFETCH(QString, input);
    QFETCH(bool, deepAccepts);

    Window window;
    auto* frame = new Logger(QStringLiteral("frame"), &window.log, &window.root);
    frame->setGeometry(10, 10, 150, 150);
    auto* deep = new Logger(QStringLiteral("deep"), &window.log, frame, deepAccepts);
    deep->setGeometry(20, 20, 50, 50);
    frame->show();
    window.listen(kClick, QStringLiteral("tap"));
    // The frame starts at (10, 10) and deep at (20, 20) within it, so deep covers x and y from 30
    // to 79 in the window.
    const QPoint point(40, 45); // inside deep, in the window's coordinates
    // Input goes to the native window, so Qt itself finds the widget under the point, as it does
    // with real input.
    QWindow* handle = window.root.windowHandle();

    int taps = 1;
    std::unique_ptr<QPointingDevice> screen; // Qt leaves a test's touch device to the test
    if (input == QLatin1String("mouse")) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, point);
    } else if (input == QLatin1String("touch")) {
        screen.reset(QTest::createTouchDevice());
        // A touch sequence is sent when its temporary object is destroyed, at the end of the
        // statement. Two statements thus make two separate events, press and then release.
        QTest::touchEvent(handle, screen.get()).press(0, point, handle);
        QTest::touchEvent(handle, screen.get()).release(0, point, handle);
    } else {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, point);
        // A double click consists of two presses and two releases, and each pair counts as a tap.
        taps = 2;
    }
    QTRY_COMPARE(window.taps.size(), taps);
    QCOMPARE(window.taps.first(), deep);
    QCOMPARE(window.tapPositions.first(), point);
    QCOMPARE(window.log.count(QStringLiteral("tap")), taps);
    // The press went to the deepest widget first. Together with the last entry being the tap, this
    // shows that the widgets are served before the stage.
    QCOMPARE(window.log.first(), QStringLiteral("press deep"));
    if (!deepAccepts)
        QVERIFY(window.log.contains(QStringLiteral("press frame")));
    QCOMPARE(window.log.last(), QStringLiteral("tap"));
}

void tst_Stage::pressWithoutReleaseIsNoTap() {
    Window window;
    auto* widget = new Logger(QStringLiteral("widget"), &window.log, &window.root, true);
    widget->show();
    window.listen(kClick, QStringLiteral("tap"));
    QTest::mousePress(widget, Qt::LeftButton);
    // A click of the right button while the left one is held makes no tap, and it does not spoil
    // the press that has begun: the left release below still completes it.
    QTest::mouseClick(widget, Qt::RightButton);
    QCoreApplication::processEvents();
    QVERIFY(window.taps.isEmpty());
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTRY_COMPARE(window.taps, QList<QWidget*>{widget});
}

namespace {

// A component that logs its paints next to its renders.
class Painted : public UIComponent {
public:
    // The render comes as an event and the paint through the overridden handler. Both go into one
    // list, so their order can be compared.
    Painted(QStringList* log, QWidget* parent)
        : UIComponent(parent)
        , m_log(log) {
        addEventListener(kRender, nullptr, QStringLiteral("log"),
                         [log](Event&) { log->append(QStringLiteral("render")); });
    }

protected:
    void paintEvent(QPaintEvent*) override { m_log->append(QStringLiteral("paint")); }

private:
    QStringList* m_log;
};

} // namespace

void tst_Stage::renderComesBeforeTheFirstPaint() {
    Window window;
    QStringList log;
    // Made without a parent and then placed, so the render listener is in place before the
    // component arrives.
    auto* shown = new Painted(&log, nullptr);
    shown->setGeometry(0, 0, 50, 50);
    shown->setParent(&window.root);
    shown->show();
    QTRY_VERIFY(log.contains(QStringLiteral("paint")));
    QCOMPARE(log.first(), QStringLiteral("render"));
    QCOMPARE(log.count(QStringLiteral("render")), 1);

    // One that is hidden on arrival gets it all the same, as the stage asks the window to paint.
    QStringList hiddenLog;
    auto* hidden = new Painted(&hiddenLog, nullptr);
    // A child added to a window already on screen stays hidden until it is shown. This one is
    // never shown, so the list holds a render and no paint.
    hidden->setParent(&window.root);
    QTRY_COMPARE(hiddenLog, QStringList{"render"});
}

void tst_Stage::renderIsAskedOnceAndComesOnce() {
    Window window;
    QStringList log;
    auto* component = new Painted(&log, &window.root);
    component->setGeometry(0, 0, 50, 50);
    component->show();
    // Lets the render and paint of the arrival go by before the log is cleared, so that the counts
    // below start from zero.
    QTRY_VERIFY(log.contains(QStringLiteral("render")));
    QTRY_VERIFY(log.contains(QStringLiteral("paint")));
    log.clear();

    component->invalidateRender();
    component->invalidateRender();
    // A request only marks the component. The render comes with a later run of the loop, and the
    // two requests above give one render between them.
    QVERIFY(log.isEmpty());
    QTRY_COMPARE(log.count(QStringLiteral("render")), 1);
    // Another paint asks for nothing.
    component->update();
    QTRY_VERIFY(log.count(QStringLiteral("paint")) >= 1);
    QCoreApplication::processEvents();
    QCOMPARE(log.count(QStringLiteral("render")), 1);
    // Asked while off the stage, it comes at the next arrival.
    component->setParent(nullptr);
    // There is no stage to ask now, so the request has to be remembered. The count goes from 1 to
    // 2 once the component is back.
    component->invalidateRender();
    component->setParent(&window.root);
    component->show();
    QTRY_COMPARE(log.count(QStringLiteral("render")), 2);
    delete component;
}

void tst_Stage::activationFollowsTheApplicationStateChanges_data() {
    QTest::addColumn<QList<Qt::ApplicationState>>("states");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("inactive, then active")
        << QList<Qt::ApplicationState>{Qt::ApplicationInactive, Qt::ApplicationActive}
        << QStringList{"deactivate", "activate"};
    // The stage is already active when the row starts, so the first state changes nothing, and
    // neither does the second Inactive. One event is left out of three states.
    QTest::newRow("the same state again")
        << QList<Qt::ApplicationState>{Qt::ApplicationActive, Qt::ApplicationInactive,
                                       Qt::ApplicationInactive}
        << QStringList{"deactivate"};
    // Inactive, Suspended and Hidden all count as not active. Only the step out of Active and the
    // step back into it are reported, so four states give two events.
    QTest::newRow("from one inactive state to another")
        << QList<Qt::ApplicationState>{Qt::ApplicationInactive, Qt::ApplicationSuspended,
                                       Qt::ApplicationHidden, Qt::ApplicationActive}
        << QStringList{"deactivate", "activate"};
}

void tst_Stage::activationFollowsTheApplicationStateChanges() {
    QFETCH(QList<Qt::ApplicationState>, states);
    QFETCH(QStringList, expected);

    QWidget root;
    Stage stage(&root);
    // Puts the stage into a known state, whatever state the test application is in. It comes
    // before the listeners are added, so it leaves no trace in the log. The states are handed to
    // the stage directly; the application's own state is not changed.
    stage.applicationStateChanged(Qt::ApplicationActive);
    QStringList log;
    for (const char* type : {Stage::ACTIVATE, Stage::DEACTIVATE}) {
        const QString name = QString::fromLatin1(type);
        // The name is captured by value because it ends with each turn of the loop, while the
        // listener is called later.
        stage.addEventListener(name, nullptr, QStringLiteral("log"), [&log, name](Event&) { log << name; });
    }
    for (Qt::ApplicationState state : states)
        stage.applicationStateChanged(state);
    QCOMPARE(log, expected);
    QCOMPARE(stage.isActive(), states.last() == Qt::ApplicationActive);
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_Stage)
#include "tst_Stage.moc"
