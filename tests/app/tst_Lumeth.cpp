#include "SampleServiceProcess.h"
#include "ShellFixture.h"

#include "messages/ChangeConfigMessage.h"
#include "messages/ErrorMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/timer/RepeatingTimer.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/BitmapReading.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "platform/ui/SystemBrowser.h"
#include "skin/Initialize.h"
#include "skin/SplashAssets.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "utils/ISpecificConstants.h"
#include "view/components/ActionBar.h"
#include "view/components/AdvertisingBar.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/LoadingOverlay.h"
#include "view/components/MenuPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/components/StartUpSplash.h"
#include "view/ConfigView.h"
#include "view/QuestionView.h"
#include "view/ScreenTable.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

const QByteArray kDemoUser = "demo.student";
const QByteArray kDemoPassword = "lumeth-demo-2026";

// One tick of the model's clock, as its timer would give it after a second.
void tick(PravikModel& model, int times = 1) {
    auto* second = model.timer()->findChild<QTimer*>();
    QVERIFY(second);
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(second, "timeout", Qt::DirectConnection);
}

// Writes down the settings that reach the bus, by property name.
struct SettingChanges {
    void wire(Injector& injector) {
        injector.handle<ChangeConfigMessage>(
            [this](const ChangeConfigMessage& message) { properties << message.property; });
    }
    QStringList properties;
};

// Every font size and line height of the sheet, by selector.
QMap<QString, QVariant> sheetLengths() {
    QMap<QString, QVariant> lengths;
    const StyleManager& sheet = StyleManager::instance();
    for (const QString& selector : sheet.selectors()) {
        for (const char* property : {"fontSize", "lineHeight"}) {
            const QVariant value =
                sheet.getStyleDeclaration(selector)->getStyle(QString::fromLatin1(property));
            if (value.isValid())
                lengths.insert(selector + QLatin1Char(' ') + QLatin1String(property), value);
        }
    }
    return lengths;
}

} // namespace

class tst_Lumeth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUp_data();
    void startUp();
    void firstRenderShowsTheFirstScreenAgain();
    void storedSignInMovesOnToTheSetUpScreen();
    void slowStoreAtStart_data();
    void slowStoreAtStart();
    void splashOfTheDevice_data();
    void splashOfTheDevice();
    void firstFrameShowsTheSplash_data();
    void firstFrameShowsTheSplash();
    void shownBeforeItsFirstPolish_data();
    void shownBeforeItsFirstPolish();

    void clockPausesWhileInactive();
    void clockStartedWhileInactiveWaitsForActivation();
    void stoppedClockStaysStopped();

    void backKey_data();
    void backKey();
    void backKeyBeforeTheFirstScreenIsLeftToThePlatform();

    void shellFollowsTheCurrentScreen();
    void headerEvents();
    void errorMessagesStackAlerts();
    void shellDialogsOpenModalAndCentred_data();
    void shellDialogsOpenModalAndCentred();
    void overlayShowsExactlyWhileLoading();

    void advertisingBarOpensTheEditionBanner();
    void oldPhoneStylesAtStart_data();
    void oldPhoneStylesAtStart();
    void backKeyOverTheRealScreens_data();
    void backKeyOverTheRealScreens();
    void everyPathReachesTheScreenOfItsName();

private:
    SampleServiceProcess m_service;
};

void tst_Lumeth::initTestCase() {
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    QVERIFY2(m_service.start(), "the stand-in service did not start");
}

void tst_Lumeth::startUp_data() {
    QTest::addColumn<bool>("loginEnabled");
    QTest::addColumn<StoredItems>("stored");
    QTest::addColumn<QString>("firstScreen");
    QTest::addColumn<bool>("signInStarted");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<bool>("readAhead");

    const StoredItems both{{"user", kDemoUser}, {"password", kDemoPassword}};
    for (const bool readAhead : {false, true}) {
        const char* when = readAhead ? "read ahead of the window, as main does" : "read at the stage";
        QTest::addRow("no credentials, %s: login, nothing sent", when)
            << true << StoredItems{} << "login" << false << QStringList{"user", "password"} << readAhead;
        QTest::addRow("stored credentials, %s: sign-in under way before the login screen", when)
            << true << both << "login" << true << QStringList{"user", "password"} << readAhead;
        QTest::addRow("user without password, %s: no sign-in", when)
            << true << StoredItems{{"user", kDemoUser}} << "login" << false << QStringList{"user", "password"}
            << readAhead;
        QTest::addRow("sign-in disabled, %s: set-up screen, store unread", when)
            << false << both << "config" << false << QStringList{} << readAhead;
    }
}

void tst_Lumeth::startUp() {
    QFETCH(bool, loginEnabled);
    QFETCH(StoredItems, stored);
    QFETCH(QString, firstScreen);
    QFETCH(bool, signInStarted);
    QFETCH(QStringList, reads);
    QFETCH(bool, readAhead);

    auto configuration =
        std::make_unique<ShellConfiguration>(m_service.baseUrl(), loginEnabled, stored, StorePath::Edition);
    ShellConfiguration* config = configuration.get();
    if (readAhead)
        config->readStoredItemsAhead();
    ShellFixture shell(std::move(configuration));
    QCOMPARE(shell.app->currentView(), nullptr);

    // What the student sees at the moment the first screen arrives.
    bool loadingAtFirstScreen = false;
    int switches = 0;
    shell.app->addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                QStringLiteral("record"), [&](Event&) {
                                    if (switches++ == 0)
                                        loadingAtFirstScreen = shell.app->pravikModel()->loading();
                                });
    shell.start();

    QTRY_COMPARE(shell.current(), firstScreen);
    QCOMPARE(switches, 1);
    QCOMPARE(loadingAtFirstScreen, signInStarted);
    QVERIFY(config->store);
    // One store, read at most once an item at start, only for the credentials, and never on the
    // window's thread.
    QCOMPARE(config->storesMade, 1);
    QVERIFY(!config->store->readOnWindowThread());
    const QStringList made = config->store->reads();
    for (const QString& item : made)
        QVERIFY2(reads.contains(item), qPrintable(item));
    QCOMPARE(QSet<QString>(made.cbegin(), made.cend()).size(), made.size());
    if (signInStarted)
        QCOMPARE(made, reads);

    const PravikConfigPtr settings = shell.app->pravikModel()->pravikConfig();
    QVERIFY(settings);
    QCOMPARE(settings->numQuestions(), 50.0);
    QCOMPARE(settings->difficulty(), QStringLiteral("difficultyMedium"));
    QVERIFY(!settings->selectedSubjects());
    shell.app->removeEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                   QStringLiteral("record"));
}

void tst_Lumeth::firstRenderShowsTheFirstScreenAgain() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    int switches = 0;
    shell.app->addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                QStringLiteral("count"), [&](Event&) { ++switches; });
    shell.start();
    PravikView* first = shell.app->currentView();
    QVERIFY(first);
    QCOMPARE(switches, 1);

    shell.app->show();
    QTRY_COMPARE(switches, 2);
    QCOMPARE(shell.app->currentView(), first);
    QCOMPARE(TestScreen::constructed.value("login"), 1);
    QCOMPARE(TestScreen::wired.value("login"), 1);
    // Nothing more follows the first render.
    QCoreApplication::processEvents();
    QCOMPARE(switches, 2);
    shell.app->removeEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                   QStringLiteral("count"));
}

void tst_Lumeth::storedSignInMovesOnToTheSetUpScreen() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(
        m_service.baseUrl(), true, StoredItems{{"user", kDemoUser}, {"password", kDemoPassword}}));
    shell.start();
    QCOMPARE(shell.current(), QStringLiteral("login"));
    QVERIFY(shell.app->questionLoadingBI()->isVisibleTo(shell.app.get()));
    QTRY_COMPARE(shell.current(), QStringLiteral("config"));
    QVERIFY(!shell.app->pravikModel()->loading());
    QVERIFY(!shell.app->questionLoadingBI()->isVisibleTo(shell.app.get()));
    QVERIFY(shell.app->pravikModel()->user());
}

void tst_Lumeth::slowStoreAtStart_data() {
    QTest::addColumn<StoredItems>("stored");
    QTest::addColumn<QString>("settledScreen");
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<bool>("readAhead");
    const StoredItems both{{"user", kDemoUser}, {"password", kDemoPassword}};
    for (const auto& [shownFirst, readAhead] : {std::pair{false, false}, {true, false}, {true, true}}) {
        const char* order = !shownFirst ? "shown after the start"
                            : readAhead ? "read ahead of the window, window shown first, as main does"
                                        : "window shown first";
        QTest::addRow("nothing stored, %s: the login screen", order)
            << StoredItems{} << "login" << false << shownFirst << readAhead;
        QTest::addRow("credentials, %s: one sign-in, then the set-up screen", order)
            << both << "config" << true << shownFirst << readAhead;
    }
}

// The store answers late, on its own thread, in a nested event loop there: the window shows the
// splash and nothing else meanwhile, and the polishes, passes, paints and timers that run on the
// window's thread lose nothing and do nothing twice.
void tst_Lumeth::slowStoreAtStart() {
    QFETCH(StoredItems, stored);
    QFETCH(QString, settledScreen);
    QFETCH(bool, signIn);
    QFETCH(bool, shownFirst);
    QFETCH(bool, readAhead);

    QSemaphore held;
    auto configuration =
        std::make_unique<ShellConfiguration>(m_service.baseUrl(), true, stored, StorePath::Edition);
    configuration->storeHeld = &held;
    configuration->storeWaitMs = 150;
    ShellConfiguration* config = configuration.get();
    if (readAhead)
        configuration->readStoredItemsAhead();
    ShellFixture shell(std::move(configuration));
    // Whatever the test's end, the store answers before the app goes, which waits for its reads.
    const auto answer = qScopeGuard([&held] { held.release(2); });
    QStringList shown;
    bool loadingAtFirstScreen = false;
    shell.app->addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                QStringLiteral("record"), [&](Event&) {
                                    if (shown.isEmpty())
                                        loadingAtFirstScreen = shell.app->pravikModel()->loading();
                                    shown << shell.current();
                                });
    if (shownFirst) {
        shell.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.app.get()));
    }
    int signIns = 0;
    QObject guard;
    shell.start();
    if (!shownFirst)
        shell.app->show();
    QObject::connect(shell.app->pravikModel(), &PravikModel::loadingChanged, &guard, [&] {
        if (shell.app->pravikModel()->loading())
            ++signIns;
    });
    // The window's first frames show the splash alone while the store has not answered.
    QVERIFY(shell.app->splash());
    QTRY_VERIFY(shell.app->splash()->isPainted());
    QCoreApplication::processEvents();
    QCOMPARE(shell.app->currentView(), nullptr);
    QVERIFY(shell.app->splash()->isVisible());
    QCOMPARE(shell.app->childAt(shell.app->rect().center()), shell.app->splash());
    // The window's thread has nothing else to do meanwhile: the first screen is made, and waits
    // unwired for the items.
    QCOMPARE(TestScreen::constructed.value("login"), 1);
    QCOMPARE(TestScreen::wired.value("login"), 0);

    held.release(2);
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QStringLiteral("login"));
    QCOMPARE(loadingAtFirstScreen, signIn);
    QVERIFY(!shell.app->splash());
    QTRY_COMPARE(shell.current(), settledScreen);
    QTRY_VERIFY(!shell.app->pravikModel()->loading());
    QCoreApplication::processEvents();

    QCOMPARE(TestScreen::constructed.value("login"), 1);
    QCOMPARE(TestScreen::wired.value("login"), 1);
    // The stored sign-in, under way at the first screen, and no second one; one store read once.
    QCOMPARE(signIns, signIn ? 1 : 0);
    QCOMPARE(config->storesMade, 1);
    QCOMPARE(config->store->reads(), (QStringList{QStringLiteral("user"), QStringLiteral("password")}));
    // The first screen and the next one, each once: the host's first rendering, which announces its
    // screen again, came under the splash, before there was one.
    QStringList expected{QStringLiteral("login")};
    if (settledScreen != expected.last())
        expected << settledScreen;
    QCOMPARE(shown, expected);
    QVERIFY(PopUpManager::popUps(shell.app.get()).isEmpty());
    // The bars that arrived on the stage during the wait got what they show once the app was wired.
    QVERIFY(!shell.app->advertisingBar()->bannerImg()->source().isEmpty());
    shell.app->removeEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                   QStringLiteral("record"));
}

void tst_Lumeth::splashOfTheDevice_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QPoint>("at"); // the image's top left in the window

    QTest::newRow("240 phone: its image fills the window")
        << 240 << QSize(480, 800) << "AND 33" << SplashAssets::SPLASH_240 << QPoint(0, 0);
    QTest::newRow("320 phone larger than its images: the tallest, unscaled, in the middle")
        << 320 << QSize(720, 1280) << "AND 33" << SplashAssets::SPLASH_IPHONE5_320 << QPoint(40, 92);
    QTest::newRow("480 phone, no image of its class: the default one, unscaled, in the middle")
        << 480 << QSize(1080, 1920) << "AND 33" << SplashAssets::SPLASH_240 << QPoint(300, 560);
    QTest::newRow("iOS at 1096: the iPhone 5 image")
        << 320 << QSize(640, 1096) << "IOS 7.1" << SplashAssets::SPLASH_IPHONE5_320 << QPoint(0, 0);
}

// From the window's first frame until the first screen arrives: the splash of the device, at its own
// size, over the whole window, its edges drawn on to the window's edges.
void tst_Lumeth::splashOfTheDevice() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, os);
    QFETCH(QString, image);
    QFETCH(QPoint, at);
    const ScopedDeviceOverride device(densityClass, size, os);

    QSemaphore held;
    auto configuration =
        std::make_unique<ShellConfiguration>(m_service.baseUrl(), true, StoredItems{}, StorePath::Edition);
    configuration->storeHeld = &held;
    ShellFixture shell(std::move(configuration), size);
    // Whatever the test's end, the store answers, so that the app can go.
    const auto answer = qScopeGuard([&held] { held.release(2); });
    shell.start();
    shell.app->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.app.get()));
    StartUpSplash* splash = shell.app->splash();
    QVERIFY(splash);
    QTRY_VERIFY(splash->isPainted());
    QCOMPARE(shell.app->currentView(), nullptr);
    QCOMPARE(splash->geometry(), shell.app->rect());
    QCOMPARE(shell.app->childAt(shell.app->rect().center()), splash);

    QCOMPARE(splash->imagePath(), image);
    const QImage expected = BitmapReading::image(image).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(splash->imageRect(), QRect(at, expected.size()));
    const QImage drawn = shell.app->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(QRect(at, expected.size())), expected);
    // Around it, the image's own edges.
    QCOMPARE(drawn.pixel(0, 0), expected.pixel(0, 0));
    QCOMPARE(drawn.pixel(drawn.width() - 1, drawn.height() - 1),
             expected.pixel(expected.width() - 1, expected.height() - 1));
    QCOMPARE(drawn.pixel(drawn.width() / 2, 0), expected.pixel(expected.width() / 2, 0));

    held.release(2);
    QTRY_COMPARE(shell.current(), QStringLiteral("login"));
    QVERIFY(!shell.app->splash());
}

void tst_Lumeth::firstFrameShowsTheSplash_data() {
    QTest::addColumn<bool>("loginEnabled");
    QTest::addColumn<QString>("firstScreen");
    QTest::newRow("sign-in: the credentials read ahead") << true << "login";
    QTest::newRow("no sign-in: nothing to read, nothing to wait for") << false << "config";
}

// However quickly the start could show its first screen, the window's first frame is the splash.
void tst_Lumeth::firstFrameShowsTheSplash() {
    QFETCH(bool, loginEnabled);
    QFETCH(QString, firstScreen);
    ShellFixture shell(std::make_unique<ShellConfiguration>(m_service.baseUrl(), loginEnabled, StoredItems{},
                                                            StorePath::Edition));
    QVERIFY(shell.app->splash());
    bool splashPainted = false;
    QObject::connect(shell.app->splash(), &StartUpSplash::firstPainted, shell.app.get(),
                     [&] { splashPainted = true; });
    std::optional<bool> splashPaintedAtFirstScreen;
    shell.app->addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                QStringLiteral("record"), [&](Event&) {
                                    if (!splashPaintedAtFirstScreen)
                                        splashPaintedAtFirstScreen = splashPainted;
                                });
    // As main does.
    shell.app->show();
    shell.start();
    QTRY_COMPARE(shell.current(), firstScreen);
    QCOMPARE(splashPaintedAtFirstScreen, std::optional<bool>(true));
    QVERIFY(!shell.app->splash());
    shell.app->removeEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                   QStringLiteral("record"));
}

void tst_Lumeth::shownBeforeItsFirstPolish_data() {
    QTest::addColumn<bool>("loginEnabled");
    QTest::addColumn<QString>("firstScreen");
    QTest::newRow("sign-in: the login screen") << true << "login";
    QTest::newRow("no sign-in: the set-up screen") << false << "config";
}

// Shown first, as main shows it: its first frame is made of the splash alone, the rest of the frame
// follows under the splash once that frame is painted, and the first screen comes after it.
void tst_Lumeth::shownBeforeItsFirstPolish() {
    QFETCH(bool, loginEnabled);
    QFETCH(QString, firstScreen);
    NavigationModelTestAccess::reset();
    const auto reset = qScopeGuard([] { NavigationModelTestAccess::reset(); });
    QSemaphore held;
    auto configuration = std::make_unique<ShellConfiguration>(m_service.baseUrl(), loginEnabled,
                                                              StoredItems{}, StorePath::Edition);
    configuration->storeHeld = &held;
    auto app = std::make_unique<Lumeth>(std::move(configuration));
    const auto answer = qScopeGuard([&held] { held.release(2); });
    app->resize(480, 800);
    app->show();
    QPointer<StartUpSplash> splash = app->splash();
    QVERIFY(splash);
    QCOMPARE(app->vm(), nullptr);
    QWidgetList atFirstPaint;
    QObject::connect(splash, &StartUpSplash::firstPainted, app.get(),
                     [&] { atFirstPaint = app->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); });
    new Stage(app.get());
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    QTRY_VERIFY(splash->isPainted());
    QCOMPARE(atFirstPaint, QWidgetList{splash});

    QTRY_VERIFY(app->vm());
    if (loginEnabled) {
        // The store has not answered: the frame stands under the splash, which still covers the window.
        QCoreApplication::processEvents();
        QCOMPARE(app->currentView(), nullptr);
        QVERIFY(splash->isVisible());
        QCOMPARE(app->childAt(app->rect().center()), splash.data());
    }

    held.release(2);
    QTRY_VERIFY(app->currentView());
    QCOMPARE(app->currentView()->objectName(), firstScreen);
    QTRY_VERIFY(!splash);
    QVERIFY(app->vm()->isVisible());
    QVERIFY(app->currentView()->isVisible());
    QVERIFY(app->advertisingBar()->isVisible());
    QCOMPARE(app->header()->isVisible(), firstScreen != QLatin1String("login"));
    QVERIFY(!app->advertisingBar()->bannerImg()->source().isEmpty());
}

void tst_Lumeth::clockPausesWhileInactive() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    PravikModel& model = *shell.app->pravikModel();
    model.timer()->start();
    tick(model, 207);
    QCOMPARE(model.timeValue(), QStringLiteral("03:27"));

    shell.stage->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!model.timer()->isRunning());
    QCOMPARE(model.timeValue(), QStringLiteral("03:27"));
    // A second notice of the same state changes nothing.
    shell.stage->applicationStateChanged(Qt::ApplicationSuspended);
    QVERIFY(!model.timer()->isRunning());

    shell.stage->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(model.timer()->isRunning());
    tick(model);
    QCOMPARE(model.timeValue(), QStringLiteral("03:28"));
}

// The question list arrives while the app is inactive: the new exam's clock waits for the
// activation, and counts from 00:00 then.
void tst_Lumeth::clockStartedWhileInactiveWaitsForActivation() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(m_service.baseUrl()));
    shell.start();
    PravikModel& model = *shell.app->pravikModel();
    shell.stage->applicationStateChanged(Qt::ApplicationActive);
    shell.stage->applicationStateChanged(Qt::ApplicationInactive);
    const Dispatcher bus = shell.app->container()->dispatcher();
    bus(LoadQuestionsMessage());
    QTRY_VERIFY(model.questionsData() && !model.questionsData()->isEmpty());
    QVERIFY(!model.timer()->isRunning());
    QCOMPARE(model.timeValue(), QStringLiteral("00:00"));

    shell.stage->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(model.timer()->isRunning());
    tick(model);
    QCOMPARE(model.timeValue(), QStringLiteral("00:01"));
}

void tst_Lumeth::stoppedClockStaysStopped() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    PravikModel& model = *shell.app->pravikModel();
    QVERIFY(!model.timer()->isRunning());
    shell.stage->applicationStateChanged(Qt::ApplicationInactive);
    shell.stage->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(!model.timer()->isRunning());
}

// What is open when the back key comes, on which screen, and what must follow.
enum class Open { Nothing, Confirmation, ErrorAlert, Menu };

void tst_Lumeth::backKey_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("screenAfter");
    QTest::addColumn<int>("confirmationsAfter");
    QTest::addColumn<int>("errorAlertsAfter");
    QTest::addColumn<int>("platformDefaults");

    QTest::newRow("login: left to the platform") << "login" << Open::Nothing << "login" << 0 << 0 << 1;
    QTest::newRow("set-up: signs out") << "config" << Open::Nothing << "login" << 0 << 0 << 0;
    QTest::newRow("question: asks to leave") << "question" << Open::Nothing << "question" << 1 << 0 << 0;
    QTest::newRow("summary: asks to leave")
        << "resultSummary" << Open::Nothing << "resultSummary" << 1 << 0 << 0;
    QTest::newRow("list: asks to leave") << "resultDetail" << Open::Nothing << "resultDetail" << 1 << 0 << 0;
    QTest::newRow("revision: asks to leave")
        << "questionRevision" << Open::Nothing << "questionRevision" << 1 << 0 << 0;
    QTest::newRow("confirmation open: it says No, a new one asks")
        << "question" << Open::Confirmation << "question" << 1 << 0 << 0;
    QTest::newRow("error alert open off home: confirmation above it")
        << "question" << Open::ErrorAlert << "question" << 1 << 1 << 0;
    QTest::newRow("error alert open on set-up: signs out, alert stays")
        << "config" << Open::ErrorAlert << "login" << 0 << 1 << 0;
    QTest::newRow("menu open on set-up: signs out, menu closes")
        << "config" << Open::Menu << "login" << 0 << 0 << 0;
}

void tst_Lumeth::backKey() {
    QFETCH(QString, screen);
    QFETCH(Open, open);
    QFETCH(QString, screenAfter);
    QFETCH(int, confirmationsAfter);
    QFETCH(int, errorAlertsAfter);
    QFETCH(int, platformDefaults);

    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    shell.app->show();
    const Dispatcher bus = shell.app->container()->dispatcher();
    bus(NavigationMessage({QStringLiteral("vm"), screen}));
    QCOMPARE(shell.current(), screen);

    QPointer<FinishAlert> firstConfirmation;
    switch (open) {
    case Open::Nothing:
        break;
    case Open::Confirmation:
        shell.app->goHomeHandler();
        QCOMPARE(shell.open<FinishAlert>().size(), 1);
        firstConfirmation = shell.open<FinishAlert>().first();
        break;
    case Open::ErrorAlert:
        bus(ErrorMessage());
        QCOMPARE(shell.open<ErrorAlert>().size(), 1);
        break;
    case Open::Menu:
        QTest::mouseClick(shell.app->header()->optionBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(shell.app->header()->menuCallout()->isOpen());
        break;
    }

    QTest::keyClick(shell.app.get(), Qt::Key_Escape);

    QCOMPARE(shell.current(), screenAfter);
    QCOMPARE(shell.backDefaults, platformDefaults);
    QTRY_COMPARE(shell.open<FinishAlert>().size(), confirmationsAfter);
    QCOMPARE(shell.open<ErrorAlert>().size(), errorAlertsAfter);
    if (firstConfirmation)
        QVERIFY(!shell.open<FinishAlert>().contains(firstConfirmation.data()));
    if (open == Open::Menu)
        QTRY_VERIFY(!shell.app->header()->menuCallout()->isOpen());
    if (confirmationsAfter == 1 && open == Open::ErrorAlert) {
        const QList<QWidget*> stack = PopUpManager::popUps(shell.app.get());
        QVERIFY(qobject_cast<FinishAlert*>(stack.last()));
    }

    // The confirmation's answer: "No" stays, "Yes" goes to the set-up screen with the clock running.
    if (confirmationsAfter == 1) {
        shell.app->pravikModel()->timer()->start();
        shell.open<FinishAlert>().first()->close(true, FinishAlert::NO);
        QCOMPARE(shell.current(), screen);
        QTest::keyClick(shell.app.get(), Qt::Key_Escape);
        QTRY_COMPARE(shell.open<FinishAlert>().size(), 1);
        shell.open<FinishAlert>().first()->close(true, FinishAlert::YES);
        QCOMPARE(shell.current(), QStringLiteral("config"));
        QVERIFY(shell.app->pravikModel()->timer()->isRunning());
    }
}

void tst_Lumeth::backKeyBeforeTheFirstScreenIsLeftToThePlatform() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    // No login screen to show: the app stands without a current screen.
    shell.app->vm()->setScreenFactory(QStringLiteral("login"), {});
    QTest::ignoreMessage(QtWarningMsg, "ViewManager: no screen called 'login'");
    shell.start();
    QCOMPARE(shell.app->currentView(), nullptr);
    QTest::keyClick(shell.app.get(), Qt::Key_Escape);
    QCOMPARE(shell.backDefaults, 1);
    QVERIFY(shell.open<FinishAlert>().isEmpty());
}

void tst_Lumeth::shellFollowsTheCurrentScreen() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    Header* header = shell.app->header();
    ActionBar* bar = shell.app->actionBar();
    QVERIFY(header->isHidden());
    QVERIFY(bar->isHidden());

    const Dispatcher bus = shell.app->container()->dispatcher();
    int switches = 0;
    shell.app->addEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                QStringLiteral("count"), [&](Event&) { ++switches; });
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    PravikView* question = shell.app->currentView();
    QCOMPARE(switches, 1);
    // The path on show again changes nothing.
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    QCOMPARE(switches, 1);
    shell.app->removeEventListener(QString::fromLatin1(ViewManager::CURRENT_VIEW_CHANGED), nullptr,
                                   QStringLiteral("count"));
    QVERIFY(!header->isHidden());
    QVERIFY(!bar->isHidden());
    QCOMPARE(header->title(), QStringLiteral("question"));
    QVERIFY(header->showTime());
    QVERIFY(!header->home());
    QCOMPARE(bar->buttonGroupContent(), question->actionBarContent());

    // The screen's own changes reach the header while it is current, and only then.
    question->setSubtitle(QStringLiteral("3 of 50"));
    QCOMPARE(header->subtitle(), QStringLiteral("3 of 50"));
    bus(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    QVERIFY(header->home());
    QVERIFY(!header->showTime());
    question->setTitle(QStringLiteral("stale"));
    QCOMPARE(header->title(), QStringLiteral("config"));
    // The screen left is out of the display, still held by its slot.
    QCOMPARE(shell.app->vm()->screen(QStringLiteral("question")), question);
    QVERIFY(!shell.app->isAncestorOf(question));

    shell.app->pravikModel()->setTimeValue(QStringLiteral("01:05"));
    QCOMPARE(header->timeValue(), QStringLiteral("01:05"));

    // Back within the same frame: still wired as it was.
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    QCOMPARE(shell.app->currentView(), question);
    QCOMPARE(TestScreen::wired.value("question"), 1);

    // A visit after the screen was unwired (the next frame) wires it again and makes nothing anew.
    bus(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    QCoreApplication::processEvents();
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    QCOMPARE(shell.app->currentView(), question);
    QCOMPARE(TestScreen::constructed.value("question"), 1);
    QCOMPARE(TestScreen::wired.value("question"), 2);
}

void tst_Lumeth::headerEvents() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    const Dispatcher bus = shell.app->container()->dispatcher();
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));

    Event goHome(QString::fromLatin1(Header::GO_HOME));
    shell.app->header()->dispatchEvent(goHome);
    QCOMPARE(shell.open<FinishAlert>().size(), 1);
    shell.open<FinishAlert>().first()->close(true, FinishAlert::YES);
    QCOMPARE(shell.current(), QStringLiteral("config"));

    Event logOut(QString::fromLatin1(Header::LOG_OUT));
    shell.app->header()->dispatchEvent(logOut);
    QCOMPARE(shell.current(), QStringLiteral("login"));
}

void tst_Lumeth::errorMessagesStackAlerts() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    const Dispatcher bus = shell.app->container()->dispatcher();
    bus(ErrorMessage());
    bus(ErrorMessage(Constants::ALERT_INFO, QStringLiteral("Service says hello")));
    const QList<ErrorAlert*> alerts = shell.open<ErrorAlert>();
    QCOMPARE(alerts.size(), 2);
    QCOMPARE(PopUpManager::popUps(shell.app.get()).last(), alerts.last());
    for (ErrorAlert* alert : alerts)
        QVERIFY(PopUpManager::backdropOf(alert));
    // Each closes by its own button; the first closed leaves the second.
    QPointer<ErrorAlert> second = alerts.last();
    alerts.first()->close();
    QCOMPARE(shell.open<ErrorAlert>(), QList<ErrorAlert*>{second.data()});
}

enum class ShellDialog { LoseExam, ErrorAlert, ErrorAlertWithText };

void tst_Lumeth::shellDialogsOpenModalAndCentred_data() {
    QTest::addColumn<ShellDialog>("dialog");
    QTest::addColumn<QSize>("application");
    QTest::newRow("lose-exam confirmation") << ShellDialog::LoseExam << QSize(480, 800);
    QTest::newRow("lose-exam confirmation, larger window") << ShellDialog::LoseExam << QSize(720, 1280);
    QTest::newRow("error alert") << ShellDialog::ErrorAlert << QSize(480, 800);
    QTest::newRow("error alert with a text") << ShellDialog::ErrorAlertWithText << QSize(480, 800);
}

// The shell's own dialogs: modal (a backdrop below them) and centred on the application, also
// after their texts have given them their height.
void tst_Lumeth::shellDialogsOpenModalAndCentred() {
    QFETCH(ShellDialog, dialog);
    QFETCH(QSize, application);
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()), application);
    shell.start();
    shell.app->show();
    const Dispatcher bus = shell.app->container()->dispatcher();
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    switch (dialog) {
    case ShellDialog::LoseExam: {
        Event goHome(QString::fromLatin1(Header::GO_HOME));
        shell.app->header()->dispatchEvent(goHome);
        QCOMPARE(shell.open<FinishAlert>().size(), 1);
        break;
    }
    case ShellDialog::ErrorAlert:
        bus(ErrorMessage());
        QCOMPARE(shell.open<ErrorAlert>().size(), 1);
        break;
    case ShellDialog::ErrorAlertWithText:
        bus(ErrorMessage(Constants::ALERT_INFO,
                         QStringLiteral("The question service did not answer. The exam you started is kept; "
                                        "when the service answers again you can go on where you left off.")));
        QCOMPARE(shell.open<ErrorAlert>().size(), 1);
        break;
    }
    auto* popUp = qobject_cast<PopUpContainer*>(PopUpManager::popUps(shell.app.get()).last());
    QVERIFY(popUp);
    QVERIFY(PopUpManager::backdropOf(popUp));
    QTRY_VERIFY(popUp->isCreationComplete());
    QCoreApplication::processEvents();
    const QRect room = shell.app->rect();
    QVERIFY(room.contains(popUp->geometry()));
    QVERIFY2(qAbs(popUp->geometry().center().x() - room.center().x()) <= 1,
             qPrintable(QString::number(popUp->x())));
    QVERIFY2(qAbs(popUp->geometry().center().y() - room.center().y()) <= 1,
             qPrintable(QString::number(popUp->y())));
}

void tst_Lumeth::overlayShowsExactlyWhileLoading() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    shell.app->show();
    QWidget* overlay = shell.app->questionLoadingBI();
    PravikModel& model = *shell.app->pravikModel();
    QVERIFY(!overlay->isVisible());
    model.setLoading(true);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), shell.app->rect());
    // It lies above everything and takes the taps meant for what is below.
    QCOMPARE(shell.app->childAt(shell.app->rect().center()), overlay);
    model.setLoading(false);
    QVERIFY(!overlay->isVisible());
}

void tst_Lumeth::advertisingBarOpensTheEditionBanner() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(QString()));
    shell.start();
    shell.app->show();
    const auto* constants =
        shell.app->container()->get<ISpecificConstants>(QStringLiteral("specificConstants"));
    QVERIFY(constants);
    AdvertisingBar* bar = shell.app->advertisingBar();
    QCOMPARE(bar->bannerSite(), constants->BANNER_URL());
    QList<QUrl> opened;
    SystemBrowser::setHandler([&](const QUrl& url) { opened << url; });
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
    SystemBrowser::setHandler({});
    QCOMPARE(opened, QList<QUrl>{QUrl(constants->BANNER_URL())});
}

void tst_Lumeth::oldPhoneStylesAtStart_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");

    QTest::newRow("160, 320 wide: an old phone") << 160 << QSize(320, 480);
    QTest::newRow("160, 321 wide: no old phone") << 160 << QSize(321, 480);
    QTest::newRow("240, 320 wide: no old phone") << 240 << QSize(320, 480);
}

// The old-phone sizes are in the sheet once the application object is made, and only on an old
// phone: applying them again changes nothing there and something everywhere else.
void tst_Lumeth::oldPhoneStylesAtStart() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    const ScopedDeviceOverride device(densityClass, size);
    {
        ShellFixture shell(std::make_unique<ShellConfiguration>(QString()), size);
        const QMap<QString, QVariant> atStart = sheetLengths();
        FixDeviceStyles::setOldSmartphoneStyles();
        const bool alreadyApplied = sheetLengths() == atStart;
        QCOMPARE(alreadyApplied, FixDeviceStyles::isOldSmartphone());
    }
    StyleManager::instance().clear();
    skin::initialize();
}

// What is open when the back key comes on the real screens.
enum class RealOpen { CountPopOver, DifficultyPopOver, SubjectSelection, FinishConfirmation };

void tst_Lumeth::backKeyOverTheRealScreens_data() {
    QTest::addColumn<RealOpen>("open");
    QTest::addColumn<QString>("screenAfter");
    QTest::addColumn<QStringList>("settingsSent");

    QTest::newRow("count pop-over open: signs out, then it closes with its choice")
        << RealOpen::CountPopOver << "login" << QStringList{"numQuestions"};
    QTest::newRow("difficulty pop-over open: signs out, then it closes with its choice")
        << RealOpen::DifficultyPopOver << "login" << QStringList{"difficulty"};
    QTest::newRow("subject selection open: signs out, it stays open")
        << RealOpen::SubjectSelection << "login" << QStringList{};
    QTest::newRow("finish confirmation open: it says No, a lose-exam confirmation asks")
        << RealOpen::FinishConfirmation << "question" << QStringList{};
}

void tst_Lumeth::backKeyOverTheRealScreens() {
    QFETCH(RealOpen, open);
    QFETCH(QString, screenAfter);
    QFETCH(QStringList, settingsSent);

    ShellFixture shell(std::make_unique<ShellConfiguration>(m_service.baseUrl()), QSize(480, 800),
                       Screens::Real);
    shell.start();
    shell.app->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell.app.get()));
    SettingChanges changes;
    shell.app->container()->wire(changes);
    shell.app->navigationHandler(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    QCOMPARE(shell.current(), QStringLiteral("config"));
    auto* config = qobject_cast<ConfigView*>(shell.app->currentView());
    QVERIFY(config);

    QPointer<Callout> popOver;
    QPointer<FinishAlert> finishConfirmation;
    switch (open) {
    case RealOpen::CountPopOver:
        popOver = config->numQuestionsCallout();
        QTest::mouseClick(config->numQuestionsButton(), Qt::LeftButton);
        break;
    case RealOpen::DifficultyPopOver:
        popOver = config->difficultyCallout();
        QTest::mouseClick(config->difficultyButton(), Qt::LeftButton);
        break;
    case RealOpen::SubjectSelection:
        QTest::mouseClick(config->customizeButton(), Qt::LeftButton);
        QTRY_COMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(), 1);
        break;
    case RealOpen::FinishConfirmation: {
        QTest::mouseClick(config->nextBtn(), Qt::LeftButton);
        QTRY_COMPARE(shell.current(), QStringLiteral("question"));
        QTRY_VERIFY(!shell.app->pravikModel()->loading());
        auto* question = qobject_cast<QuestionView*>(shell.app->currentView());
        QVERIFY(question);
        QTest::mouseClick(question->finishBtn(), Qt::LeftButton);
        QCOMPARE(shell.open<FinishAlert>().size(), 1);
        finishConfirmation = shell.open<FinishAlert>().first();
        break;
    }
    }
    if (popOver)
        QVERIFY(popOver->isOpen());
    changes.properties.clear();

    QTest::keyClick(shell.app.get(), Qt::Key_Escape);

    QCOMPARE(shell.current(), screenAfter);
    QCOMPARE(shell.backDefaults, 0);
    if (popOver)
        QTRY_VERIFY(popOver->isHidden());
    QCoreApplication::processEvents();
    QCOMPARE(changes.properties, settingsSent);
    QCOMPARE(shell.open<QuestionBreakdownPopUpContainer>().size(),
             open == RealOpen::SubjectSelection ? 1 : 0);
    if (open == RealOpen::FinishConfirmation) {
        QTRY_VERIFY(!finishConfirmation || !shell.open<FinishAlert>().contains(finishConfirmation.data()));
        QCOMPARE(shell.open<FinishAlert>().size(), 1);
        QCOMPARE(shell.open<FinishAlert>().first()->message(),
                 ResourceBundle::text(QStringLiteral("pravik"), QStringLiteral("finishalert.loseexam")));
        QVERIFY(!shell.app->pravikModel()->questionsData()->isEmpty());
    } else {
        QVERIFY(shell.open<FinishAlert>().isEmpty());
    }
}

// The host's slots, the navigation paths and the screens' own names come from one table: each
// path shows a screen of the class the table gives, under the path's last name.
void tst_Lumeth::everyPathReachesTheScreenOfItsName() {
    ShellFixture shell(std::make_unique<ShellConfiguration>(m_service.baseUrl()), QSize(480, 800),
                       Screens::Real);
    shell.start();
    QSet<QString> names;
    for (const ScreenEntry& entry : screenTable()) {
        names.insert(entry.name);
        QCOMPARE(entry.path, (QStringList{Constants::SCREEN_HOST, entry.name}));
        shell.app->navigationHandler(NavigationMessage(entry.path));
        PravikView* shown = shell.app->currentView();
        QVERIFY2(shown, qPrintable(entry.name));
        QCOMPARE(shown->objectName(), entry.name);
        QCOMPARE(shell.current(), entry.name);
        const std::unique_ptr<PravikView> made(entry.make());
        QCOMPARE(shown->metaObject(), made->metaObject());
    }
    QCOMPARE(names.size(), 6);
}

QTEST_MAIN(tst_Lumeth)
#include "tst_Lumeth.moc"
