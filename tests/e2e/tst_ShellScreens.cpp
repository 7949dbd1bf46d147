// Grabs of the shell as a student sees it, on one device per run (LUMETH_SCREEN_DEVICE, such as
// "240:480x800" or "160:320x480"), into LUMETH_SCREENS_DIR/<class>/ ("<class>" is "160-old" for a
// small old phone).
#include "ScreenRun.h"
#include "ShellFixture.h"

#include "messages/ErrorMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "utils/Constants.h"
#include "utils/FixDeviceStyles.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/MenuPopOver.h"
#include "view/components/StartUpSplash.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// A screen of the shell with buttons like those that the question screen puts on the action bar.
class ButtonsScreen final : public PravikView {
public:
    // The buttons are created with this screen as their parent, so m_buttons only lists them and
    // does not own them; the order of the loop, previous, middle, next, is the order
    // actionBarContent() hands out.
    ButtonsScreen() {
        setTitle(QStringLiteral("Question 3 of 50"));
        setSubtitle(QStringLiteral("Biology, medium"));
        setShowTime(true);
        for (const auto& [style, text] : {std::pair{"prevBtn", "Previous"}, std::pair{"middleBtn", "Finish"},
                                          std::pair{"nextBtn", "Next"}}) {
            auto* button = new SkinnableButton(QString::fromLatin1(style), this);
            button->setLabel(QString::fromLatin1(text));
            m_buttons << button;
        }
    }
    [[nodiscard]] QList<QWidget*> actionBarContent() const override { return m_buttons; }

private:
    QList<QWidget*> m_buttons;
};

} // namespace

// One shell serves the whole run: initTestCase() builds and shows it, and shell() walks it through
// its states, each grab starting from what the step before left open or closed.
class tst_ShellScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shell();

private:
    void save(const QString& name);
    void save(Lumeth& app, const QString& name);

    // Null until the splash part of initTestCase() is over, which is why that part calls the
    // save() that takes an application: the other one dereferences this pointer.
    std::unique_ptr<ShellFixture> m_shell;
    ScreenRun m_run;
};

void tst_ShellScreens::initTestCase() {
    // A failed check here ends initTestCase(), and Qt Test then skips shell(), which therefore
    // never meets a null m_shell.
    QVERIFY(m_run.start());

    // The window as it comes up, before the store has answered: the splash alone.
    {
        // Starts with no permits, so an acquire on it blocks. Declared before the fixture because
        // the configuration keeps its address: it has to be destroyed last.
        QSemaphore held;
        auto configuration =
            std::make_unique<ShellConfiguration>(QString(), true, StoredItems{}, StorePath::Edition);
        configuration->storeHeld = &held;
        ShellFixture starting(std::move(configuration), m_run.size());
        // Declared after the fixture, so it runs first on leaving the block, also when a check
        // returns early: the permits are there before the fixture is torn down, and a store still
        // waiting for one cannot hold up its end.
        const auto answer = qScopeGuard([&held] { held.release(2); });
        starting.start();
        starting.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(starting.app.get()));
        QTRY_VERIFY(starting.app->splash() && starting.app->splash()->isPainted());
        QCOMPARE(starting.app->currentView(), nullptr);
        save(*starting.app, QStringLiteral("splash"));
    }

    m_shell = std::make_unique<ShellFixture>(std::make_unique<ShellConfiguration>(QString()), m_run.size());
    // Set before start(), so that the question screen is already replaced when shell() navigates
    // to it.
    m_shell->app->vm()->setScreenFactory(QStringLiteral("question"), [] { return new ButtonsScreen(); });
    m_shell->start();
    m_shell->app->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->app.get()));
}

void tst_ShellScreens::save(const QString& name) {
    save(*m_shell->app, name);
}

void tst_ShellScreens::save(Lumeth& app, const QString& name) {
    m_run.save(app, name);
}

void tst_ShellScreens::shell() {
    Lumeth& app = *m_shell->app;
    const Dispatcher bus = app.container()->dispatcher();
    bus(NavigationMessage(Constants::NAVIGATION_QUESTION_VIEW));
    app.pravikModel()->setTimeValue(QStringLiteral("03:27"));
    save(QStringLiteral("shell"));
    QVERIFY(app.header()->isVisible());
    QVERIFY(app.header()->clockLabel()->isVisible());

    // The same clock with hours, eight characters instead of five, shows whether the header has
    // room for the longer text.
    app.pravikModel()->setTimeValue(QStringLiteral("01:03:27"));
    save(QStringLiteral("shell-clock-hours"));

    QTest::mouseClick(app.header()->optionBtn(), Qt::LeftButton);
    QTRY_VERIFY(app.header()->menuCallout()->isOpen());
    QTest::qWait(400); // the opening fade
    save(QStringLiteral("shell-menu"));
    // A tap outside closes the menu (the back key would also ask to leave the exam).
    QTest::mouseClick(app.vm(), Qt::LeftButton, {}, app.vm()->rect().center());
    QTRY_VERIFY(app.header()->menuCallout()->isHidden());
    QVERIFY(PopUpManager::popUps(&app).isEmpty());

    app.pravikModel()->setLoading(true);
    save(QStringLiteral("shell-loading"));
    app.pravikModel()->setLoading(false);

    bus(ErrorMessage());
    save(QStringLiteral("alert-generic"));
    // The first alert is still open, so this grab has two on top of each other.
    bus(ErrorMessage(Constants::ALERT_INFO,
                     QStringLiteral("The question service is closed for maintenance until 6 a.m.")));
    save(QStringLiteral("alert-info-stacked"));
    // The cast is unchecked and relies on the two alerts being the only pop-ups open; the check
    // after the menu closed made sure that nothing older was left.
    for (QWidget* popUp : PopUpManager::popUps(&app))
        static_cast<PopUpContainer*>(popUp)->close();

    app.goHomeHandler();
    save(QStringLiteral("confirmation-lose-exam"));
    // first() needs an open alert, the one goHomeHandler() has just raised. It is answered with
    // NO, and the message below makes the move to the set-up screen.
    m_shell->open<FinishAlert>().first()->close(true, FinishAlert::NO);

    bus(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    save(QStringLiteral("shell-home"));
}

QTEST_MAIN(tst_ShellScreens)
#include "tst_ShellScreens.moc"
