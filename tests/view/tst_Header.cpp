/*
 * Puts a header on a 480 x 800 root widget with a stage, drives it with simulated clicks and keys,
 * and counts what comes out. Each test builds its own HeaderOnStage, so counters and menu state
 * start fresh, while the density and size overrides are process-wide and shared between tests. The
 * menu test replays a table of steps and compares the totals at the end; the others click a button
 * or set a property and read visibility, fonts or geometry back.
 */
#include "platform/device/DeviceInfo.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StyledLabel.h"
#include "skin/Initialize.h"
#include "utils/LumethSpecificConstants.h"
#include "view/components/Header.h"
#include "view/components/MenuPopOver.h"
#include "widgets/KorvStickButton.h"

#include <QScopeGuard>
#include <QTest>

using namespace lumeth;

namespace {

// A header on a stage of its own, with the header's two events and the back key's default counted.
struct HeaderOnStage {
    HeaderOnStage() {
        root.resize(480, 800);
        header = new Header(&root);
        header->setConstants(&constants);
        header->setGeometry(0, 0, 480, header->sizeHint().height());
        header->setTitle(QStringLiteral("Set-up"));
        stage = new Stage(&root);
        stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        // The listener is known by its event type and the name "count". The destructor has to pass
        // the same pair, since the lambda itself is not handed over for removal.
        header->addEventListener(QString::fromLatin1(Header::LOG_OUT), nullptr, QStringLiteral("count"),
                                 [this](Event&) { ++logOuts; });
        header->addEventListener(QString::fromLatin1(Header::GO_HOME), nullptr, QStringLiteral("count"),
                                 [this](Event&) { ++goHomes; });
        root.show();
        header->validateNow();
    }
    // The listeners capture this, so they go before the members they count into.
    ~HeaderOnStage() {
        header->removeEventListener(QString::fromLatin1(Header::LOG_OUT), nullptr, QStringLiteral("count"));
        header->removeEventListener(QString::fromLatin1(Header::GO_HOME), nullptr, QStringLiteral("count"));
    }

    void tapOptions() {
        QTest::mouseClick(header->optionBtn(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The row's renderer may not exist yet just after the menu opens, hence the wait before it is
    // clicked.
    void tapEntry() {
        ItemList* list = header->menuCallout()->list();
        QTRY_VERIFY(list->rendererAt(0));
        QTest::mouseClick(list->rendererAt(0), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The point is at mid width and 600 down, in the lower part of the root, away from the header
    // along the top.
    void tapOutside() {
        QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(240, 600));
        QCoreApplication::processEvents();
    }
    [[nodiscard]] bool menuOpen() const { return header->menuCallout()->isOpen(); }

    // Declared before root so that it is destroyed after it: the header is given a pointer to
    // these constants and lives as a child of root.
    LumethSpecificConstants constants;
    QWidget root;
    Header* header = nullptr;
    Stage* stage = nullptr;
    int logOuts = 0;
    int goHomes = 0;
    int backDefaults = 0;
};

enum class Step { TapOptions, TapEntry, TapOutside, Back };

} // namespace

// Lets a data column carry the steps. The macro has to stand at global scope, so outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class tst_Header : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void menuClosingRule_data();
    void menuClosingRule();
    void homeButtonRaisesGoHome();
    void homeScreenShowsTheIconInsteadOfTheHomeButton();
    void clockFontFollowsTheClockText();
    void clockHoldsAnHourClock_data();
    void clockHoldsAnHourClock();
};

void tst_Header::initTestCase() {
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    skin::initialize();
}

// The counts are totals over the whole row, not per step.
void tst_Header::menuClosingRule_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("logOuts");
    QTest::addColumn<int>("backDefaults");

    using enum Step;
    QTest::newRow("entry tap: closes with log out") << QList<Step>{TapOptions, TapEntry} << false << 1 << 0;
    QTest::newRow("tap outside: closes with nothing") << QList<Step>{TapOptions, TapOutside} << false << 0 << 0;
    QTest::newRow("back key: closes with nothing, default cancelled")
        << QList<Step>{TapOptions, Back} << false << 0 << 0;
    QTest::newRow("options tapped again: stays open") << QList<Step>{TapOptions, TapOptions} << true << 0 << 0;
    // The first round logs out once. The second is closed from outside and must not repeat that
    // choice, so the total stays 1.
    QTest::newRow("an earlier choice never comes back")
        << QList<Step>{TapOptions, TapEntry, TapOptions, TapOutside} << false << 1 << 0;
    QTest::newRow("closed menu: the back key is the platform's") << QList<Step>{Back} << false << 0 << 1;
}

void tst_Header::menuClosingRule() {
    QFETCH(QList<Step>, steps);
    QFETCH(bool, openAfter);
    QFETCH(int, logOuts);
    QFETCH(int, backDefaults);

    HeaderOnStage shell;
    for (Step step : steps) {
        switch (step) {
        case Step::TapOptions:
            shell.tapOptions();
            QVERIFY(shell.menuOpen());
            break;
        case Step::TapEntry:
            shell.tapEntry();
            break;
        case Step::TapOutside:
            shell.tapOutside();
            break;
        case Step::Back:
            QTest::keyClick(&shell.root, Qt::Key_Escape);
            break;
        }
        // Every step but TapOptions must end with the menu closed, even Back on a menu that never
        // opened. The second wait keeps the next step and the final counts from running during the
        // fade; after TapOptions the open menu satisfies it at once.
        if (step != Step::TapOptions)
            QTRY_VERIFY(!shell.menuOpen());
        // The closing fade ends with the close event.
        QTRY_VERIFY(shell.header->menuCallout()->isHidden() || shell.menuOpen());
    }
    QCOMPARE(shell.menuOpen(), openAfter);
    QCOMPARE(shell.logOuts, logOuts);
    QCOMPARE(shell.backDefaults, backDefaults);
    QCOMPARE(shell.goHomes, 0);
}

void tst_Header::homeButtonRaisesGoHome() {
    HeaderOnStage shell;
    KorvStickButton* home = shell.header->homeBtn();
    QVERIFY(home->isVisible());
    QCOMPARE(home->size(), QSize(83, 70));
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(shell.goHomes, 1);
    QCOMPARE(shell.logOuts, 0);
    QVERIFY(!shell.menuOpen());
}

void tst_Header::homeScreenShowsTheIconInsteadOfTheHomeButton() {
    HeaderOnStage shell;
    shell.header->setHome(true);
    shell.header->validateNow();
    QVERIFY(!shell.header->homeBtn()->isVisible());
    shell.header->setHome(false);
    shell.header->validateNow();
    QVERIFY(shell.header->homeBtn()->isVisible());
}

void tst_Header::clockFontFollowsTheClockText() {
    HeaderOnStage shell;
    Header* header = shell.header;
    header->setShowTime(true);
    header->setTimeValue(QStringLiteral("59:59"));
    header->validateNow();
    QVERIFY(header->clockLabel()->isVisible());
    QCOMPARE(header->clockLabel()->font().pixelSize(), 20);
    // No validateNow here: the font has to change within setTimeValue itself. Five characters give
    // 20 pixels, eight give 18.
    header->setTimeValue(QStringLiteral("01:00:00"));
    QCOMPARE(header->clockLabel()->font().pixelSize(), 18);
    // An absent clock text keeps the size.
    header->setTimeValue(QString());
    QCOMPARE(header->clockLabel()->font().pixelSize(), 18);
    header->setShowTime(false);
    header->validateNow();
    QVERIFY(!header->clockLabel()->isVisible());
}

void tst_Header::clockHoldsAnHourClock_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::newRow("160") << 160 << QSize(480, 800);
    QTest::newRow("160 old phone") << 160 << QSize(320, 480);
    QTest::newRow("240") << 240 << QSize(480, 800);
    QTest::newRow("320") << 320 << QSize(720, 1280);
    QTest::newRow("480") << 480 << QSize(1080, 1920);
}

void tst_Header::clockHoldsAnHourClock() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
    // Runs on an early return from a failed check too, and after shell is gone, being declared
    // before it. It clears the overrides of initTestCase as well; slots run in declaration order,
    // so a test declared after this one would start without them.
    const auto restore = qScopeGuard([] {
        DeviceInfo::setDensityOverride(std::nullopt);
        DeviceInfo::setApplicationSizeOverride(std::nullopt);
    });
    HeaderOnStage shell;
    Header* header = shell.header;
    // The fixture made the header 480 wide. It now takes the row's width, up to 1080, while root
    // stays 480; only geometry is read, so clipping by root does not matter.
    header->setGeometry(0, 0, size.width(), header->sizeHint().height());
    header->setShowTime(true);
    // Both lengths are tried because the longer text comes with the smaller font.
    for (const QString& clock : {QStringLiteral("59:59"), QStringLiteral("01:03:27")}) {
        header->setTimeValue(clock);
        header->validateNow();
        const QLabel* label = header->clockLabel();
        QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(clock), qPrintable(clock));
        // QRect::right() is left + width - 1, so a label at 300 that is 60 wide ends at 359 and
        // passes against a button starting at 360.
        QVERIFY(label->geometry().right() < header->optionBtn()->geometry().left());
    }
}

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(tst_Header)
#include "tst_Header.moc"
