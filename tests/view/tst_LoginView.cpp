/*
 * Drives a LoginView through a ScreenFixture and checks its child order, the logo chosen per
 * density class, the single fill from the store, the messages its taps send, and the move that
 * lifts the input group for the soft keyboard. The tests set the device overrides they need first,
 * then build the fixture, then show the view, so the view is built under the values under test.
 * The keyboard tests send notices straight to the inputs, or move the focus, and wait on the
 * moveUp() animation. They then compare moved(), the group's y and the number of snapshots left on
 * the screen.
 */
#include "ScreenFixture.h"

#include "configuration/EditionImages.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/input/SoftKeyboard.h"
#include "platform/ui/StyledLabel.h"
#include "platform/ui/SystemBrowser.h"
#include "skin/Initialize.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "view/LoginView.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using StoredItems = QMap<QString, QByteArray>;

// Activating asks for the move up, Deactivate for the move down; notice() turns each into the
// event's type string.
enum class Notice { Activating, Deactivate };

// Sends one keyboard notice on an input, as the keyboard does; related is the next focus.
void notice(SkinnableTextInput* input, Notice kind, QWidget* related = nullptr) {
    SoftKeyboardEvent event(QString::fromLatin1(kind == Notice::Activating
                                                    ? SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING
                                                    : SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE),
                            related);
    // The notice takes effect before this call returns: tests read moveUp()'s state right after
    // it, with no event loop run in between.
    input->dispatchEvent(event);
}

// The snapshots that stand on the screen now.
int snapshotsOn(const LoginView& view) {
    int count = 0;
    // Direct children only, so a snapshot that was taken out of the view but not yet deleted no
    // longer counts.
    for (QObject* child : view.children()) {
        if (child->objectName() == QLatin1String("inputContainerBitmap"))
            ++count;
    }
    return count;
}

} // namespace

// A slot with a _data partner runs once for each of its rows, and init() and cleanup() surround
// each row, not just each slot.
class tst_LoginView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void children();
    void logoPerClass_data();
    void logoPerClass();
    void fillFromStore_data();
    void fillFromStore();
    void fillHappensOnceInTheScreensLife();
    void taps_data();
    void taps();

    void raisedGroupHidesTheWholeLogo_data();
    void raisedGroupHidesTheWholeLogo();
    void keyboardMoves_data();
    void keyboardMoves();
    void oppositeNoticeWhileMoving_data();
    void oppositeNoticeWhileMoving();
    void iosKeepsTheUpwardMoveOnDeactivation();
    void leavingTheScreenTakesTheKeyboardAlong();
    void focusDrivesTheMove();

private:
    // Holds the root window, the container, the store and the message log of one test. A test
    // builds it after setting its overrides, and cleanup() empties it again.
    std::unique_ptr<ScreenFixture> m_screen;
};

// Gives each row the same start: 240 on 480 x 800, whatever the row before it had set. The
// overrides come before skin::initialize(), so that any device value it reads is the test's and
// not the machine's.
void tst_LoginView::init() {
    DeviceInfo::clearOverrides();
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    skin::initialize();
}

// Destroys the screen first, while the overrides it was built under still hold. Qt Test calls this
// after a failed check too, so a row that stopped midway leaves no screen or override to the next
// one.
void tst_LoginView::cleanup() {
    m_screen.reset();
    DeviceInfo::clearOverrides();
}

// Both lists compare pointers in order, so an added, missing or swapped child fails. The order
// matters on the screen too: Qt draws later siblings above earlier ones.
void tst_LoginView::children() {
    m_screen = std::make_unique<ScreenFixture>();
    auto* view = m_screen->show(new LoginView());
    QVERIFY(view->hideHeader() && view->hideActionBar() && view->isLogin());
    // Display children in their order: the group, the footer, the guest button, the link.
    QList<QWidget*> shown;
    // children() may also hold objects that are not widgets; the cast gives null for these and
    // they stay out of the list.
    for (QObject* child : view->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            shown << widget;
    }
    QCOMPARE(shown, (QList<QWidget*>{view->inputContainer(), view->footerBkg(), view->guestButton(),
                                     view->siteLink()}));
    QList<QWidget*> group;
    for (QObject* child : view->inputContainer()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            group << widget;
    }
    QCOMPARE(group, (QList<QWidget*>{view->logo(), view->logoSpacer(), view->userTI(), view->passwordTI(),
                                     view->persistChkBox(), view->loginButton()}));
    // The flag alone would not prove that typed characters are masked, so the echo mode of the
    // inner line edit is checked as well.
    QVERIFY(view->passwordTI()->displayAsPassword());
    QCOMPARE(view->passwordTI()->textDisplay()->echoMode(), QLineEdit::Password);
    // These check only that some text is there, so the wording can change without touching the
    // test.
    QVERIFY(!view->userTI()->prompt().isEmpty());
    QVERIFY(!view->passwordTI()->prompt().isEmpty());
    QVERIFY(!view->persistChkBox()->label().isEmpty());
    QVERIFY(!view->siteLink()->text().isEmpty());
}

// The 160 class is split by screen size: 320 x 480 has a picture of its own, while 480 x 800 at
// the same 160 shows the picture of 240.
void tst_LoginView::logoPerClass_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("picture");

    QTest::newRow("old phone at 160") << 160 << QSize(320, 480) << EditionImages::LOGO_LOGIN_160_OLD;
    QTest::newRow("other 160 phone") << 160 << QSize(480, 800) << EditionImages::LOGO_LOGIN_240;
    QTest::newRow("240") << 240 << QSize(480, 800) << EditionImages::LOGO_LOGIN_240;
    QTest::newRow("320") << 320 << QSize(720, 1280) << EditionImages::LOGO_LOGIN_320;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << EditionImages::LOGO_LOGIN_480;
}

void tst_LoginView::logoPerClass() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, picture);
    // Replaces the values from init() before the view is built. The fixture gets the same size, so
    // the root and the reported device agree.
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
    m_screen = std::make_unique<ScreenFixture>(size);
    auto* view = m_screen->show(new LoginView());
    QCOMPARE(view->logo()->currentImage(), picture);
}

// A fill needs both items: with just one of them the inputs stay empty and the box unticked. What
// counts is that the items exist, not their length, so two empty ones still tick the box.
void tst_LoginView::fillFromStore_data() {
    QTest::addColumn<StoredItems>("stored");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ticked");

    QTest::newRow("nothing stored") << StoredItems{} << QString() << QString() << false;
    // The store holds bytes, and these are longer than their texts: "álvaro" is 6 letters in 7
    // bytes, and the euro sign alone takes 3. Reading them as Latin-1 would give other text and
    // fail the row.
    QTest::newRow("both items, UTF-8")
        << StoredItems{{"user", QStringLiteral("álvaro").toUtf8()}, {"password", QByteArray("p€ss")}}
        << QStringLiteral("álvaro") << QStringLiteral("p€ss") << true;
    QTest::newRow("empty items still count")
        << StoredItems{{"user", QByteArray()}, {"password", QByteArray()}} << QString() << QString() << true;
    QTest::newRow("user only") << StoredItems{{"user", QByteArray("demo")}} << QString() << QString()
                               << false;
    QTest::newRow("password only") << StoredItems{{"password", QByteArray("x")}} << QString() << QString()
                                   << false;
}

void tst_LoginView::fillFromStore() {
    QFETCH(StoredItems, stored);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, ticked);
    m_screen = std::make_unique<ScreenFixture>();
    // Only the keys in the row's map are stored, so a missing item is really absent and not just
    // empty. This comes before show(), because the inputs are compared as soon as show() returns.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_screen->store->setItem(it.key(), it.value());
    auto* view = m_screen->show(new LoginView());
    QCOMPARE(view->userTI()->text(), user);
    QCOMPARE(view->passwordTI()->text(), password);
    QCOMPARE(view->persistChkBox()->isSelected(), ticked);
}

// After sign-out the screen comes back with what its inputs held, not with the store's items.
void tst_LoginView::fillHappensOnceInTheScreensLife() {
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->store->setItem("user", "demo.student");
    m_screen->store->setItem("password", "secret");
    auto* view = m_screen->show(new LoginView());
    QCOMPARE(view->userTI()->text(), QStringLiteral("demo.student"));

    // Both inputs now differ from the store, so a second fill would show at once as "demo.student"
    // and "secret".
    view->userTI()->setText(QStringLiteral("someone.else"));
    view->passwordTI()->setText(QString());
    view->setParent(nullptr);
    // Leaving the parent need not unwire the view at once, so the test waits for it. Without the
    // wait, show() could put the view back before the container let go of it, and no second wiring
    // would be tested.
    QTRY_VERIFY(!m_screen->container.isWired(*view));
    m_screen->show(view);
    // The view is wired a second time here, the moment at which a repeated fill would overwrite
    // the inputs.
    QVERIFY(m_screen->container.isWired(*view));
    QCOMPARE(view->userTI()->text(), QStringLiteral("someone.else"));
    QCOMPARE(view->passwordTI()->text(), QString());
    // The tick came from the first fill and stays, although the password input is now empty.
    QVERIFY(view->persistChkBox()->isSelected());
}

// The sent column holds the lines in the message log after one tap. A login line quotes the user
// and the password as typed and ends with "persist" when the box is ticked.
void tst_LoginView::taps_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("tap");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("login, both empty, unticked")
        << QString() << QString() << false << "login" << QStringList{"login '' '' "};
    QTest::newRow("login as typed, spaces kept")
        << QStringLiteral(" demo.student ") << QStringLiteral("lumeth-demo-2026") << true << "login"
        << QStringList{"login ' demo.student ' 'lumeth-demo-2026' persist"};
    // A typed user and a ticked box make no difference to this tap: it sends the navigation and no
    // login.
    QTest::newRow("guest") << QStringLiteral("typed") << QString() << true << "guest"
                           << QStringList{"navigate vm/config"};
    QTest::newRow("site link opens the site, sends nothing")
        << QString() << QString() << false << "link" << QStringList{};
}

void tst_LoginView::taps() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, tick);
    QFETCH(QString, tap);
    QFETCH(QStringList, sent);
    m_screen = std::make_unique<ScreenFixture>();
    auto* view = m_screen->show(new LoginView());
    QList<QUrl> opened;
    // The handler records the address, which is how the last check knows that the link was
    // followed.
    SystemBrowser::setHandler([&](const QUrl& url) { opened << url; });

    view->userTI()->setText(user);
    view->passwordTI()->setText(password);
    // The box starts unticked because nothing is stored, and it is ticked by a click, so its own
    // toggling is covered as well.
    if (tick)
        QTest::mouseClick(view->persistChkBox(), Qt::LeftButton);
    QCOMPARE(view->persistChkBox()->isSelected(), tick);
    // The widgets have different classes, so each branch is cast to give the conditional one type.
    // A tap that is neither "login" nor "guest" means the site link.
    QWidget* target = tap == QLatin1String("login")   ? static_cast<QWidget*>(view->loginButton())
                      : tap == QLatin1String("guest") ? static_cast<QWidget*>(view->guestButton())
                                                      : static_cast<QWidget*>(view->siteLink());
    QTest::mouseClick(target, Qt::LeftButton);
    // The message's trailing space only stands for persist off.
    QStringList got = m_screen->messages.take();
    // A logged line such as "login '' ''" becomes "login '' '' ", the form the data rows use;
    // lines ending in "persist" and navigation lines stay as they are.
    for (QString& line : got) {
        if (line.startsWith(QLatin1String("login")) && !line.endsWith(QLatin1String("persist")))
            line += QLatin1Char(' ');
    }
    QCOMPARE(got, sent);
    // The link must open the site's address exactly once, and the other taps must open nothing.
    QCOMPARE(opened, tap == QLatin1String("link") ? QList<QUrl>{QUrl(LumethSpecificConstants().SITE_URL())}
                                                  : QList<QUrl>{});
    SystemBrowser::setHandler({});
}

// Notices in order; each column after the notices is the state once every move ended.
void tst_LoginView::raisedGroupHidesTheWholeLogo_data() {
    // The same five devices as in logoPerClass_data(): the logo's picture changes among them, so
    // the lift that clears it is checked on each.
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::newRow("old phone at 160") << 160 << QSize(320, 480);
    QTest::newRow("other 160 phone") << 160 << QSize(480, 800);
    QTest::newRow("240") << 240 << QSize(480, 800);
    QTest::newRow("320") << 320 << QSize(720, 1280);
    QTest::newRow("480") << 480 << QSize(1080, 1920);
}

// With the keyboard up no part of the logo shows above the inputs, and the inputs are whole.
void tst_LoginView::raisedGroupHidesTheWholeLogo() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("AND 33"));
    // init() ran this under 240, so it runs again now that the row's own density class and size
    // are set.
    skin::initialize();
    m_screen = std::make_unique<ScreenFixture>(size);
    m_screen->root.show();
    // The root must be on the screen first, since a child counts as visible only when its
    // ancestors are shown.
    QVERIFY(QTest::qWaitForWindowExposed(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    // Runs posted events, such as layout requests, so the notice meets a view that has been laid
    // out.
    QCoreApplication::processEvents();
    notice(view->userTI(), Notice::Activating);
    QTRY_VERIFY(view->moveUp()->state() != QAbstractAnimation::Running);
    QVERIFY(view->moved());
    // The logo sits inside the group, so its position is mapped to the view, where y = 0 is the
    // top edge of the screen.
    const QRect logo(view->logo()->mapTo(view, QPoint(0, 0)), view->logo()->size());
    // QRect::bottom() is the last row inside the rectangle. A logo 100 high at y = -100 ends at -1
    // and passes; at y = -99 it ends at 0 and the message reports 1 px.
    QVERIFY2(logo.bottom() < 0, qPrintable(QStringLiteral("%1 px of the logo show").arg(logo.bottom() + 1)));
    // The other limit of the lift: raised any further, the group would lose the top of the user
    // input.
    QVERIFY(view->userTI()->mapTo(view, QPoint(0, 0)).y() >= 0);
}

void tst_LoginView::keyboardMoves_data() {
    QTest::addColumn<QString>("os");
    // "user+", "password+": activating on that input; "user-", "password-": deactivate on it,
    // "@password" appended: naming the password's editing field as the next focus; "screen-": a
    // deactivate on the screen itself.
    QTest::addColumn<QStringList>("notices");
    // These three columns are read after the last step. The moves column counts the finished
    // signals of moveUp(), and an empty focus column means that the focus is not checked.
    QTest::addColumn<bool>("raised");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("focus");

    const QString android = QStringLiteral("AND 33");
    const QString ios = QStringLiteral("IOS 17.2");
    QTest::newRow("keyboard comes: up, focus back in the input")
        << android << QStringList{"user+"} << true << 1 << "userTI";
    QTest::newRow("keyboard comes and goes: back down")
        << android << QStringList{"user+", "user-"} << false << 2 << "";
    QTest::newRow("the screen's own run after the input's changes nothing")
        << android << QStringList{"user+", "user-", "screen-"} << false << 2 << "";
    // The password's notice finds the group already up. The focus expected at the end is that of
    // the user input, whose notice started the only move.
    QTest::newRow("second input while up: no second move")
        << android << QStringList{"user+", "password+"} << true << 1 << "userTI";
    QTest::newRow("deactivate while down changes nothing")
        << android << QStringList{"user-", "screen-"} << false << 0 << "";
    // Here the next focus is another input, so the group stays up and the password's own notice
    // has nothing left to do: one move in all.
    QTest::newRow("iOS: deactivate naming the next input stays up")
        << ios << QStringList{"user+", "user-@password", "password+"} << true << 1 << "userTI";
    QTest::newRow("iOS: deactivate naming no input goes down")
        << ios << QStringList{"user+", "user-"} << false << 2 << "";
    // The same notice that holds the group up on iOS is a plain deactivation here: one move up and
    // one down make 2.
    QTest::newRow("other platforms ignore the next focus")
        << android << QStringList{"user+", "user-@password"} << false << 2 << "";
}

void tst_LoginView::keyboardMoves() {
    QFETCH(QString, os);
    QFETCH(QStringList, notices);
    QFETCH(bool, raised);
    QFETCH(int, moves);
    QFETCH(QString, focus);
    // Set before the screen is built, so the view meets the row's platform however early it asks
    // for it.
    DeviceInfo::setRuntimeVersionOverride(os);
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    QCoreApplication::processEvents();
    const int rest = view->inputContainer()->y();
    QCOMPARE(rest, view->restingY());
    // y grows downwards, so the raised place has the smaller value.
    QVERIFY(view->raisedY() < rest);
    QSignalSpy ended(view->moveUp(), &QAbstractAnimation::finished);

    for (const QString& step : notices) {
        // A "screen-" step falls to the password input here, but that branch sends its event to
        // the view and does not use the pick.
        SkinnableTextInput* input =
            step.startsWith(QLatin1String("user")) ? view->userTI() : view->passwordTI();
        // The next focus is the input's inner editing field, because that is the widget that
        // really takes the focus.
        QWidget* related =
            step.endsWith(QLatin1String("@password")) ? view->passwordTI()->textDisplay() : nullptr;
        const bool coming = step.contains(QLatin1Char('+'));
        if (step.startsWith(QLatin1String("screen"))) {
            SoftKeyboardEvent event(QString::fromLatin1(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE),
                                    nullptr);
            view->dispatchEvent(event);
        } else {
            notice(input, coming ? Notice::Activating : Notice::Deactivate, related);
        }
        // A notice that changes nothing starts no move and skips this block. The state has to be
        // read before any events run, to catch the move at its beginning.
        if (view->moveUp()->state() == QAbstractAnimation::Running) {
            // While a move plays the group is hidden and exactly one snapshot stands in its place.
            QVERIFY(view->inputContainer()->isHidden());
            QCOMPARE(snapshotsOn(*view), 1);
            QCOMPARE(view->inputContainerBitmap()->parentWidget(), view);
            // As wide as the screen less the insets (30 and 30 at 240), see-through where the group
            // draws nothing (beside the logo).
            QCOMPARE(view->inputContainerBitmap()->x(), 30);
            QCOMPARE(view->inputContainerBitmap()->width(), 480 - 60);
            const QImage snapshot =
                qobject_cast<BitmapImage*>(view->inputContainerBitmap())->currentPixmap().toImage();
            // The picture is 420 wide like the widget that shows it, so the snapshot is neither
            // stretched nor cut sideways.
            QCOMPARE(snapshot.width(), 480 - 60);
            QCOMPARE(qAlpha(snapshot.pixel(0, 0)), 0);
            // Each move plays to its end before the next step, so no move is turned back here;
            // oppositeNoticeWhileMoving() covers that.
            QTRY_VERIFY(view->moveUp()->state() != QAbstractAnimation::Running);
        }
    }
    QCOMPARE(ended.size(), moves);
    QCOMPARE(view->moved(), raised);
    // The group was hidden during each move, so it must be shown again after the last one, at the
    // place that fits the final state.
    QVERIFY(view->inputContainer()->isVisible());
    QCOMPARE(view->inputContainer()->y(), raised ? view->raisedY() : rest);
    QCOMPARE(snapshotsOn(*view), 0);
    // The column holds an object name, which findChild() looks up at any depth below the view. The
    // check is retried because the focus may return only after some events have run.
    if (!focus.isEmpty())
        QTRY_VERIFY(view->findChild<QWidget*>(focus)->hasFocus());
}

void tst_LoginView::oppositeNoticeWhileMoving_data() {
    // The firstUp column picks the move that gets interrupted, and raised tells where the group
    // must end. Turning back an upward move appears for Android only, as iOS lets that move
    // finish.
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("firstUp");
    QTest::addColumn<bool>("raised");

    QTest::newRow("deactivation during the upward move (Android)")
        << QStringLiteral("AND 33") << true << false;
    QTest::newRow("keyboard again during the downward move (Android)")
        << QStringLiteral("AND 33") << false << true;
    QTest::newRow("keyboard again during the downward move (iOS)")
        << QStringLiteral("IOS 17.2") << false << true;
}

// A notice that turns a move back mid-way: one end, each snapshot off the screen exactly once, the
// group visible at the end of the last move started.
void tst_LoginView::oppositeNoticeWhileMoving() {
    QFETCH(QString, os);
    QFETCH(bool, firstUp);
    QFETCH(bool, raised);
    DeviceInfo::setRuntimeVersionOverride(os);
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    QSignalSpy ended(view->moveUp(), &QAbstractAnimation::finished);
    // A downward move can only start from the raised place, so a whole upward move is played
    // first. Its end is cleared from the spy, which then counts from the downward move on.
    if (!firstUp) {
        notice(view->userTI(), Notice::Activating);
        QTRY_COMPARE(ended.size(), 1);
        ended.clear();
        notice(view->userTI(), Notice::Deactivate);
    } else {
        notice(view->userTI(), Notice::Activating);
    }
    // A QPointer becomes null when its widget is deleted, so the checks after the next notice can
    // tell a deleted snapshot from one that still exists.
    QPointer<QWidget> first = view->inputContainerBitmap();
    QVERIFY(first);
    QTRY_VERIFY(view->moveUp()->currentTime() > LoginView::kMoveDuration / 4);
    // Read just before the notice that turns the move, since this snapshot may be gone right after
    // it.
    const int midway = first->y();

    notice(view->userTI(), firstUp ? Notice::Deactivate : Notice::Activating);
    QPointer<QWidget> second = view->inputContainerBitmap();
    QVERIFY(second && second != first);
    // The old snapshot may be deleted at once or merely taken out of the view; either way it is
    // off the screen.
    QVERIFY(!first || first->parentWidget() != view);
    QCOMPARE(snapshotsOn(*view), 1);
    // The new move goes on from where the old one was.
    QVERIFY(qAbs(second->y() - midway) <= 1);
    // The interrupted move must not report an end of its own; only the move that replaced it does.
    QTRY_COMPARE(ended.size(), 1);
    QCoreApplication::processEvents();
    // Counted again after events have run, so that a second end arriving late would be noticed.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(view->moved(), raised);
    QCOMPARE(snapshotsOn(*view), 0);
    QVERIFY(view->inputContainer()->isVisible());
    QCOMPARE(view->inputContainer()->y(), raised ? view->raisedY() : view->restingY());
}

// On iOS a deactivation that arrives while the group moves up changes nothing.
void tst_LoginView::iosKeepsTheUpwardMoveOnDeactivation() {
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("IOS 17.2"));
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    QSignalSpy ended(view->moveUp(), &QAbstractAnimation::finished);
    notice(view->userTI(), Notice::Activating);
    QPointer<QWidget> snapshot = view->inputContainerBitmap();
    // The same notice brings the group down on iOS once the upward move has ended, as
    // keyboardMoves_data() shows. What differs here is that the move is still playing.
    notice(view->userTI(), Notice::Deactivate);
    // The same snapshot object as before the notice shows that the move was neither restarted nor
    // turned back.
    QCOMPARE(view->inputContainerBitmap(), snapshot.data());
    QCOMPARE(view->moveUp()->direction(), QAbstractAnimation::Forward);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(view->moved());
    QCOMPARE(view->inputContainer()->y(), view->raisedY());
}

// Signed in with the group up (or moving), the screen comes back after sign-out with the group at
// rest.
void tst_LoginView::leavingTheScreenTakesTheKeyboardAlong() {
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    notice(view->userTI(), Notice::Activating);
    // Makes sure that the view leaves in mid-move; with a finished move the checks on the snapshot
    // would prove nothing.
    QVERIFY(view->moveUp()->state() == QAbstractAnimation::Running);
    view->hide();
    view->setParent(nullptr);
    // No events run before these checks, so stopping the move, resetting moved() and removing the
    // snapshot must all happen within the two calls above.
    QCOMPARE(view->moveUp()->state(), QAbstractAnimation::Stopped);
    QVERIFY(!view->moved());
    QCOMPARE(snapshotsOn(*view), 0);
    m_screen->show(view);
    // The move had hidden the group, so it must be visible again as well as back in its place.
    QVERIFY(view->inputContainer()->isVisible());
    QCOMPARE(view->inputContainer()->y(), view->restingY());
}

// On the desktop the keyboard notices come from the focus.
void tst_LoginView::focusDrivesTheMove() {
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("Linux 6.1"));
    m_screen = std::make_unique<ScreenFixture>();
    m_screen->root.show();
    m_screen->root.activateWindow();
    // Being exposed is not enough here: widgets get the keyboard focus only in the active window,
    // and without focus no notice would come.
    QVERIFY(QTest::qWaitForWindowActive(&m_screen->root));
    auto* view = m_screen->show(new LoginView());
    QSignalSpy ended(view->moveUp(), &QAbstractAnimation::finished);

    view->userTI()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(view->moved());
    // The focus set on the input belongs to its inner line edit. Hiding the group for the move
    // takes it away, so it has to return once the group is shown again.
    QTRY_VERIFY(view->userTI()->textDisplay()->hasFocus());
    // Hiding the group while it moved took nothing down.
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 1);

    // Going from one input to the other must neither lower the group nor start another move.
    view->passwordTI()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(view->moveUp()->state(), QAbstractAnimation::Stopped);
    QVERIFY(view->moved());

    view->guestButton()->setFocusPolicy(Qt::StrongFocus);
    // The focus goes to a widget that takes no text, which counts as the keyboard leaving: the
    // second move ends with the group at rest.
    view->guestButton()->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(ended.size(), 2);
    QVERIFY(!view->moved());
    QCOMPARE(view->inputContainer()->y(), view->restingY());
}

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_LoginView)
#include "tst_LoginView.moc"
