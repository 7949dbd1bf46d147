/*
 * Drives a QuestionView through short exams and checks what it shows and which messages it sends.
 * Most tests put the view on a fixture's stage, start an exam in the fixture's model, change the
 * model or tap a widget, and then compare the view's widgets and the texts taken from the message
 * record. The view is brought up to date with validateNow after a model change; tests of
 * half-finished changes leave that call out on purpose. The first few tests call the view's helper
 * functions directly. The test class holds no fields, so nothing carries over from one test to the
 * next.
 */
#include "ExamViewFixture.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/images/BorderImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "utils/LayoutUtils.h"
#include "view/components/FinishAlert.h"
#include "view/QuestionView.h"
#include "view/renderers/OptionRenderer.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>

#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// Clicks whatever child of the window lies at the row's centre, as a finger would, rather than
// sending the event to the row itself. The centre must therefore lie inside the window. A QVERIFY
// that fails here leaves only this helper, and the calling test runs on.
void tapRow(ItemList* list, int index) {
    ItemRenderer* row = list->rendererAt(index);
    QVERIFY(row);
    QWidget* window = list->window();
    const QPoint point = row->mapTo(window, row->rect().center());
    QWidget* target = window->childAt(point);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// Drags the content column up from one point of the window to another in steps and lets go while
// still moving, so that it goes on scrolling by itself.
void flickColumn(QWidget* window, QPoint from, QPoint to) {
    QWidget* target = window->childAt(from);
    QVERIFY(target);
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(window, from));
    const int steps = 10;
    // A drag of 200 pixels upwards becomes ten moves of 20 pixels, 16 ms apart, which gives the
    // scroller a speed to carry on with after the release. The position is mapped afresh for each
    // move because the target may itself travel with the column.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(target, target->mapFrom(window, from + (to - from) * step / steps), 16);
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(window, to));
}

// The first option whose row shows whole in the content column's view.
int rowInView(QuestionView* view) {
    ItemList* list = view->optionsList();
    QWidget* viewport = view->contentVG()->viewport();
    for (int i = 0; i < list->count(); ++i) {
        ItemRenderer* row = list->rendererAt(i);
        // The row's rectangle is put in the viewport's coordinates, so the check follows the
        // current scroll position. A row cut off at the top or bottom edge does not count.
        const QRect shown(row->mapTo(viewport, QPoint()), row->size());
        if (viewport->rect().contains(shown))
            return i;
    }
    // No row is wholly in view, as when a long statement still fills the viewport; callers wait
    // for or check against this value before they tap.
    return -1;
}

// Keeps just the finish confirmations among the pop-ups of this root, so pop-ups of another type
// do not disturb the counts.
QList<FinishAlert*> openAlerts(QWidget* root) {
    QList<FinishAlert*> found;
    for (QWidget* popUp : PopUpManager::popUps(root)) {
        if (auto* alert = qobject_cast<FinishAlert*>(popUp))
            found << alert;
    }
    return found;
}

} // namespace

class tst_QuestionView : public QObject {
    Q_OBJECT

private slots:
    void shortenYear_data();
    void shortenYear();
    void calculateStatementHeight_data();
    void calculateStatementHeight();
    void getSelectedItem_data();
    void getSelectedItem();
    void getNumQuestions();

    void actionBarOrder();
    void answering();
    void tapThatStopsTheColumnChoosesNothing();
    void tapDuringASlotChangeRecordsNothing_data();
    void tapDuringASlotChangeRecordsNothing();
    void slotWithoutContentShowsNoOtherBody();
    void shownAnswerSendsNothing();
    void previousAndNext_data();
    void previousAndNext();
    void secondNextBeforeTheSlotArrivesAsksAgain();
    void finishing();
    void pictureButtonOnlyWithAPicture();
    void contentHiddenUntilASlotArrives();
    void newSlotScrollsToTheTop();
    void widthsFollowTheScreen_data();
    void widthsFollowTheScreen();

    void optionRows();
};

// The expected text is what stands at positions 2 and 3, counted from 0, and not the last two
// characters. "2012" gives "12", "002026" gives "20" rather than "26", and a session too short for
// both positions gives what is left, down to an empty text.
void tst_QuestionView::shortenYear_data() {
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four-digit year") << "2012"
                                     << "12";
    QTest::newRow("the stand-in's sessions") << "2019"
                                             << "19";
    QTest::newRow("three characters") << "201"
                                      << "1";
    QTest::newRow("two characters") << "20"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("default session of the core") << "002026"
                                                 << "20";
}

void tst_QuestionView::shortenYear() {
    QFETCH(QString, session);
    QFETCH(QString, shown);
    QCOMPARE(QuestionView::shortenYear(session, 3, QStringLiteral("Physics")), shown);
    // The other arguments change nothing.
    QCOMPARE(QuestionView::shortenYear(session, std::nan(""), QString()), shown);
}

// Every height is the whole-pixel label height of 200 plus a padding that depends on density,
// screen and picture. At 240 the padding is 130 without a picture and 240 with one. The two 160
// rows with a picture differ, 180 against 210, so density alone does not decide it.
void tst_QuestionView::calculateStatementHeight_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("image");
    QTest::addColumn<double>("height");
    QTest::newRow("240 without picture") << 240 << QSize(480, 800) << "" << 330.0;
    QTest::newRow("240 with picture") << 240 << QSize(480, 800) << "lever.png" << 440.0;
    QTest::newRow("160 old phone with picture") << 160 << QSize(320, 480) << "lever.png" << 380.0;
    QTest::newRow("160 old phone without picture") << 160 << QSize(320, 480) << "" << 298.0;
    QTest::newRow("160 other with picture") << 160 << QSize(480, 800) << "lever.png" << 410.0;
    QTest::newRow("320 without picture") << 320 << QSize(720, 1280) << "" << 395.0;
    QTest::newRow("480 with picture") << 480 << QSize(1080, 1920) << "lever.png" << 672.0;
}

void tst_QuestionView::calculateStatementHeight() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, image);
    QFETCH(double, height);
    ExamViewFixture fixture(densityClass, size);
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(1);
    // The picture's name goes into the shown question as well as into the argument below, so the
    // two always agree in these rows.
    fixture.model->questionData()->question()->setImage(image);
    // The label's height comes in as a whole number: 200.6 is 200.
    QCOMPARE(view->calculateStatementHeight(qint32(200.6), image), height);
}

// The stored answer counts from 1 and is a double so that NaN can stand for no answer, while the
// position in the option list counts from 0. An answer of 3.0 thus means position 2, and -1 in
// this table means that no option is expected.
void tst_QuestionView::getSelectedItem_data() {
    QTest::addColumn<double>("optionSelected");
    QTest::addColumn<int>("position");
    QTest::newRow("unanswered") << std::nan("") << -1;
    QTest::newRow("first option") << 1.0 << 0;
    QTest::newRow("third option") << 3.0 << 2;
    QTest::newRow("last option") << 4.0 << 3;
    QTest::newRow("beyond the options") << 5.0 << -1;
}

void tst_QuestionView::getSelectedItem() {
    QFETCH(double, optionSelected);
    QFETCH(int, position);
    auto slot = std::make_shared<QuestionData>(7);
    // This question has four options, which makes 4 the last answer that names one and 5 the first
    // that does not.
    slot->setQuestion(makeQuestion(7, 4, 2));
    slot->setOptionSelected(optionSelected);
    const OptionPtr chosen = QuestionView::getSelectedItem(slot);
    // Compares pointers: the result has to be the very option held by the question, not an equal
    // one.
    QCOMPARE(chosen, position < 0 ? nullptr : slot->question()->options()->at(position));
    // A missing slot and a slot that has no question yet both give null instead of failing.
    QCOMPARE(QuestionView::getSelectedItem(nullptr), nullptr);
    QCOMPARE(QuestionView::getSelectedItem(std::make_shared<QuestionData>(8)), nullptr);
}

void tst_QuestionView::getNumQuestions() {
    // A missing list counts as zero questions, so callers need no check of their own.
    QCOMPARE(QuestionView::getNumQuestions(nullptr), 0.0);
    auto slotList = std::make_shared<QuestionDataList>();
    for (int i = 0; i < 25; ++i)
        slotList->append(std::make_shared<QuestionData>(i));
    QCOMPARE(QuestionView::getNumQuestions(slotList), 25.0);
}

void tst_QuestionView::answering() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(3);
    view->validateNow();
    ItemList* list = view->optionsList();
    QCOMPARE(list->count(), 4);

    tapRow(list, 2);
    // The message names the new position and the one chosen before, both counted from 0, with -1
    // for none. Taking the record also empties it, so each later comparison sees just what was
    // sent since the one before.
    QCOMPARE(fixture.messages.take(), QStringList{"option 2 from -1"});
    // A tap on the chosen option changes nothing.
    tapRow(list, 2);
    QCOMPARE(fixture.messages.take(), QStringList());
    tapRow(list, 0);
    QCOMPARE(fixture.messages.take(), QStringList{"option 0 from 2"});
    QCOMPARE(list->selectedIndex(), 0);
}

void tst_QuestionView::actionBarOrder() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    // Comparing lists checks the order too: the finish button has to stand between the other two.
    QCOMPARE(view->actionBarContent(),
             (QList<QWidget*>{view->prevBtn(), view->finishBtn(), view->nextBtn()}));
}

void tst_QuestionView::tapThatStopsTheColumnChoosesNothing() {
    ExamViewFixture fixture(160, {320, 480});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(1, 5);
    fixture.model->questionData()->question()->setStatement(
        QStringLiteral("A long statement that takes many lines on a small phone. ").repeated(12));
    view->validateNow();
    QWidget* window = view->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QScrollBar* bar = view->contentVG()->verticalScrollBar();
    // The flick below drags over 200 pixels, so a range above 400 leaves more than 200 for the
    // column to go on by itself. With a shorter range it could reach its end and stop before the
    // tap.
    QVERIFY2(bar->maximum() > 400, "the question must scroll a long way");
    QScroller* scroller = QScroller::scroller(view->contentVG()->viewport());

    const QPoint low = view->contentVG()->mapTo(window, QPoint(160, 440));
    const QPoint high = view->contentVG()->mapTo(window, QPoint(160, 240));
    flickColumn(window, low, high);
    // The column has to be moving by itself at this point; otherwise the tap below would be an
    // ordinary one and the test would prove nothing.
    QCOMPARE(scroller->state(), QScroller::Scrolling);
    // The long statement pushes the options far down, so the test waits while the column moves
    // until a whole row has come into view to be tapped.
    QTRY_VERIFY(rowInView(view) >= 0);
    const int row = rowInView(view);
    tapRow(view->optionsList(), row);
    QCOMPARE(fixture.messages.take(), QStringList());
    // Nothing was sent, and the list must not show a choice either, or the screen would disagree
    // with the recorded answer.
    QCOMPARE(view->optionsList()->selectedIndex(), -1);
    QTRY_COMPARE(scroller->state(), QScroller::Inactive);

    // Once the column stands still a tap chooses again.
    const int still = rowInView(view);
    // The row was looked up again because the column may have come to rest elsewhere than where
    // the first tap met it.
    QVERIFY(still >= 0);
    tapRow(view->optionsList(), still);
    // "from -1" shows that the tap which stopped the column left no choice behind.
    QCOMPARE(fixture.messages.take(), QStringList{QStringLiteral("option %1 from -1").arg(still)});
}

// The model's slot and its count of the current question are set one after the other, so a tap can
// fall between the two changes or after both but before the list is rebuilt. The rows cover these
// two moments.
void tst_QuestionView::tapDuringASlotChangeRecordsNothing_data() {
    QTest::addColumn<bool>("countMoves");
    QTest::newRow("slot and count moved") << true;
    QTest::newRow("slot moved, count not yet") << false;
}

void tst_QuestionView::tapDuringASlotChangeRecordsNothing() {
    QFETCH(bool, countMoves);
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(3);
    view->validateNow();
    ItemList* list = view->optionsList();

    // The next slot is the model's; the list still holds the options of the one before.
    fixture.model->setQuestionData(fixture.model->questionsData()->at(1));
    if (countMoves)
        fixture.model->setCurrentQuestion(1);
    // There has been no validateNow since the slot changed, so this taps a row of slot 0's
    // options. Recording it would store an answer to slot 0 as the answer to slot 1.
    tapRow(list, 2);
    QCOMPARE(fixture.messages.take(), QStringList());
    // Completes the change in the row where the count had not moved; in the other row it sets the
    // same value again.
    fixture.model->setCurrentQuestion(1);
    view->validateNow();
    QCOMPARE(list->selectedIndex(), -1);
    // The same pointer as slot 1's first option proves that the list was filled from the new slot,
    // which equal option texts could not show.
    QCOMPARE(list->itemAt(0).value<OptionPtr>(),
             fixture.model->questionsData()->at(1)->question()->options()->at(0));
    // The same tap is accepted now that list and slot agree, and it starts from no choice.
    tapRow(list, 2);
    QCOMPARE(fixture.messages.take(), QStringList{"option 2 from -1"});
}

void tst_QuestionView::slotWithoutContentShowsNoOtherBody() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(6);
    // Slot 3 gets an answer so that the return to it at the end can show that the choice comes
    // back: answer 2 is selected index 1.
    fixture.model->questionsData()->at(3)->setOptionSelected(2);
    fixture.showSlot(3);
    view->validateNow();
    QVERIFY(!view->contentGroup()->isHidden());
    const QString title = view->title();

    // Slot 4's content answer came empty: the count moved on, the model's slot did not.
    fixture.model->setCurrentQuestion(4);
    view->validateNow();
    QVERIFY(view->title() != title);
    // The title follows the count and not the model's slot. The count starts at 0, so 4 is shown
    // as 5.
    QCOMPARE(view->title(), ResourceBundle::text("pravik", "question.title", {QStringLiteral("5")}));
    QVERIFY(view->contentGroup()->isHidden());
    QCOMPARE(view->statementTA()->text(), QString());
    QCOMPARE(view->optionsList()->count(), 0);
    QCOMPARE(fixture.model->questionData(), fixture.model->questionsData()->at(3));
    // Even a tap that reaches the hidden list records nothing.
    fixture.model->setCurrentQuestion(3);
    view->validateNow();
    ItemList* list = view->optionsList();
    // The validateNow above filled the list with slot 3's options again. Moving the count without
    // another one leaves those rows in place to be tapped, although the slot they belong to is no
    // longer the current one.
    fixture.model->setCurrentQuestion(4);
    tapRow(list, 0);
    QCOMPARE(fixture.messages.take(), QStringList());

    // Back on slot 3, its body and answer are shown again.
    fixture.model->setCurrentQuestion(3);
    view->validateNow();
    QCOMPARE(view->title(), title);
    QVERIFY(!view->contentGroup()->isHidden());
    QCOMPARE(view->optionsList()->selectedIndex(), 1);
}

// Showing a stored answer selects a row from code, and that must not be taken for a tap: it would
// send an option message on each visit to an answered slot. The unanswered slot shown next must
// also lose the earlier selection.
void tst_QuestionView::shownAnswerSendsNothing() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(3);
    fixture.model->questionsData()->at(1)->setOptionSelected(3);
    fixture.showSlot(1);
    view->validateNow();
    QCOMPARE(view->optionsList()->selectedIndex(), 2);
    fixture.showSlot(2);
    view->validateNow();
    QCOMPARE(view->optionsList()->selectedIndex(), -1);
    QCOMPARE(fixture.messages.take(), QStringList());
}

// The number in "obtain" is the slot asked for, counted from 0. At either end of the exam the
// button that would lead outside it sends nothing, and with one slot neither button does.
void tst_QuestionView::previousAndNext_data() {
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("next");
    QTest::newRow("first slot") << 5 << 0 << QStringList() << QStringList{"obtain 1"};
    QTest::newRow("middle slot") << 5 << 2 << QStringList{"obtain 1"} << QStringList{"obtain 3"};
    QTest::newRow("last slot") << 5 << 4 << QStringList{"obtain 3"} << QStringList();
    QTest::newRow("one-slot exam") << 1 << 0 << QStringList() << QStringList();
}

void tst_QuestionView::previousAndNext() {
    QFETCH(int, slotCount);
    QFETCH(int, current);
    QFETCH(QStringList, previous);
    QFETCH(QStringList, next);
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(slotCount);
    fixture.showSlot(current);
    QTest::mouseClick(view->prevBtn(), Qt::LeftButton);
    QCOMPARE(fixture.messages.take(), previous);
    QTest::mouseClick(view->nextBtn(), Qt::LeftButton);
    QCOMPARE(fixture.messages.take(), next);
    // The buttons only ask for a slot and leave the count alone. That is why, in the middle row,
    // Next asks for 3 although Previous has just asked for 1: both reckon from 2.
    QCOMPARE(fixture.model->currentQuestion(), double(current));
}

void tst_QuestionView::secondNextBeforeTheSlotArrivesAsksAgain() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(5);
    QTest::mouseClick(view->nextBtn(), Qt::LeftButton);
    QTest::mouseClick(view->nextBtn(), Qt::LeftButton);
    // Nothing answers the first request here, so the count stays at 0 and the second tap asks for
    // slot 1 again instead of skipping on to slot 2.
    QCOMPARE(fixture.messages.take(), (QStringList{"obtain 1", "obtain 1"}));
}

void tst_QuestionView::finishing() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(5);
    // The number in the question comes from this value, which is set here to differ from the
    // exam's five slots so that the two cannot be confused.
    fixture.model->setQuestionsRemaining(3);

    QTest::mouseClick(view->finishBtn(), Qt::LeftButton);
    QList<FinishAlert*> alerts = openAlerts(fixture.root.root.get());
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first()->message(),
             ResourceBundle::text("pravik", "finishalert.questionsremaining", {QStringLiteral("3")}));
    // The comparison above takes both texts from the same resource, so it would also hold if the
    // number were dropped from each; this makes sure that it is really there.
    QVERIFY(alerts.first()->message().contains(QStringLiteral("3")));
    alerts.first()->close(true, FinishAlert::NO);
    // The alert may stay among the pop-ups until the event loop has run, so its going is waited
    // for.
    QTRY_VERIFY(openAlerts(fixture.root.root.get()).isEmpty());
    QCOMPARE(fixture.messages.take(), QStringList());

    // Each tap makes a new confirmation; "Yes" finishes.
    QTest::mouseClick(view->finishBtn(), Qt::LeftButton);
    alerts = openAlerts(fixture.root.root.get());
    QCOMPARE(alerts.size(), 1);
    alerts.first()->close(true, FinishAlert::YES);
    // A single "finish" also shows that the alert refused earlier left nothing behind that answers
    // a second time.
    QCOMPARE(fixture.messages.take(), QStringList{"finish"});

    // Nothing left to answer: no question asked.
    QTRY_VERIFY(openAlerts(fixture.root.root.get()).isEmpty());
    fixture.model->setQuestionsRemaining(0);
    QTest::mouseClick(view->finishBtn(), Qt::LeftButton);
    QCOMPARE(fixture.messages.take(), QStringList{"finish"});
    QVERIFY(openAlerts(fixture.root.root.get()).isEmpty());
}

void tst_QuestionView::pictureButtonOnlyWithAPicture() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(2);
    // The picture is put on the slot that is not shown, so the button has to stay hidden until
    // that slot arrives and must not react to a picture elsewhere in the exam.
    fixture.model->questionsData()->at(1)->question()->setImage(QStringLiteral("lever.png"));
    view->validateNow();
    QVERIFY(view->imageBtn()->isHidden());
    fixture.showSlot(1);
    view->validateNow();
    QVERIFY(!view->imageBtn()->isHidden());
    QTest::mouseClick(view->imageBtn(), Qt::LeftButton);
    // The message carries the picture's name as the question holds it.
    QCOMPARE(fixture.messages.take(), QStringList{"image lever.png"});
}

void tst_QuestionView::contentHiddenUntilASlotArrives() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    // Checked before an exam starts, when the model has no slot to show.
    QVERIFY(view->contentGroup()->isHidden());
    fixture.startExam(2);
    view->validateNow();
    QVERIFY(!view->contentGroup()->isHidden());
    // A repeat clears the shown slot first.
    fixture.model->setQuestionData(nullptr);
    view->validateNow();
    QVERIFY(view->contentGroup()->isHidden());
    fixture.showSlot(0);
    view->validateNow();
    QVERIFY(!view->contentGroup()->isHidden());
}

void tst_QuestionView::newSlotScrollsToTheTop() {
    ExamViewFixture fixture(160, {320, 480});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(2, 5);
    fixture.model->questionsData()->at(0)->question()->setImage(QStringLiteral("lever.png"));
    fixture.showSlot(0);
    view->validateNow();
    QScrollBar* bar = view->contentVG()->verticalScrollBar();
    // Without something to scroll, the bar would stand at 0 throughout and the last check would
    // pass whatever the view did.
    QVERIFY2(bar->maximum() > 0, "five options and a picture do not fit a small old phone");
    bar->setValue(bar->maximum());
    fixture.showSlot(1);
    // The test calls no validateNow after showing the slot, so the column has to be back at the
    // top by the time showSlot returns.
    QCOMPARE(bar->value(), 0);
}

void tst_QuestionView::widthsFollowTheScreen_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::newRow("160 old phone") << 160 << QSize(320, 480);
    QTest::newRow("240") << 240 << QSize(480, 800);
    QTest::newRow("480") << 480 << QSize(1080, 1920);
}

void tst_QuestionView::widthsFollowTheScreen() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    ExamViewFixture fixture(densityClass, size);
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(1);
    view->validateNow();
    const int content = view->contentWidth();
    QVERIFY(content > 0 && content < size.width());
    QCOMPARE(view->statementTA()->width(), content);
    // Statement and options share one width, so their edges line up.
    QCOMPARE(view->optionsList()->width(), content);
    // The subject's greatest width is set from the application's width at each arrival.
    QCOMPARE(view->questionSubjectLb()->maximumWidth(),
             int(std::lround(LayoutUtils::getSubjectWidth(size.width()))));

    // The view loses 40 pixels and the content has to lose exactly 40, which means that the
    // paddings stay the same and do not scale with the width.
    view->resize(size.width() - 40, size.height());
    view->validateNow();
    QCOMPARE(view->contentWidth(), content - 40);
    QCOMPARE(view->statementTA()->width(), content - 40);
    QCOMPARE(view->optionsList()->width(), content - 40);

    // Taken off and added again on a wider application: the subject follows the new width.
    QWidget* stage = view->parentWidget();
    // Setting another parent hides a widget in Qt, hence the explicit show once it is back on the
    // stage. The new application size is set while the view is off the stage, so that it is met on
    // arrival.
    view->setParent(nullptr);
    const int wider = size.width() + 200;
    DeviceInfo::setApplicationSizeOverride(QSize(wider, size.height()));
    view->setParent(stage);
    view->show();
    view->validateNow();
    // The view itself was not resized, so the new limit can only come from the application's
    // width: for the 320 screen it is now worked out from 520.
    QCOMPARE(view->questionSubjectLb()->maximumWidth(),
             int(std::lround(LayoutUtils::getSubjectWidth(wider))));
}

void tst_QuestionView::optionRows() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new QuestionView);
    fixture.startExam(1, 5);
    // The answer counts from 1, so 3 marks the third row, index 2 in the loop below.
    fixture.model->questionData()->setOptionSelected(3);
    fixture.showSlot(0);
    view->validateNow();
    ItemList* list = view->optionsList();
    QCOMPARE(list->count(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* row = qobject_cast<OptionRenderer*>(list->rendererAt(i));
        QVERIFY(row);
        row->validateNow();
        // Positions count from 1.
        QCOMPARE(row->index(), i + 1);
        QCOMPARE(row->numberLabel()->text(), QString::number(i + 1));
        // The row holds the question's own option object, so a change to that object concerns the
        // row too.
        QCOMPARE(row->option(), fixture.model->questionData()->question()->options()->at(i));
        const bool chosen = i == 2;
        QCOMPARE(row->currentState(), chosen ? QStringLiteral("selected") : QStringLiteral("normal"));
        // State, background picture and text colour are checked separately, since a row could
        // report the right state and still be painted in the old way.
        QCOMPARE(row->background()->currentImage(), chosen ? FixDeviceStyles::responseSelectedlBackground()
                                                           : FixDeviceStyles::responseNormalBackground());
        const QColor text = row->optionLabel()->palette().color(QPalette::WindowText);
        // The expected colour is read from the label's own style, so a change of the colours there
        // does not break the test as long as the row uses the entry that fits its state.
        const QColor expected = *row->optionLabel()->style().color(chosen ? "selectedColor" : "color");
        QCOMPARE(text, expected);
    }
}

QTEST_MAIN(tst_QuestionView)
#include "tst_QuestionView.moc"
