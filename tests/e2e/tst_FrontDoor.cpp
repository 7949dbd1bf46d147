// The front door through the real app against the stand-in service: sign-in (typed, remembered,
// refused, failing), guest entry, the set-up screen's choices and the exam start, sign-out; and
// grabs of the login screen, the set-up screen and its pop-overs, and the subject selection, on
// one device per run (LUMETH_SCREEN_DEVICE, such as "240:480x800" or "160:320x480"), into
// LUMETH_SCREENS_DIR/<class>/ ("<class>" is "160-old" for a small old phone).
#include "Input.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ScreenRun.h"
#include "ShellFixture.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/net/HttpService.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/StyledLabel.h"
#include "platform/ui/SystemBrowser.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "view/components/DifficultyPopOver.h"
#include "view/components/ErrorAlert.h"
#include "view/components/LoadingOverlay.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/ConfigView.h"
#include "view/LoginView.h"
#include "view/renderers/SubjectsListItemRenderer.h"
#include "widgets/ExtendedStyleableTextField.h"

#include <QDir>
#include <QEventLoop>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <atomic>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

const QString kDemoUser = QStringLiteral("demo.student");
const QString kDemoPassword = QStringLiteral("lumeth-demo-2026");

// A subject-list peer of the test's own: answers the guest path's subject list with `subjects`
// (and nothing else).
class SubjectPeer {
public:
    // Port 0 lets the system pick a free port, so parallel runs don't collide; listen() returns
    // the port it got, or 0 on failure, which becomes the result here. The route captures `this`,
    // so the peer has to stay where it is for as long as the app may send requests.
    bool start(const QJsonArray& subjects) {
        m_subjects = subjects;
        m_server.route(QStringLiteral("/kovda/DruvelDemo"), [this](const QHttpServerRequest&) {
            ++requests;
            return QHttpServerResponse(QJsonDocument(m_subjects).toJson());
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        return m_port != 0;
    }
    // Meaningful after start() has returned true; before that the port in it is 0.
    [[nodiscard]] QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // Raised once per subject-list request answered, so a test can tell a single request from a
    // repeated one.
    int requests = 0;

private:
    QHttpServer m_server;
    QJsonArray m_subjects;
    quint16 m_port = 0;
};

// The device's secret store as it behaves: every read waits for its answer in a local event loop
// of its thread. While `busy` says so (a sign-in under way), a read waits until it no longer does
// (bounded).
class WaitingStore final : public MemoryLocalStore {
public:
    // With the flag down, or no flag set, the read goes straight to the memory store. With it up,
    // the local loop keeps delivering timers and network answers but holds back user input, so a
    // sign-in's answer can be handled in the middle of this read when both share a thread.
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        if (busy && *busy) {
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!*busy)
                    loop.quit();
            });
            poll.start(5);
            // The upper bound: after ten seconds the read goes on even if the flag is still up, so
            // a stuck sign-in ends in a failed check and not in a hang. With the loop as its
            // context, the shot is dropped when the loop goes out of scope first.
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            ++waitedReads;
        }
        return MemoryLocalStore::item(name);
    }
    // Borrowed from the configuration, which therefore has to outlive reads from this store. Null
    // means that reads never wait.
    const std::atomic<bool>* busy = nullptr;
    // Counts the reads that found the flag up, including those released by the ten-second bound.
    // Atomic because reads may run on the store's thread while the test looks at the number from
    // its own.
    std::atomic<int> waitedReads = 0;
};

// The edition with the real store arrangement (credentials read ahead on the store's thread while
// the window is made) over a store that waits like the device's.
class WaitingStoreConfiguration final : public EditionConfiguration {
public:
    explicit WaitingStoreConfiguration(const QString& baseUrl)
        : EditionConfiguration(baseUrl) {}
    // A borrowed view of the store handed out by makeLocalStore(), null until that has run.
    // Mutable because makeLocalStore() is const and still has to set it.
    mutable WaitingStore* store = nullptr;
    // Kept by the window's thread, read by the store's.
    std::atomic<bool> busy = false;

protected:
    // The credentials go in before the store is returned, so the very first read already finds
    // them. Ownership passes to the caller; the raw pointer is taken before the return because
    // `made` is empty afterwards.
    [[nodiscard]] std::unique_ptr<EncryptedLocalStore> makeLocalStore() const override {
        auto made = std::make_unique<WaitingStore>();
        made->setItem(QStringLiteral("user"), kDemoUser.toUtf8());
        made->setItem(QStringLiteral("password"), kDemoPassword.toUtf8());
        made->busy = &busy;
        store = made.get();
        return made;
    }
};

} // namespace

// Drives the app as a user would, by taps and typed keys, and checks the visible screen, the open
// pop-ups and the model behind them. A test hands a configuration to startApp(), or builds the
// fixture itself when something has to be connected before the window shows, then works through
// m_shell until cleanup() drops it. Tests that need the service to misbehave start a service or
// peer of their own; the others share m_service. Answers arrive asynchronously, so a state change
// is awaited with the QTRY macros before plain comparisons follow.
class tst_FrontDoor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rememberedSignInThenAutomaticSignIn();
    void signInAnswerDuringTheStoreRead();
    void refusedSignIn_data();
    void refusedSignIn();
    void failingAccountService_data();
    void failingAccountService();
    void guestChoosesAndStarts();
    void failedSubjectRequestAsksAgain();
    void emptySubjectList();
    void longSubjectNameIsClipped();
    void backKeyWithSubjectsOpenSignsOut();

private:
    // The app on its window, started, showing its first screen.
    ShellFixture& startApp(std::unique_ptr<CommonConfiguration> configuration);
    [[nodiscard]] LoginView* loginView() const;
    [[nodiscard]] ConfigView* configView() const;
    [[nodiscard]] QStringList alertTexts() const;
    void closeAlerts();
    void waitForMoveEnd(LoginView* view);
    void save(const QString& name);

    // One process for the whole run, started in initTestCase() without switches. Switches are
    // given at start, so tests that need some run a second process beside it.
    SampleServiceProcess m_service;
    // Null between tests. loginView(), configView(), the alert helpers and save() dereference it
    // unchecked, so the fixture has to exist before they are called.
    std::unique_ptr<ShellFixture> m_shell;
    ScreenRun m_run;
};

// A failed check here makes Qt Test skip the test functions altogether, so they may rely on the
// run's device and the shared service being there. The version override is set once and stays for
// the whole run.
void tst_FrontDoor::initTestCase() {
    QVERIFY(m_run.start());
    DeviceInfo::setRuntimeVersionOverride(QStringLiteral("AND 33"));
    QVERIFY2(m_service.start(), "the stand-in service did not start");
}

// Swallows links the app wants to open, so no real browser comes up and takes the focus from the
// window under test.
void tst_FrontDoor::init() {
    SystemBrowser::setHandler([](const QUrl&) {});
}

// The app goes first, while the swallowing handler is still in place, so a link opened during its
// teardown doesn't reach a browser either.
void tst_FrontDoor::cleanup() {
    m_shell.reset();
    SystemBrowser::setHandler({});
}

// The returned reference is valid until m_shell is reset or replaced. The configuration is moved
// in, so a test that wants to look at it later has to keep a raw pointer from before the call.
ShellFixture& tst_FrontDoor::startApp(std::unique_ptr<CommonConfiguration> configuration) {
    m_shell = std::make_unique<ShellFixture>(std::move(configuration), m_run.size(), Screens::Real);
    m_shell->start();
    m_shell->app->show();
    m_shell->app->activateWindow();
    // Not fatal, since some desktops are slow to hand over activation; a test that really depends
    // on keyboard focus then fails at its own check, with this warning as the hint.
    if (!QTest::qWaitForWindowActive(m_shell->app.get()))
        qWarning("the window did not become active");
    return *m_shell;
}

// Null when the screen isn't there or is of another type, because qobject_cast passes null
// through.
LoginView* tst_FrontDoor::loginView() const {
    return qobject_cast<LoginView*>(m_shell->app->vm()->screen(QStringLiteral("login")));
}

ConfigView* tst_FrontDoor::configView() const {
    return qobject_cast<ConfigView*>(m_shell->app->vm()->screen(QStringLiteral("config")));
}

// Comparing the whole list with a one-element list checks count and wording together: a doubled
// alert shows up as two entries.
QStringList tst_FrontDoor::alertTexts() const {
    QStringList texts;
    for (ErrorAlert* alert : m_shell->open<ErrorAlert>())
        texts << alert->messageLabel()->text();
    return texts;
}

// With no alert open the loop does nothing and the wait passes at once, so it can be called
// without knowing whether an alert came. A failing check inside a helper returns from the helper
// alone; the test is marked as failed but its next lines still run.
void tst_FrontDoor::closeAlerts() {
    for (ErrorAlert* alert : m_shell->open<ErrorAlert>())
        tap(alert->closeButton());
    QTRY_VERIFY(m_shell->open<ErrorAlert>().isEmpty());
}

// Positions of the input group are meaningful only after its upward move has ended. The extra
// round of events lets work queued by the end of the move run before the caller compares anything.
void tst_FrontDoor::waitForMoveEnd(LoginView* view) {
    QVERIFY(view);
    QTRY_VERIFY(view->moveUp()->state() != QAbstractAnimation::Running);
    QCoreApplication::processEvents();
}

void tst_FrontDoor::save(const QString& name) {
    // Pop-overs and their fades settle.
    m_run.save(*m_shell->app, name, 350);
}

// Typed sign-in with "remember" ticked; the next start signs in by itself and shows the set-up
// screen.
void tst_FrontDoor::rememberedSignInThenAutomaticSignIn() {
    // The raw pointer is taken before ownership moves into the fixture; it gives access to the
    // store later and dangles once m_shell is reset.
    auto configuration = std::make_unique<ShellConfiguration>(m_service.baseUrl(), true);
    ShellConfiguration* first = configuration.get();
    ShellFixture& shell = startApp(std::move(configuration));
    QCOMPARE(shell.current(), QStringLiteral("login"));
    LoginView* login = loginView();
    QVERIFY(login);
    // No stored items were passed in, so the inputs start empty and the box unticked; the checks
    // at the end of the test would prove nothing otherwise.
    QVERIFY(login->userTI()->text().isEmpty());
    QVERIFY(!login->persistChkBox()->isSelected());
    save(QStringLiteral("login"));

    typeInto(login->userTI(), kDemoUser);
    waitForMoveEnd(login);
    QVERIFY(login->moved());
    // y grows downwards, so a smaller value than at rest means that the group has moved up to make
    // room for the keyboard.
    QVERIFY(login->inputContainer()->y() < login->restingY());
    save(QStringLiteral("login-keyboard-up"));
    typeInto(login->passwordTI(), kDemoPassword);
    QVERIFY(login->moved());
    QCOMPARE(login->passwordTI()->textDisplay()->text(), kDemoPassword);
    tap(login->persistChkBox());
    QVERIFY(login->persistChkBox()->isSelected());
    // Taps on the box and the button leave the keyboard up and the group where it is.
    QVERIFY(login->moved());
    QVERIFY(login->passwordTI()->textDisplay()->hasFocus());
    save(QStringLiteral("login-filled"));

    tap(login->loginButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    QVERIFY(shell.app->pravikModel()->user());
    // These two hold because the box was ticked before the sign-in: what was typed has reached the
    // store by the time the set-up screen shows.
    QCOMPARE(first->store->item(QStringLiteral("user")), kDemoUser.toUtf8());
    QCOMPARE(first->store->item(QStringLiteral("password")), kDemoPassword.toUtf8());
    save(QStringLiteral("config"));

    // Copied out now, because the store belongs to the first app and goes away with it in the next
    // step.
    const StoredItems stored{{QStringLiteral("user"), *first->store->item(QStringLiteral("user"))},
                             {QStringLiteral("password"), *first->store->item(QStringLiteral("password"))}};
    // Reset explicitly: assigning a new fixture inside startApp() would build the second app
    // before destroying the first. From here on `shell`, `login` and `first` must not be used.
    m_shell.reset();
    ShellFixture& second = startApp(std::make_unique<ShellConfiguration>(m_service.baseUrl(), true, stored));
    // Nothing is tapped or typed in this second app, so reaching the set-up screen can come only
    // from the stored pair.
    QTRY_COMPARE(second.current(), QStringLiteral("config"));
    QVERIFY(second.app->pravikModel()->user());
    QVERIFY(second.app->currentView()->isVisible());
    // The login screen that came up meanwhile holds the stored credentials.
    QCOMPARE(loginView()->userTI()->text(), kDemoUser);
    QVERIFY(loginView()->persistChkBox()->isSelected());
}

// The stored sign-in's answer arrives while the login screen would read the store: the set-up
// screen is shown in the end, not merely stored as the path.
void tst_FrontDoor::signInAnswerDuringTheStoreRead() {
    // Doesn't use startApp(), because the loading signal has to be connected after start() has
    // made the model and before the window is shown.
    auto configuration = std::make_unique<WaitingStoreConfiguration>(m_service.baseUrl());
    WaitingStoreConfiguration* config = configuration.get();
    m_shell = std::make_unique<ShellFixture>(std::move(configuration), m_run.size(), Screens::Real);
    m_shell->start();
    // Context object of the connection below. Being local, it cuts the connection on each way out
    // of the test, a failed check included, before cleanup() tears down the model and the
    // configuration that the lambda uses.
    QObject guard;
    PravikModel* model = m_shell->app->pravikModel();
    QObject::connect(model, &PravikModel::loadingChanged, &guard,
                     [config, model] { config->busy = model->loading(); });
    // Filled by makeLocalStore(), so null here would mean that the app never asked this
    // configuration for its store and the rest of the test would check nothing.
    QVERIFY(config->store);
    m_shell->app->show();
    QTRY_VERIFY(m_shell->app->pravikModel()->user());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    // The current path and the visible screen are checked separately: the path may already say
    // "config" while the login screen is still the one on display.
    QVERIFY(configView()->isVisible());
    QVERIFY(!loginView() || !loginView()->isVisible());
    // Zero means that no read ran into a sign-in under way. Had the login screen gone back to the
    // store while the model was loading, that read would have waited and been counted.
    QCOMPARE(config->store->waitedReads, 0);
}

// Seven rows, all ending in the same alert. The first three send a wrong password and differ in
// how the refusal header is written; the last four send the right one but get an answer without a
// usable account, such as "accepted, answer array", which starts the service with
// "--sign-in-answer array".
void tst_FrontDoor::refusedSignIn_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("password");

    QTest::newRow("wrong password") << QStringList{} << QStringLiteral("not-the-password");
    QTest::newRow("refusal header in lower case") << QStringList{"--refusal-header", "lower"}
                                                  << QStringLiteral("wrong");
    QTest::newRow("refusal header in upper case") << QStringList{"--refusal-header", "upper"}
                                                  << QStringLiteral("wrong");
    for (const char* kind : {"no-resultado", "array", "text", "empty"})
        QTest::newRow(qPrintable(QStringLiteral("accepted, answer %1").arg(QLatin1String(kind))))
            << QStringList{"--sign-in-answer", QString::fromLatin1(kind)} << kDemoPassword;
}

// One INFO alert, the overlay gone, the inputs as typed, and still on the login screen.
void tst_FrontDoor::refusedSignIn() {
    QFETCH(QStringList, switches);
    QFETCH(QString, password);
    SampleServiceProcess service;
    QVERIFY(service.start(switches));
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(service.baseUrl(), true));
    LoginView* login = loginView();
    typeInto(login->userTI(), kDemoUser);
    typeInto(login->passwordTI(), password);
    tap(login->loginButton());
    QTRY_COMPARE(alertTexts().size(), 1);
    // One more round of events, so that a second alert already queued would show up in the exact
    // comparison that follows.
    QCoreApplication::processEvents();
    QCOMPARE(alertTexts(), QStringList{ResourceBundle::text("pravik", "erroralert.login.failure")});
    QVERIFY(!shell.app->pravikModel()->loading());
    QVERIFY(!shell.app->questionLoadingBI()->isVisible());
    QCOMPARE(shell.current(), QStringLiteral("login"));
    QCOMPARE(login->userTI()->text(), kDemoUser);
    QCOMPARE(login->passwordTI()->text(), password);
    QVERIFY(!shell.app->pravikModel()->user());
    // One row takes the picture, so the others don't overwrite it with the same name. The
    // comparison goes by content, since QLatin1String compares the characters and not the
    // pointers.
    if (QTest::currentDataTag() == QLatin1String("wrong password"))
        save(QStringLiteral("login-refused"));
    closeAlerts();
    // Usable again: a second try goes out and is refused the same way.
    tap(login->loginButton());
    // closeAlerts() has waited until none was open, so this one alert must come from the second
    // attempt.
    QTRY_COMPARE(alertTexts().size(), 1);
}

// Three ways to get no usable answer: none in time, an error status, and a body that breaks off
// after the answer has begun.
void tst_FrontDoor::failingAccountService_data() {
    QTest::addColumn<QStringList>("switches");

    QTest::newRow("silent") << QStringList{"--delay", "60000"};
    QTest::newRow("status 500") << QStringList{"--force-status", "500"};
    QTest::newRow("connection dropped mid-body") << QStringList{"--drop-mid-body"};
}

void tst_FrontDoor::failingAccountService() {
    QFETCH(QStringList, switches);
    SampleServiceProcess service;
    QVERIFY(service.start(switches));
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(service.baseUrl(), true));
    // Has to be set before the tap that sends the request. 1500 runs out long before the silent
    // row's delay of 60000 and within the five seconds that QTRY_COMPARE waits by default; a
    // longer limit would fail the test before the alert could come.
    shell.app->container()->get<HttpService>(QStringLiteral("loginService"))->setTransferTimeout(1500);
    LoginView* login = loginView();
    typeInto(login->userTI(), kDemoUser);
    typeInto(login->passwordTI(), kDemoPassword);
    tap(login->loginButton());
    // Seeing the overlay up first gives the later check that it is gone its meaning; without this,
    // an overlay that never showed would pass too.
    QTRY_VERIFY(shell.app->questionLoadingBI()->isVisible());
    QTRY_COMPARE(alertTexts().size(), 1);
    QTRY_VERIFY(!shell.app->questionLoadingBI()->isVisible());
    // A failure reported twice would raise its second alert a little later, so the count is taken
    // again after a pause.
    QTest::qWait(200);
    QCOMPARE(alertTexts().size(), 1);
    QVERIFY(!shell.app->pravikModel()->loading());
    QCOMPARE(shell.current(), QStringLiteral("login"));
    closeAlerts();
    // Guest entry has to work although the service still fails, and also shows that the failed
    // sign-in left the login screen usable.
    tap(login->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
}

// A guest sets 25 questions, the low difficulty and two subjects, and starts: the service's answer
// holds only questions of those subjects; back on the set-up screen signs out.
void tst_FrontDoor::guestChoosesAndStarts() {
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(m_service.baseUrl(), true));
    tap(loginView()->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    ConfigView* config = configView();
    QVERIFY(config->nextBtn()->isVisible());

    tap(config->numQuestionsButton());
    QTRY_VERIFY(config->numQuestionsCallout()->isOpen());
    ItemList* counts = config->numQuestionsCallout()->list();
    // The count offered before a choice is made is 50, so the 25 checked later can't be the
    // starting value.
    QCOMPARE(counts->selectedItem().toDouble(), 50.0);
    save(QStringLiteral("config-count-open"));
    ItemRenderer* row25 = counts->rendererAt(1);
    QVERIFY(row25);
    tap(row25);
    QTRY_VERIFY(!config->numQuestionsCallout()->isOpen());
    // The choice goes out once the closing fade has ended.
    QTRY_COMPARE(shell.app->pravikModel()->pravikConfig()->numQuestions(), 25.0);

    tap(config->difficultyButton());
    QTRY_VERIFY(config->difficultyCallout()->isOpen());
    ItemList* levels = config->difficultyCallout()->list();
    // Medium is preselected; the low level in row 0 is therefore a real change, visible in the
    // model and in the button's style name.
    QCOMPARE(levels->selectedItem().toString(), QStringLiteral("difficultyMedium"));
    save(QStringLiteral("config-difficulty-open"));
    tap(levels->rendererAt(0));
    QTRY_VERIFY(!config->difficultyCallout()->isOpen());
    QTRY_COMPARE(shell.app->pravikModel()->pravikConfig()->difficulty(), QStringLiteral("difficultyLow"));
    QCOMPARE(config->difficultyButton()->styleName(), QStringLiteral("actionIconBtn difficultyLowBtn"));

    tap(config->customizeButton());
    QTRY_COMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
    QuestionBreakdownPopUpContainer* subjects = shell.open<QuestionBreakdownPopUpContainer>().first();
    // The pop-up fills the stage but for a fixed margin, 14 across and 24 down: on a stage of 320
    // by 480 it measures 306 by 456.
    QCOMPARE(subjects->width(), shell.stage->width() - 14);
    QCOMPARE(subjects->height(), shell.stage->height() - 24);
    ItemList* list = subjects->findChild<ItemList*>(QStringLiteral("subjectList"));
    QVERIFY(list);
    // Rows are made a little after the pop-up opens, and a tap needs the row's renderer to exist.
    QTRY_VERIFY(list->rendererAt(0));
    // Nothing is preselected, so the two indices awaited below come from the two taps.
    QVERIFY(list->selectedIndices().isEmpty());
    save(QStringLiteral("subjects-open"));
    tap(list->rendererAt(0));
    tap(list->rendererAt(2));
    QTRY_COMPARE(list->selectedIndices().size(), 2);
    save(QStringLiteral("subjects-chosen"));
    const SubjectListPtr all = shell.app->pravikModel()->subjects();
    // Relies on the list showing the subjects in the model's order, so that rows 0 and 2 are
    // entries 0 and 2. Abbreviations and names are both kept because a question may carry its
    // subject in either form.
    const QStringList chosen{all->at(0)->abreviation(), all->at(2)->abreviation()};
    const QStringList chosenNames{all->at(0)->name(), all->at(2)->name()};
    tap(subjects->findChild<SkinnableButton*>(QStringLiteral("acceptButton")));
    QTRY_VERIFY(shell.open<QuestionBreakdownPopUpContainer>().isEmpty());
    const auto stored = shell.app->pravikModel()->pravikConfig()->selectedSubjects();
    // A null selection means that none was stored; accepting replaces it with a list, here of two.
    QVERIFY(stored);
    QCOMPARE(stored->size(), 2);

    tap(config->nextBtn());
    QTRY_VERIFY(shell.app->pravikModel()->questionsData());
    const QuestionDataListPtr exam = shell.app->pravikModel()->questionsData();
    // 25 is an upper limit and not the expected size: two subjects at low difficulty may not have
    // that many questions.
    QVERIFY(exam->size() >= 1 && exam->size() <= 25);
    // The contents fetched so far belong to the chosen subjects.
    QTRY_VERIFY(exam->at(0)->question());
    // Questions are fetched piecemeal, so slots still without one are skipped. The counter makes
    // sure that at least one was really compared; a loop over nothing but empty slots would
    // otherwise pass.
    int seen = 0;
    for (const QuestionDataPtr& slot : *exam) {
        if (!slot->question())
            continue;
        const QString subject = slot->question()->subject();
        QVERIFY2(chosen.contains(subject) || chosenNames.contains(subject), qPrintable(subject));
        ++seen;
    }
    QVERIFY(seen >= 1);
    closeAlerts(); // fewer matched than asked for: the service's own notice

    // Back on the set-up screen: signed out, on the login screen.
    shell.app->navigationHandler(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    // Escape plays the part of the device's back key.
    QTest::keyClick(shell.app.get(), Qt::Key_Escape);
    QTRY_COMPARE(shell.current(), QStringLiteral("login"));
    QCOMPARE(shell.backDefaults, 0);
    // Signing out clears the stored choice back to null, so the next user doesn't inherit this
    // guest's subjects.
    QVERIFY(!shell.app->pravikModel()->pravikConfig()->selectedSubjects());
}

// A failed request must not count as an answer: the model's subjects stay null, so the second tap
// on the same button asks again and raises the alert again. The service answers with status 500
// throughout, yet guest entry still reaches the set-up screen.
void tst_FrontDoor::failedSubjectRequestAsksAgain() {
    SampleServiceProcess service;
    QVERIFY(service.start({"--force-status", "500"}));
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(service.baseUrl(), true));
    tap(loginView()->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    const QString generic = ResourceBundle::text("pravik", "erroralert.generic.line1");
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(configView()->customizeButton());
        QTRY_COMPARE(alertTexts(), QStringList{generic});
        // Leaves time for a second alert or a late pop-up, which the following checks would then
        // catch.
        QTest::qWait(200);
        QCOMPARE(alertTexts(), QStringList{generic});
        QVERIFY(shell.open<QuestionBreakdownPopUpContainer>().isEmpty());
        QVERIFY(!shell.app->pravikModel()->subjects());
        closeAlerts();
    }
}

// An empty list is a proper answer, unlike a failed request: the pop-up opens with no rows, and
// accepting stores a list that is empty but not null.
void tst_FrontDoor::emptySubjectList() {
    SubjectPeer peer;
    QVERIFY(peer.start(QJsonArray{}));
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(peer.baseUrl(), true));
    tap(loginView()->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    tap(configView()->customizeButton());
    QTRY_COMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
    QuestionBreakdownPopUpContainer* subjects = shell.open<QuestionBreakdownPopUpContainer>().first();
    QCOMPARE(subjects->findChild<ItemList*>(QStringLiteral("subjectList"))->count(), 0);
    tap(subjects->findChild<SkinnableButton*>(QStringLiteral("acceptButton")));
    QTRY_VERIFY(shell.open<QuestionBreakdownPopUpContainer>().isEmpty());
    const auto stored = shell.app->pravikModel()->pravikConfig()->selectedSubjects();
    QVERIFY(stored);
    QVERIFY(stored->isEmpty());
    // Opening and accepting together cost one request; an empty answer doesn't make the app ask
    // again.
    QCOMPARE(peer.requests, 1);
}

void tst_FrontDoor::longSubjectNameIsClipped() {
    const QString longName = QStringLiteral("History of Science, Technology and Medicine in the Early Modern "
                                            "Mediterranean World, with Sources");
    // The second subject is there for its row: its position shows where the first one ends.
    SubjectPeer peer;
    QVERIFY(peer.start(QJsonArray{
        QJsonObject{{"Asignatura", longName}, {"Abreviatura", "HIS"}, {"Preguntas", 12}},
        QJsonObject{{"Asignatura", "Chemistry"}, {"Abreviatura", "CHE"}, {"Preguntas", 20}}}));
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(peer.baseUrl(), true));
    tap(loginView()->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    tap(configView()->customizeButton());
    QTRY_COMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
    ItemList* list = shell.open<QuestionBreakdownPopUpContainer>().first()->findChild<ItemList*>(
        QStringLiteral("subjectList"));
    QTRY_VERIFY(list->rendererAt(1));
    auto* first = qobject_cast<SubjectsListItemRenderer*>(list->rendererAt(0));
    auto* second = qobject_cast<SubjectsListItemRenderer*>(list->rendererAt(1));
    QVERIFY(first && second);
    ExtendedStyleableTextField* text = first->styleableText();
    QCOMPARE(text->text(), longName);
    // The left margin depends on the device class of the run: 16 on a small old phone, 30
    // elsewhere.
    QCOMPARE(int(text->x()), FixDeviceStyles::isOldSmartphone() ? 16 : 30);
    // One line, whole, running past the list's edge, never into the next row.
    QVERIFY(text->textWidth() + text->x() > list->width());
    // A name wrapped onto a second line would make the text taller than its row, so this together
    // with the width check above shows a single overlong line.
    QVERIFY(text->y() + text->height() <= first->height());
    QCOMPARE(second->y(), first->y() + first->height());
    save(QStringLiteral("subjects-long-name"));
}

// The back key with the subject selection open signs out; the pop-up stays above the login screen
// and its accept stores nothing.
void tst_FrontDoor::backKeyWithSubjectsOpenSignsOut() {
    ShellFixture& shell = startApp(std::make_unique<ShellConfiguration>(m_service.baseUrl(), true));
    tap(loginView()->guestButton());
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    tap(configView()->customizeButton());
    QTRY_COMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
    QuestionBreakdownPopUpContainer* subjects = shell.open<QuestionBreakdownPopUpContainer>().first();
    ItemList* list = subjects->findChild<ItemList*>(QStringLiteral("subjectList"));
    QTRY_VERIFY(list->rendererAt(0));
    tap(list->rendererAt(0));
    // A subject is really chosen here; the null selection at the end would otherwise show nothing
    // about accept.
    QTRY_COMPARE(list->selectedIndices().size(), 1);

    QTest::keyClick(shell.app.get(), Qt::Key_Escape);
    QTRY_COMPARE(shell.current(), QStringLiteral("login"));
    QCOMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
    QVERIFY(subjects->isVisible());
    // The set-up screen is unwired a frame after it left.
    QTRY_VERIFY(!shell.app->container()->isWired(*configView()));
    tap(subjects->findChild<SkinnableButton*>(QStringLiteral("acceptButton")));
    QTRY_VERIFY(shell.open<QuestionBreakdownPopUpContainer>().isEmpty());
    // The accept did close the pop-up, but with the set-up screen unwired the choice of one
    // subject went nowhere.
    QVERIFY(!shell.app->pravikModel()->pravikConfig()->selectedSubjects());
}

// Supplies main() with the application object that widgets need. The generated moc file is
// included after it because a Q_OBJECT class defined in a .cpp file has no header for its
// meta-object code to include.
QTEST_MAIN(tst_FrontDoor)
#include "tst_FrontDoor.moc"
