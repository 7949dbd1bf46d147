/*
 * Drives a ConfigView with taps and keys and checks its pop-overs, its subject selection, its
 * layout and the messages it sends. Tests build the screen through showScreen(), which puts a new
 * view into a new ScreenFixture holding the model, the message record and the count of back keys
 * that reached the default action. Settings are changed through the model, and the view has to
 * follow. messages.take() returns the record and empties it, so a test calls it just before an
 * action to compare only what that action sends. Device overrides have to be set before
 * showScreen(), because the view is laid out for them.
 */
#include "Input.h"
#include "ScreenFixture.h"

#include "messages/SubjectsLoadedMessage.h"
#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/popups/PopUpManager.h"
#include "skin/Initialize.h"
#include "utils/FixDeviceStyles.h"
#include "view/components/DifficultyPopOver.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/QuestionBreakdownPopUpContainer.h"
#include "view/ConfigView.h"

#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// Keeps the order of the codes, so with {"MAT", "PHY", "CHE"} row 0 is MAT and row 2 is CHE. The
// abbreviation is what the recorded selectedSubjects messages list.
SubjectListPtr makeSubjects(const QStringList& codes) {
    auto list = std::make_shared<SubjectList>();
    for (const QString& code : codes) {
        auto subject = std::make_shared<Subject>();
        subject->setName(QStringLiteral("Subject ") + code);
        subject->setAbreviation(code);
        list->append(subject);
    }
    return list;
}

} // namespace

class tst_ConfigView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, once for every data row,
    // so no row sees the settings of another.
    void init();
    void cleanup();

    void popOversOpenOnTheSettings();
    void closingRule_data();
    void closingRule();
    void closeWithoutEntrySendsNothing();
    void otherPopOverClosesTheOpenOne();
    void difficultyStyle_data();
    void difficultyStyle();
    void buttonWidths_data();
    void buttonWidths();
    void paddingsKeepTheirSizeAcrossClasses_data();
    void paddingsKeepTheirSizeAcrossClasses();
    void startSendsLoadQuestions();

    void customizeAsksWhileThereAreNoSubjects();
    void subjectSelectionOpening();
    void subjectSelectionCancelAndAccept();
    void subjectsLoadedWhileAwayOpensNothing();

private:
    ConfigView* showScreen(QSize size = {480, 800});
    void tap(QWidget* widget, QPoint at = {});
    QMap<QString, int> lengthsAt(int densityClass, QSize size);

    // Replaced by every showScreen(), which destroys the former fixture; pointers into that one
    // must not be used afterwards.
    std::unique_ptr<ScreenFixture> m_screen;
};

// Pins class 240 at 480x800 as the common starting point. The skin is initialized after the
// overrides, so it already runs with them; tests for other devices override again before they show
// the screen.
void tst_ConfigView::init() {
    DeviceInfo::clearOverrides();
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    skin::initialize();
}

// The screen goes first, while the overrides it was laid out with still hold.
void tst_ConfigView::cleanup() {
    m_screen.reset();
    DeviceInfo::clearOverrides();
}

ConfigView* tst_ConfigView::showScreen(QSize size) {
    m_screen = std::make_unique<ScreenFixture>(size);
    m_screen->root.show();
    // Only warns, because QVERIFY returns without a value and cannot be used in a function that
    // returns a pointer.
    if (!QTest::qWaitForWindowExposed(&m_screen->root))
        qWarning("the window was not exposed");
    return m_screen->show(new ConfigView());
}

// A tap where a finger would land, and the stage hears of it before the next one.
void tst_ConfigView::tap(QWidget* widget, QPoint at) {
    // A null point stands for the widget's centre, so a tap at exactly (0, 0) cannot be asked for.
    // The position is mapped to the window because the tap is delivered there and finds its target
    // as a real one would.
    QWidget* window = widget->window();
    tapAt(window, widget->mapTo(window, at.isNull() ? widget->rect().center() : at));
    QCoreApplication::processEvents();
}

void tst_ConfigView::popOversOpenOnTheSettings() {
    ConfigView* view = showScreen();
    QVERIFY(view->isHome());
    QCOMPARE(view->actionBarContent(), QList<QWidget*>{view->nextBtn()});
    // Set before the list exists: the list selects it when it is made.
    m_screen->model->pravikConfig()->setNumQuestions(150);
    // The pop-over makes its list only when it opens, so a setting made earlier has to be picked
    // up at that moment.
    QVERIFY(!view->numQuestionsCallout()->list());
    tap(view->numQuestionsButton());
    QVERIFY(view->numQuestionsCallout()->isOpen());
    ItemList* counts = view->numQuestionsCallout()->list();
    QVERIFY(counts);
    QCOMPARE(counts->selectedItem().toDouble(), 150.0);
    QStringList texts;
    for (int row = 0; row < counts->count(); ++row)
        texts << counts->itemAt(row).toString();
    QCOMPARE(texts, (QStringList{"10", "25", "50", "100", "150", "200"}));
    // A change of the setting while the list exists moves its selection.
    m_screen->model->pravikConfig()->setNumQuestions(25);
    // Compared without a wait: the selection has to move within the setter call itself.
    QCOMPARE(counts->selectedItem().toDouble(), 25.0);

    tap(view->difficultyButton());
    QTRY_VERIFY(view->difficultyCallout()->isOpen());
    QCOMPARE(view->difficultyCallout()->list()->selectedItem().toString(), QStringLiteral("difficultyMedium"));
}

void tst_ConfigView::closingRule_data() {
    QTest::addColumn<bool>("difficulty");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("sent");

    // Five ways for each of the two pop-overs, ten rows in all. Closing without a choice still
    // sends the value the list has selected, so "tap outside" on the count expects
    // "numQuestions=50".
    for (const bool difficulty : {false, true}) {
        const QString unchanged = difficulty ? QStringLiteral("difficulty=difficultyMedium")
                                             : QStringLiteral("numQuestions=50");
        // For the count, the row tapped decides.
        const QString tapped = difficulty ? QStringLiteral("difficulty=difficultyHigh") : QString();
        const char* name = difficulty ? "difficulty" : "count";
        QTest::newRow(qPrintable(QStringLiteral("%1: tap outside").arg(name)))
            << difficulty << "outside" << true << QStringList{unchanged};
        QTest::newRow(qPrintable(QStringLiteral("%1: back key").arg(name)))
            << difficulty << "back" << true << QStringList{unchanged};
        QTest::newRow(qPrintable(QStringLiteral("%1: tap on an entry").arg(name)))
            << difficulty << "entry" << true << QStringList{tapped};
        QTest::newRow(qPrintable(QStringLiteral("%1: tap on its button stays open").arg(name)))
            << difficulty << "owner" << false << QStringList{};
        QTest::newRow(qPrintable(QStringLiteral("%1: another key stays open").arg(name)))
            << difficulty << "key" << false << QStringList{};
    }
}

// Every opening, the third as the first, closes by the same rule.
void tst_ConfigView::closingRule() {
    QFETCH(bool, difficulty);
    QFETCH(QString, how);
    QFETCH(bool, closes);
    QFETCH(QStringList, sent);
    ConfigView* view = showScreen();
    SkinnableButton* button = difficulty ? view->difficultyButton() : view->numQuestionsButton();
    Callout* callout = difficulty ? static_cast<Callout*>(view->difficultyCallout())
                                  : static_cast<Callout*>(view->numQuestionsCallout());
    // Three rounds on the same view, since a listener left behind or not attached again would show
    // only from the second opening on.
    for (int opening = 1; opening <= 3; ++opening) {
        tap(button);
        QVERIFY(callout->isOpen());
        // Drops what the opening may have sent and, from the second round on, what the previous
        // round's closing sent.
        m_screen->messages.take();
        if (how == QLatin1String("outside")) {
            tap(view, QPoint(4, view->height() - 4));
        } else if (how == QLatin1String("back")) {
            // Escape plays the part of the back key in these tests.
            QTest::keyClick(&m_screen->root, Qt::Key_Escape);
        } else if (how == QLatin1String("key")) {
            QTest::keyClick(&m_screen->root, Qt::Key_A);
        } else if (how == QLatin1String("owner")) {
            tap(button);
        } else {
            ItemList* list = difficulty ? view->difficultyCallout()->list() : view->numQuestionsCallout()->list();
            // The high level; the lowest count in view.
            ItemRenderer* row = difficulty ? list->rendererAt(2) : list->renderers().first();
            QVERIFY(row);
            // The lowest visible count depends on how far the list has scrolled, so the expected
            // message is built from the row about to be tapped and replaces the empty text of the
            // data row.
            if (!difficulty)
                sent = QStringList{QStringLiteral("numQuestions=") + row->data().toString()};
            tap(row);
        }
        QTRY_COMPARE(callout->isVisible(), !closes);
        // Leaves time for a late or second message, so that the comparison proves exactly one was
        // sent, or none where the pop-over stays open.
        QTest::qWait(50);
        QCOMPARE(m_screen->messages.take(), sent);
        // The back key that closes the pop-over is used up by it and must not also reach the
        // application's default action.
        QVERIFY2(m_screen->backDefaults == 0, qPrintable(QString::number(opening)));
        // A pop-over that stayed open is closed here, so that every round ends closed and the
        // check of the next back key holds for all rows.
        if (!closes) {
            QTest::keyClick(&m_screen->root, Qt::Key_Escape);
            QTRY_VERIFY(callout->isHidden());
            QVERIFY2(m_screen->backDefaults == 0, "closing after the stay");
        }
        // Closed, it listens no more: the next back key is the platform's, once.
        QTest::keyClick(&m_screen->root, Qt::Key_Escape);
        QVERIFY2(m_screen->backDefaults == 1, qPrintable(QString::number(opening)));
        m_screen->backDefaults = 0;
        // The settings stay as they were for the next opening.
        m_screen->model->pravikConfig()->setNumQuestions(50);
        m_screen->model->pravikConfig()->setDifficulty(QStringLiteral("difficultyMedium"));
    }
}

// With no row selected there is no value to send, and closing must neither invent one nor touch
// the stored 33.
void tst_ConfigView::closeWithoutEntrySendsNothing() {
    ConfigView* view = showScreen();
    // A count the edition does not offer: the list selects nothing.
    m_screen->model->pravikConfig()->setNumQuestions(33);
    tap(view->numQuestionsButton());
    QCOMPARE(view->numQuestionsCallout()->list()->selectedIndex(), -1);
    m_screen->messages.take();
    QTest::keyClick(&m_screen->root, Qt::Key_Escape);
    QTRY_VERIFY(view->numQuestionsCallout()->isHidden());
    QTest::qWait(50);
    QCOMPARE(m_screen->messages.take(), QStringList{});
    QCOMPARE(m_screen->model->pravikConfig()->numQuestions(), 33.0);
}

void tst_ConfigView::otherPopOverClosesTheOpenOne() {
    ConfigView* view = showScreen();
    tap(view->numQuestionsButton());
    QVERIFY(view->numQuestionsCallout()->isOpen());
    m_screen->messages.take();
    // One tap does both: it closes the open pop-over, which then sends its value, and opens the
    // other.
    tap(view->difficultyButton());
    QVERIFY(view->difficultyCallout()->isOpen());
    QVERIFY(!view->numQuestionsCallout()->isOpen());
    // Reads the record through sent, since QTRY_COMPARE evaluates its expression repeatedly and
    // take() would empty the record on the first try.
    QTRY_COMPARE(m_screen->messages.sent, QStringList{"numQuestions=50"});
}

// Only the exact names choose the low and medium styles; everything else, a null text included,
// gets the high one. "difficultyLowish" would expose a match by prefix.
void tst_ConfigView::difficultyStyle_data() {
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<QString>("style");

    QTest::newRow("low") << "difficultyLow" << "actionIconBtn difficultyLowBtn";
    QTest::newRow("medium") << "difficultyMedium" << "actionIconBtn difficultyMediumBtn";
    QTest::newRow("high") << "difficultyHigh" << "actionIconBtn difficultyHighBtn";
    QTest::newRow("absent") << QString() << "actionIconBtn difficultyHighBtn";
    QTest::newRow("any other text") << "difficultyLowish" << "actionIconBtn difficultyHighBtn";
}

void tst_ConfigView::difficultyStyle() {
    QFETCH(QString, difficulty);
    QFETCH(QString, style);
    QCOMPARE(ConfigView::getDifficultyStyle(difficulty), style);
    // The button follows the setting.
    ConfigView* view = showScreen();
    m_screen->model->pravikConfig()->setDifficulty(difficulty);
    QCOMPARE(view->difficultyButton()->styleName(), style);
    // Only the style falls back. The pop-over keeps the text as it was set, even when it names no
    // level.
    QCOMPARE(view->difficultyCallout()->value(), difficulty);
}

// As shares of the width, the start button takes 1/2, 1/3, 1/2, 1/3 and 1/3 down the rows, and the
// customize button 0.8, 0.5, 0.85, 0.5 and 0.4. The two rows of class 160 differ, so the widths
// depend on the application's size as well as on the class.
void tst_ConfigView::buttonWidths_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("customize");

    QTest::newRow("160 on 320 wide (old phone)") << 160 << QSize(320, 480) << 160 << 256;
    QTest::newRow("160 on 480 wide") << 160 << QSize(480, 800) << 160 << 240;
    QTest::newRow("240 on 480 wide") << 240 << QSize(480, 800) << 240 << 408;
    QTest::newRow("320 on 720 wide") << 320 << QSize(720, 1280) << 240 << 360;
    QTest::newRow("480 on 1080 wide") << 480 << QSize(1080, 1920) << 360 << 432;
}

void tst_ConfigView::buttonWidths() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(int, start);
    QFETCH(int, customize);
    // Both overrides come before the screen is built, replacing those that init() set.
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
    ConfigView* view = showScreen(size);
    QCOMPARE(view->nextBtn()->width(), start);
    QCOMPARE(view->customizeButton()->width(), customize);
}

// The screen's paddings and gaps as laid out on a device of that class.
QMap<QString, int> tst_ConfigView::lengthsAt(int densityClass, QSize size) {
    DeviceInfo::setDensityOverride(densityClass);
    DeviceInfo::setApplicationSizeOverride(size);
    ConfigView* view = showScreen(size);
    // Finishes any pending layout, so that the positions read below are final.
    view->validateNow();
    const QWidget* countLabel = view->findChild<QWidget*>(QStringLiteral("numQuestionsLabel"));
    const QWidget* subjectsLabel = view->findChild<QWidget*>(QStringLiteral("subjectsLabel"));
    // An empty map tells the caller that a label was not found, since this function cannot fail
    // the test by itself.
    if (!countLabel || !subjectsLabel)
        return {};
    const QRect count = view->numQuestionsButton()->geometry();
    const QRect difficulty = view->difficultyButton()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1 in the label's gap:
    // a label at y 10 with height 20 has its bottom at 29, and a button at y 34 leaves 34 - 29 - 1
    // = 4 free rows.
    return {{"left padding", count.x()},
            {"between the columns", difficulty.x() - count.x() - count.width()},
            {"label to button", count.y() - countLabel->geometry().bottom() - 1},
            {"buttons to the subjects", subjectsLabel->y() - count.y() - count.height()}};
}

// Class 240 has no row because it is the reference the others are measured against.
void tst_ConfigView::paddingsKeepTheirSizeAcrossClasses_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");

    QTest::newRow("160 on 480 wide") << 160 << QSize(480, 800);
    QTest::newRow("320 on 720 wide") << 320 << QSize(720, 1280);
    QTest::newRow("480 on 1080 wide") << 480 << QSize(1080, 1920);
}

// Each length is the same in density-independent pixels as at 240, to the nearest pixel.
void tst_ConfigView::paddingsKeepTheirSizeAcrossClasses() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    const QMap<QString, int> reference = lengthsAt(240, QSize(480, 800));
    QVERIFY(!reference.isEmpty());
    const QMap<QString, int> here = lengthsAt(densityClass, size);
    // Also catches an empty map from the second measurement, which would otherwise look like
    // lengths of 0.
    QCOMPARE(here.keys(), reference.keys());
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        // A length of 0 scales to 0 on every class and would prove nothing.
        QVERIFY2(it.value() > 0, qPrintable(it.key()));
        // A length of 15 at 240 becomes 10 at 160, 20 at 320 and 30 at 480. Where the result is
        // not whole, as with 7 giving 4.67 at 160, the tolerance of half a pixel accepts 5 but not
        // 4.
        const double expected = it.value() * densityClass / 240.0;
        QVERIFY2(
            std::abs(here.value(it.key()) - expected) <= 0.5,
            qPrintable(
                QStringLiteral("%1: %2, expected %3").arg(it.key()).arg(here.value(it.key())).arg(expected)));
    }
}

void tst_ConfigView::startSendsLoadQuestions() {
    ConfigView* view = showScreen();
    // Removes whatever showing the screen has sent, so that "load" has to be the only message from
    // the click.
    m_screen->messages.take();
    QTest::mouseClick(view->nextBtn(), Qt::LeftButton);
    QCOMPARE(m_screen->messages.take(), QStringList{"load"});
}

// Each tap asks again while no list has come; the first answer opens the selection once.
void tst_ConfigView::customizeAsksWhileThereAreNoSubjects() {
    ConfigView* view = showScreen();
    m_screen->messages.take();
    tap(view->customizeButton());
    tap(view->customizeButton());
    // One request for each tap: the second is sent although the first has had no answer.
    QCOMPARE(m_screen->messages.take(), (QStringList{"subjects?", "subjects?"}));
    QVERIFY(!view->questionBreakdown());

    // The message carries no list, so the model has to hold the subjects before it is dispatched.
    m_screen->model->setSubjects(makeSubjects({"MAT", "PHY", "CHE"}));
    m_screen->container.dispatcher()(SubjectsLoadedMessage());
    QVERIFY(view->questionBreakdown());
    // A repeated answer finds the selection already open and must not put a second pop-up over it.
    m_screen->container.dispatcher()(SubjectsLoadedMessage());
    QCOMPARE(PopUpManager::popUps(&m_screen->root).size(), 1);
    QCOMPARE(m_screen->messages.take(), QStringList{});
}

void tst_ConfigView::subjectSelectionOpening() {
    ConfigView* view = showScreen();
    const SubjectListPtr subjects = makeSubjects({"MAT", "PHY", "CHE"});
    m_screen->model->setSubjects(subjects);
    tap(view->customizeButton());
    QuestionBreakdownPopUpContainer* popUp = view->questionBreakdown();
    QVERIFY(popUp);
    QCOMPARE(PopUpManager::popUps(&m_screen->root), QList<QWidget*>{popUp});
    // The pop-up is 466x776, which centred leaves 7 pixels at either side and 12 above and below.
    QCOMPARE(popUp->size(), QSize(480 - 14, 800 - 24));
    QCOMPARE(popUp->geometry().center(), m_screen->root.rect().center());
    ItemList* list = popUp->findChild<ItemList*>(QStringLiteral("subjectList"));
    QVERIFY(list->allowMultipleSelection());
    // The header band is filled with the modal dialogs' header colour.
    const QColor band = QColor::fromRgb(StyleClient(QStringLiteral("vmodalHeaderGroup")).rgb(QStringLiteral("backgroundColor")));
    QTRY_COMPARE(popUp->headerGroup()->grab().toImage().pixelColor(2, 2), band);
    QCOMPARE(popUp->headerGroup()->width(), popUp->width());
    QCOMPARE(list->count(), 3);
    // A modal backdrop covers the application: taps under it reach nothing.
    m_screen->messages.take();
    // The point (2, 2) lies in that free margin, so the click meets the backdrop and not the
    // pop-up.
    QTest::mouseClick(&m_screen->root, Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    QCOMPARE(m_screen->messages.take(), QStringList{});

    // The stored selection shows at each opening; the pop-up keeps its first list.
    popUp->close();
    QTRY_VERIFY(PopUpManager::popUps(&m_screen->root).isEmpty());
    // Selects CHE and MAT, in the reverse of their order in the list. Replacing the model's
    // subjects right after shows that the selection is still matched against the three the pop-up
    // was opened with.
    m_screen->model->pravikConfig()->setSelectedSubjects(QList<SubjectPtr>{subjects->at(2), subjects->at(0)});
    m_screen->model->setSubjects(makeSubjects({"BIO"}));
    tap(view->customizeButton());
    QCOMPARE(view->questionBreakdown(), popUp);
    QTRY_COMPARE(list->selectedIndices().size(), 2);
    // The order of the selected indices is not part of what is checked, so a sorted copy is
    // compared.
    QList<int> shown = list->selectedIndices();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<int>{0, 2}));
    QCOMPARE(list->count(), 3);

    // Made wider between two openings (the window turned), it has the band across its width.
    popUp->close();
    QTRY_VERIFY(PopUpManager::popUps(&m_screen->root).isEmpty());
    m_screen->root.resize(720, 1280);
    // The new size keeps the same distances, 720 - 14 and 1280 - 24.
    popUp->resize(706, 1256);
    tap(view->customizeButton());
    QTRY_COMPARE(popUp->headerGroup()->width(), 706);
    // Column 703 lies three from the right edge of 706 and far beyond the former width of 466, so
    // a band left at its old width would miss it.
    QTRY_COMPARE(popUp->headerGroup()->grab().toImage().pixelColor(703, 2), band);
}

void tst_ConfigView::subjectSelectionCancelAndAccept() {
    ConfigView* view = showScreen();
    const SubjectListPtr subjects = makeSubjects({"MAT", "PHY", "CHE"});
    m_screen->model->setSubjects(subjects);
    tap(view->customizeButton());
    QuestionBreakdownPopUpContainer* popUp = view->questionBreakdown();
    ItemList* list = popUp->findChild<ItemList*>(QStringLiteral("subjectList"));
    // Rows get their renderers only with the layout, so the test waits for the one it is about to
    // tap.
    QTRY_VERIFY(list->rendererAt(1));
    QVERIFY(list->selectedIndices().isEmpty());
    tap(list->rendererAt(1));
    QCOMPARE(list->selectedIndices(), QList<int>{1});
    m_screen->messages.take();
    tap(popUp->findChild<SkinnableButton*>(QStringLiteral("cancelButton")));
    QTRY_VERIFY(PopUpManager::popUps(&m_screen->root).isEmpty());
    // Cancel closes without a message, although a row had been selected.
    QCOMPARE(m_screen->messages.take(), QStringList{});

    // The cancelled change is gone at the next opening; accept with nothing sends an empty list.
    tap(view->customizeButton());
    QTRY_VERIFY(list->selectedIndices().isEmpty());
    tap(popUp->findChild<SkinnableButton*>(QStringLiteral("acceptButton")));
    QTRY_COMPARE(m_screen->messages.sent, QStringList{"selectedSubjects=[]"});
    // Without this the wait for one message below would be met at once by the empty selection
    // already recorded.
    m_screen->messages.take();

    tap(view->customizeButton());
    QTRY_VERIFY(list->rendererAt(2));
    tap(list->rendererAt(2));
    // Adds to the selection rather than replacing it, as the list allows several rows.
    tap(list->rendererAt(0));
    tap(popUp->findChild<SkinnableButton*>(QStringLiteral("acceptButton")));
    QTRY_COMPARE(m_screen->messages.sent.size(), 1);
    const QString accepted = m_screen->messages.sent.first();
    // The order in which the two subjects are listed is left open; either is accepted.
    QVERIFY2(accepted == QLatin1String("selectedSubjects=[CHE,MAT]") ||
                 accepted == QLatin1String("selectedSubjects=[MAT,CHE]"),
             qPrintable(accepted));
}

void tst_ConfigView::subjectsLoadedWhileAwayOpensNothing() {
    ConfigView* view = showScreen();
    // Leaves a request unanswered, so the later message would open the selection if the view still
    // heard it.
    tap(view->customizeButton());
    view->setParent(nullptr);
    // The view is unwired some time after it loses its parent, and the message may be sent only
    // once that has happened.
    QTRY_VERIFY(!m_screen->container.isWired(*view));
    m_screen->model->setSubjects(makeSubjects({"MAT"}));
    m_screen->container.dispatcher()(SubjectsLoadedMessage());
    QVERIFY(!view->questionBreakdown());
    // Back on the screen, the next tap opens at once.
    m_screen->show(view);
    m_screen->messages.take();
    tap(view->customizeButton());
    QVERIFY(view->questionBreakdown());
    // The subjects are already in the model, so no new request goes out.
    QCOMPARE(m_screen->messages.take(), QStringList{});
}

QTEST_MAIN(tst_ConfigView)
#include "tst_ConfigView.moc"
