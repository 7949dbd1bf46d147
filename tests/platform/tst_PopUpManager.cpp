/*
 * Checks how pop-ups are placed over an application window, made modal by a backdrop, closed and
 * destroyed. Each test builds its own Application, a shown window with a Stage, and opens Dialogs
 * on it, either straight through PopUpManager or through the dialog's own open and close. The
 * dialogs write their arrival, departure and close events to the application's log, so tests can
 * compare order and state as text. Stacking is checked by the order of the window's children and
 * by asking which widget lies at a given point.
 */
#include "platform/style/StyleManager.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/Stage.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace lumeth;

namespace {

const QString kAdded = QString::fromLatin1(Event::ADDED_TO_STAGE);
const QString kRemoved = QString::fromLatin1(UIComponent::REMOVED_FROM_STAGE);
const QString kClose = QString::fromLatin1(PopUpEvent::CLOSE);
const QString kClick = QString::fromLatin1(TapEvent::CLICK);

// A dialog of a fixed size hint that logs its arrivals, departures and close events, with what
// it sees of itself in each.
class Dialog : public PopUpContainer {
public:
    // The listeners keep the log pointer, so the log must outlive the dialog; Application sees to
    // that by deleting its dialogs in its destructor. The texts record flags as 1 or 0, as in
    // "added, open 1".
    explicit Dialog(QStringList* log, QSize hint = {120, 80})
        : m_hint(hint) {
        addEventListener(kAdded, nullptr, QStringLiteral("log"), [this, log](Event&) {
            log->append(QStringLiteral("added, open %1").arg(isOpen()));
        });
        addEventListener(kRemoved, nullptr, QStringLiteral("log"), [this, log](Event&) {
            log->append(QStringLiteral("removed, parent %1").arg(parentWidget() != nullptr));
        });
        addEventListener(kClose, nullptr, QStringLiteral("log"), [this, log](Event& event) {
            const auto& close = static_cast<PopUpEvent&>(event);
            log->append(QStringLiteral("close %1 %2, on stage %3, visible %4")
                            .arg(close.commit())
                            .arg(close.data().toString())
                            .arg(isOnStage())
                            .arg(isVisible()));
            // Keeps the result as a QVariant, since the log holds only its text and cannot tell an
            // invalid value from an empty string.
            closes.append(close.data());
        });
    }

    [[nodiscard]] QSize sizeHint() const override { return m_hint; }

    QVariantList closes;

private:
    QSize m_hint;
};

// The application: a header with a button across the top, a screen below it, and its stage.
struct Application {
    // Builds a window of 480 by 800: the header takes the top 60 pixels and the screen the other
    // 740. The owner button sits at (10, 10) in the screen, so at (10, 70) in the window. Tests
    // rely on these numbers when they probe points. The stage is made before the window is shown.
    Application() {
        root.resize(480, 800);
        header = new QPushButton(QStringLiteral("Home"), &root);
        header->setGeometry(0, 0, 480, 60);
        screen = new QWidget(&root);
        screen->setGeometry(0, 60, 480, 740);
        owner = new QPushButton(QStringLiteral("Open"), screen);
        owner->setGeometry(10, 10, 100, 40);
        stage = new Stage(&root);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
    }
    // Runs before the members go, so log and root still exist while the dialogs are deleted. Left
    // to root, an open dialog would be destroyed after the log its listeners write to.
    ~Application() {
        // Pop-ups that are closed are nobody's child.
        for (QPointer<QWidget>& popUp : made)
            delete popUp.data();
    }

    // Makes a dialog without a parent and notes it for deletion. The QPointer turns null if a test
    // or the dialog itself deletes it first, so the destructor then deletes nothing.
    Dialog* dialog(QSize hint = {120, 80}) {
        auto* made = new Dialog(&log, hint);
        this->made.append(made);
        return made;
    }

    QWidget* childAt(QPoint point) const { return root.childAt(point); }

    // Declared first and so destroyed last, after the log and the list of dialogs.
    QWidget root;
    QPushButton* header;
    QWidget* screen;
    QPushButton* owner;
    Stage* stage;
    QStringList log;
    QList<QPointer<QWidget>> made;
};

} // namespace

class tst_PopUpManager : public QObject {
    Q_OBJECT

private slots:
    void popUpGoesOnTopOfTheApplicationAtItsSizeHint();
    void aSizeGivenByTheOwnerIsKept();
    void centredOnTheApplication();
    void modalBackdropCoversTheApplicationBelowThePopUp();
    void backdropTakesTheTapsAndWheelsMeantForWhatIsBelow();
    void backdropFollowsTheApplicationsSize();
    void backdropDimsWithTheStyleSheetsColour();
    void laterModalsStackAboveEarlierOnes();
    void closingOneOfTwoLeavesTheOther_data();
    void closingOneOfTwoLeavesTheOther();
    void removeTakesPopUpAndBackdropOutOfTheTree();
    void popUpDeletedWhileOpenTakesItsBackdrop();

    void closeEventComesAfterRemoval_data();
    void closeEventComesAfterRemoval();
    void openWhileOpenAndCloseWhileClosedDoNothing();
    void everyOpeningArrivesOnTheStage();
    void destroyOnCloseDeletesAfterTheCloseEvent();
    void reopenedFromItsCloseEventIsNotDestroyed();
};

void tst_PopUpManager::popUpGoesOnTopOfTheApplicationAtItsSizeHint() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner);
    QCOMPARE(dialog->parentWidget(), &app.root);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->size(), QSize(120, 80));
    // The last child is the topmost one, as Qt paints siblings in the order of the list.
    QCOMPARE(app.root.children().last(), dialog);
    QVERIFY(PopUpManager::isPopUp(dialog));
    // No backdrop, since addPopUp was called without asking for a modal pop-up.
    QVERIFY(!PopUpManager::backdropOf(dialog));
    QCOMPARE(PopUpManager::popUps(app.owner), QList<QWidget*>{dialog});
    // The dialog reports itself as not open because it was added through the manager; only its own
    // open makes this "open 1".
    QCOMPARE(app.log, QStringList{"added, open 0"});
    // The point of the header where the dialog lies is the dialog's.
    QCOMPARE(app.childAt(QPoint(10, 10)), dialog);
}

void tst_PopUpManager::aSizeGivenByTheOwnerIsKept() {
    Application app;
    Dialog* dialog = app.dialog();
    // Set before the dialog is added, so the manager finds a size already given and leaves the
    // hint of 120 by 80 unused.
    dialog->resize(300, 200);
    PopUpManager::addPopUp(dialog, app.owner, true);
    QCOMPARE(dialog->size(), QSize(300, 200));

    // One sized by the manager is sized again at its next opening.
    Dialog* hinted = app.dialog({100, 50});
    PopUpManager::addPopUp(hinted, app.owner, true);
    PopUpManager::removePopUp(hinted);
    // A size set between two openings is kept like any other: the dialog stays 10 by 10 although
    // its hint is 100 by 50.
    hinted->resize(10, 10);
    PopUpManager::addPopUp(hinted, app.owner, true);
    QCOMPARE(hinted->size(), QSize(10, 10));
}

void tst_PopUpManager::centredOnTheApplication() {
    Application app;
    // The odd width shows the rounding: (480 - 121) / 2 is 179.5 and becomes 179, while (800 - 80)
    // / 2 is exactly 360.
    Dialog* dialog = app.dialog({121, 80});
    PopUpManager::addPopUp(dialog, app.owner, true);
    PopUpManager::centerPopUp(dialog);
    QCOMPARE(dialog->geometry(), QRect(179, 360, 121, 80));
}

void tst_PopUpManager::modalBackdropCoversTheApplicationBelowThePopUp() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    PopUpManager::centerPopUp(dialog);
    QWidget* backdrop = PopUpManager::backdropOf(dialog);
    QVERIFY(backdrop);
    QVERIFY(backdrop->isVisible());
    QCOMPARE(backdrop->parentWidget(), &app.root);
    QCOMPARE(backdrop->geometry(), app.root.rect());
    const QObjectList children = app.root.children();
    // Directly below the dialog, with nothing in between that could stay reachable above the
    // backdrop.
    QCOMPARE(children.indexOf(backdrop), children.indexOf(dialog) - 1);
    QCOMPARE(children.last(), dialog);
    // Header and screen alike lie below it; the dialog lies above it.
    QCOMPARE(app.childAt(app.header->geometry().center()), backdrop);
    // Lies on the owner button, which covers x from 10 and y from 70 in the window, so even the
    // widget that opened the dialog is covered.
    QCOMPARE(app.childAt(QPoint(20, 80)), backdrop);
    QCOMPARE(app.childAt(dialog->geometry().center()), dialog);
}

void tst_PopUpManager::backdropTakesTheTapsAndWheelsMeantForWhatIsBelow() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    PopUpManager::centerPopUp(dialog);
    QWidget* backdrop = PopUpManager::backdropOf(dialog);
    QSignalSpy homeClicks(app.header, &QPushButton::clicked);
    QSignalSpy ownerClicks(app.owner, &QPushButton::clicked);
    QList<QWidget*> taps;
    // The stage reports each tap with the widget it hit, which shows that the backdrop received it
    // and not merely that the buttons did not.
    app.stage->addEventListener(kClick, nullptr, QStringLiteral("tap"), [&taps](Event& event) {
        taps.append(static_cast<TapEvent&>(event).targetWidget());
    });

    // Clicks go to the window and not to a widget, so that Qt itself looks up what lies under the
    // point, as with a real click.
    QWindow* window = app.root.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, app.header->geometry().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, app.owner->mapTo(&app.root, QPoint(5, 5)));
    QTRY_COMPARE(taps, (QList<QWidget*>{backdrop, backdrop}));
    // Compared after both taps have arrived, so a count of 0 cannot just mean that the clicks are
    // still on their way.
    QCOMPARE(homeClicks.count(), 0);
    QCOMPARE(ownerClicks.count(), 0);

    const QPointF point(10, 10);
    QWheelEvent wheel(point, backdrop->mapToGlobal(point), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    // A new event starts out accepted; ignoring it first means that only the backdrop's handling
    // can make the last check pass.
    wheel.ignore();
    QCoreApplication::sendEvent(backdrop, &wheel);
    QVERIFY(wheel.isAccepted());
}

void tst_PopUpManager::backdropFollowsTheApplicationsSize() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    // The dialog is not added again and no events are awaited, so the backdrop must take the new
    // size during the resize itself.
    app.root.resize(320, 480);
    QCOMPARE(PopUpManager::backdropOf(dialog)->geometry(), QRect(0, 0, 320, 480));
}

void tst_PopUpManager::backdropDimsWithTheStyleSheetsColour() {
    Application app;
    // A point of the screen clear of the owner button and of the dialog, which is not centred here
    // and covers only the top left 120 by 80.
    const QPoint point(20, 400);
    const QColor plain = app.root.grab().toImage().pixelColor(point);
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    const QColor dimmed = app.root.grab().toImage().pixelColor(point);
    // Darker than before but not black: by default the backdrop lets the application show through.
    QVERIFY2(dimmed.lightness() < plain.lightness() && dimmed.lightness() > 0, qPrintable(dimmed.name()));
    PopUpManager::removePopUp(dialog);

    // Declared while no pop-up is open; the backdrop made by the next addPopUp picks the colour
    // up. Opaque blue hides the screen entirely, so the pixel must match exactly.
    StyleManager::instance().declare(QStringLiteral(".modalBackdrop"),
                                     {{"backgroundColor", QColor(0, 0, 255)}});
    PopUpManager::addPopUp(dialog, app.owner, true);
    QCOMPARE(app.root.grab().toImage().pixelColor(point), QColor(0, 0, 255));
    // The style manager is shared by all tests in the process, so the rule is taken out again.
    StyleManager::instance().clear();
}

void tst_PopUpManager::laterModalsStackAboveEarlierOnes() {
    Application app;
    // Centred, the first dialog has its corner at (140, 300) and the second, of 100 by 100, at
    // (190, 350), which leaves a border of the first to probe at (142, 302).
    Dialog* first = app.dialog({200, 200});
    PopUpManager::addPopUp(first, app.owner, true);
    PopUpManager::centerPopUp(first);
    Dialog* second = app.dialog({100, 100});
    PopUpManager::addPopUp(second, app.owner, true);
    PopUpManager::centerPopUp(second);
    QWidget* firstBackdrop = PopUpManager::backdropOf(first);
    QWidget* secondBackdrop = PopUpManager::backdropOf(second);

    const QObjectList children = app.root.children();
    const QList<qsizetype> order{children.indexOf(firstBackdrop), children.indexOf(first),
                                 children.indexOf(secondBackdrop), children.indexOf(second)};
    // Bottom to top: first backdrop, first dialog, second backdrop, second dialog. Were the order
    // different, the first dialog would stay usable beneath the second.
    QVERIFY(std::is_sorted(order.cbegin(), order.cend()));
    QCOMPARE(order.last(), children.size() - 1);
    QCOMPARE(PopUpManager::popUps(&app.root), (QList<QWidget*>{first, second}));
    // The first dialog's corner, outside the second one, is covered by the second backdrop.
    QCOMPARE(app.childAt(first->geometry().topLeft() + QPoint(2, 2)), secondBackdrop);
    QCOMPARE(app.childAt(second->geometry().center()), second);

    // With the second gone, its backdrop must go too: the first dialog can be reached again, while
    // the header stays under the first backdrop.
    PopUpManager::removePopUp(second);
    QCOMPARE(app.childAt(first->geometry().topLeft() + QPoint(2, 2)), first);
    QCOMPARE(app.childAt(app.header->geometry().center()), firstBackdrop);
}

void tst_PopUpManager::closingOneOfTwoLeavesTheOther_data() {
    QTest::addColumn<bool>("closeTheLower");
    QTest::newRow("the top one closed") << false;
    QTest::newRow("the lower one closed") << true;
}

// Two modal dialogs open; one closes: it alone goes, with its own backdrop, and the other stays
// open and usable, above its own backdrop, which still covers the application.
void tst_PopUpManager::closingOneOfTwoLeavesTheOther() {
    QFETCH(bool, closeTheLower);
    Application app;
    Dialog* lower = app.dialog({200, 200});
    lower->open(app.owner, true);
    PopUpManager::centerPopUp(lower);
    Dialog* top = app.dialog({100, 100});
    top->open(app.owner, true);
    PopUpManager::centerPopUp(top);
    Dialog* closed = closeTheLower ? lower : top;
    Dialog* kept = closeTheLower ? top : lower;
    // Taken before closing, since the manager no longer has the pair afterwards. The QPointer
    // shows the deletion by turning null.
    const QPointer<QWidget> closedBackdrop = PopUpManager::backdropOf(closed);
    QWidget* keptBackdrop = PopUpManager::backdropOf(kept);

    closed->close(true, QStringLiteral("done"));
    QVERIFY(!closed->isOpen());
    QVERIFY(!closed->parentWidget());
    // Already null when close returns, so the backdrop is not left for the event loop to delete.
    QVERIFY(closedBackdrop.isNull());
    QCOMPARE(closed->closes, QVariantList{QStringLiteral("done")});
    QVERIFY(kept->isOpen());
    QVERIFY(kept->isVisible());
    QVERIFY(kept->isOnStage());
    QVERIFY(kept->closes.isEmpty());
    QCOMPARE(PopUpManager::popUps(&app.root), QList<QWidget*>{kept});
    // The very same widget as before, not a new backdrop made for the dialog that stays.
    QCOMPARE(PopUpManager::backdropOf(kept), keptBackdrop);
    QCOMPARE(app.childAt(kept->geometry().center()), kept);
    QCOMPARE(app.childAt(app.header->geometry().center()), keptBackdrop);
    // The bottom left corner of the window, far from either dialog: the remaining backdrop still
    // covers the whole application.
    QCOMPARE(app.childAt(QPoint(2, 790)), keptBackdrop);

    kept->close();
    QVERIFY(PopUpManager::popUps(&app.root).isEmpty());
    // Once both are closed the header can be reached again, so no backdrop was left behind.
    QCOMPARE(app.childAt(app.header->geometry().center()), app.header);
}

void tst_PopUpManager::removeTakesPopUpAndBackdropOutOfTheTree() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    const QPointer<QWidget> backdrop = PopUpManager::backdropOf(dialog);
    PopUpManager::removePopUp(dialog);
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isOnStage());
    QVERIFY(backdrop.isNull());
    QVERIFY(!PopUpManager::isPopUp(dialog));
    QVERIFY(PopUpManager::popUps(&app.root).isEmpty());
    QCOMPARE(app.childAt(app.header->geometry().center()), app.header);
    // The departure is reported with no parent: the dialog is already detached from the window
    // when its listeners hear of it.
    QCOMPARE(app.log, (QStringList{"added, open 0", "removed, parent 0"}));
    // Removing it again changes nothing.
    PopUpManager::removePopUp(dialog);
    QCOMPARE(app.log.size(), 2);
}

void tst_PopUpManager::popUpDeletedWhileOpenTakesItsBackdrop() {
    Application app;
    Dialog* dialog = app.dialog();
    PopUpManager::addPopUp(dialog, app.owner, true);
    const QPointer<QWidget> backdrop = PopUpManager::backdropOf(dialog);
    // Deleted without removePopUp, so the manager must notice by itself, drop its entry and delete
    // the backdrop, or the application would stay covered.
    delete dialog;
    QVERIFY(backdrop.isNull());
    QVERIFY(PopUpManager::popUps(&app.root).isEmpty());
    QCOMPARE(app.childAt(app.header->geometry().center()), app.header);
}

void tst_PopUpManager::closeEventComesAfterRemoval_data() {
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("committed with a result") << true << QVariant(QStringLiteral("Yes")) << "close 1 Yes";
    // An invalid QVariant turns into an empty string, hence the blank at the end of the expected
    // text.
    QTest::newRow("committed without a result") << true << QVariant() << "close 1 ";
    // The result reaches listeners even without a commit, so they must look at the flag before
    // using it.
    QTest::newRow("not committed") << false << QVariant(QStringLiteral("No")) << "close 0 No";
}

void tst_PopUpManager::closeEventComesAfterRemoval() {
    QFETCH(bool, commit);
    QFETCH(QVariant, data);
    QFETCH(QString, expected);

    Application app;
    Dialog* dialog = app.dialog();
    dialog->open(app.owner, true);
    QVERIFY(dialog->isOpen());
    QCOMPARE(dialog->owner(), app.owner);
    dialog->close(commit, data);
    QVERIFY(!dialog->isOpen());
    // The log fixes the whole order: the dialog counts as open before it arrives on the stage,
    // then it is detached, and the close event comes last, when it is off the stage and hidden.
    QCOMPARE(app.log,
             (QStringList{"added, open 1", "removed, parent 0", expected + ", on stage 0, visible 0"}));
}

void tst_PopUpManager::openWhileOpenAndCloseWhileClosedDoNothing() {
    Application app;
    Dialog* dialog = app.dialog();
    // Closing a dialog that was never opened sends no close event, so the log stays empty.
    dialog->close();
    QVERIFY(app.log.isEmpty());
    dialog->open(app.owner, true);
    QWidget* backdrop = PopUpManager::backdropOf(dialog);
    // Asks for another owner and no backdrop; both are ignored while the dialog is open, as the
    // next two checks show.
    dialog->open(&app.root, false);
    QCOMPARE(PopUpManager::backdropOf(dialog), backdrop);
    QCOMPARE(dialog->owner(), app.owner);
    dialog->close();
    dialog->close();
    // One entry of each kind despite two calls to open and three to close. A close without
    // arguments counts as not committed and carries no result.
    QCOMPARE(app.log, (QStringList{"added, open 1", "removed, parent 0", "close 0 , on stage 0, visible 0"}));
}

void tst_PopUpManager::everyOpeningArrivesOnTheStage() {
    Application app;
    Dialog* dialog = app.dialog();
    for (int opening = 1; opening <= 3; ++opening) {
        // Openings 1 and 3 are modal and 2 is not, so the same dialog is reused in both ways. The
        // number is handed to close as its result, which ties each close event to its opening.
        dialog->open(app.owner, opening % 2 == 1);
        QVERIFY(dialog->isOnStage());
        QCOMPARE(dialog->stage(), app.stage);
        dialog->close(true, opening);
    }
    QCOMPARE(app.log.count(QStringLiteral("added, open 1")), 3);
    QCOMPARE(app.log.count(QStringLiteral("removed, parent 0")), 3);
    QCOMPARE(dialog->closes, (QVariantList{1, 2, 3}));
}

void tst_PopUpManager::destroyOnCloseDeletesAfterTheCloseEvent() {
    Application app;
    Dialog* dialog = app.dialog();
    dialog->setDestroyOnClose(true);
    const QPointer<Dialog> guard(dialog);
    dialog->open(app.owner, true);
    dialog->close(true, QStringLiteral("No"));
    // Still alive right after close, so a caller or a listener can go on using the dialog until
    // control returns to the event loop.
    QVERIFY(guard);
    QCOMPARE(dialog->closes, QVariantList{QStringLiteral("No")});
    // Runs the event loop until the postponed deletion has happened.
    QTRY_VERIFY(guard.isNull());
}

void tst_PopUpManager::reopenedFromItsCloseEventIsNotDestroyed() {
    Application app;
    Dialog* dialog = app.dialog();
    dialog->setDestroyOnClose(true);
    bool reopened = false;
    dialog->addEventListener(kClose, nullptr, QStringLiteral("reopen"), [&](Event&) {
        // The flag is set by the first close event, which finds it false and opens the dialog
        // again; the second finds it true and lets the dialog stay closed. Without it the dialog
        // would reopen at every close.
        if (!std::exchange(reopened, true))
            dialog->open(app.owner, true);
    });
    const QPointer<Dialog> guard(dialog);
    dialog->open(app.owner, true);
    dialog->close();
    // Delivers posted deletions at once, so that one still due from the first close would empty
    // the guard before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(dialog->isOpen());
    QVERIFY(PopUpManager::backdropOf(dialog));
    // Opening again only spared the dialog that one time: destroyOnClose still holds, and this
    // close deletes it.
    dialog->close();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(tst_PopUpManager)
#include "tst_PopUpManager.moc"
