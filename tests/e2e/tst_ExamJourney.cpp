// A student's exam through the real app against the stand-in service, on one device per run
// (LUMETH_SCREEN_DEVICE, such as "240:480x800" or "160:320x480"): the start from the set-up screen,
// answering, changing answers, stepping back and forth, finishing with the confirmation, the
// summary, the list with a revision opened from it, and the repeat.
// Grabs of every screen and dialog go to LUMETH_SCREENS_DIR/<class>/ ("160-old" for a small old
// phone).
#include "Input.h"
#include "MessageRecorder.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ScreenRun.h"
#include "ShellFixture.h"

#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpService.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/StyledLabel.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"
#include "view/components/Header.h"
#include "view/components/NumQuestionsPopOver.h"
#include "view/components/PercentageBar.h"
#include "view/ConfigView.h"
#include "view/QuestionRevisionView.h"
#include "view/QuestionView.h"
#include "view/renderers/DetailQuestionRenderer.h"
#include "view/renderers/OptionRenderer.h"
#include "view/ResultDetailView.h"
#include "view/ResultSummaryView.h"
#include "widgets/KorvTextField.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// The messages of the exam that reach the container, as the screens and commands send them.
using ExamMessages = MessageRecorder<ObtainQuestionMessage, OptionSelectedMessage, FinishExamMessage,
                                     RepeatExamMessage, LoadQuestionsMessage, ReviseQuestionMessage>;

} // namespace

class tst_ExamJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void examOfTen();
    void longStatementWithAPicture();
    void failedContentKeepsTheSlot();
    void slowContentSkipsNoSlot();
    void finishWhileContentIsPending();
    void longExamList();

private:
    void startApp(const QString& baseUrl);
    void startExam(int questions);
    void save(const QString& name);
    [[nodiscard]] QuestionView* questionView() const;
    [[nodiscard]] PravikModel* model() const { return m_shell->app->pravikModel(); }
    [[nodiscard]] double counted() const;

    SampleServiceProcess m_service;
    std::unique_ptr<ShellFixture> m_shell;
    ExamMessages m_messages;
    ScreenRun m_run;
};

void tst_ExamJourney::initTestCase() {
    QVERIFY(m_run.start());
    QVERIFY2(m_service.start(), "the stand-in service did not start");
}

void tst_ExamJourney::init() {
    startApp(m_service.baseUrl());
}

void tst_ExamJourney::cleanup() {
    for (QWidget* popUp : PopUpManager::popUps(m_shell->app.get()))
        static_cast<PopUpContainer*>(popUp)->close();
    m_shell.reset();
    m_messages = ExamMessages();
}

void tst_ExamJourney::startApp(const QString& baseUrl) {
    // Without sign-in the app goes straight to the set-up screen, where each exam is started.
    m_shell = std::make_unique<ShellFixture>(std::make_unique<ShellConfiguration>(baseUrl, false),
                                             m_run.size(), Screens::Real);
    m_shell->start();
    m_shell->app->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->app.get()));
    m_shell->app->container()->wire(m_messages);
}

// The count chosen in the set-up screen's count pop-over, then its start button.
void tst_ExamJourney::startExam(int questions) {
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    auto* config = qobject_cast<ConfigView*>(m_shell->app->currentView());
    QVERIFY(config);
    tap(config->numQuestionsButton());
    QTRY_VERIFY(config->numQuestionsCallout()->isOpen());
    ItemList* counts = config->numQuestionsCallout()->list();
    const int row = counts->indexOfItem(QVariant::fromValue(double(questions)));
    QVERIFY(row >= 0);
    tap(rowInView(counts, row));
    QTRY_VERIFY(!config->numQuestionsCallout()->isOpen());
    QTRY_COMPARE(model()->pravikConfig()->numQuestions(), double(questions));
    m_messages.take();
    tap(config->nextBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QTRY_VERIFY(questionView()->shownQuestionData() && questionView()->shownQuestionData()->question());
    QTRY_VERIFY(!model()->loading());
    questionView()->validateNow();
    QCOMPARE(m_messages.take().value(0), QStringLiteral("load"));
}

QuestionView* tst_ExamJourney::questionView() const {
    return qobject_cast<QuestionView*>(m_shell->app->vm()->screen(QStringLiteral("question")));
}

double tst_ExamJourney::counted() const {
    return model()->correctQuestions() + model()->wrongQuestions() + model()->questionsRemaining();
}

void tst_ExamJourney::save(const QString& name) {
    m_run.save(*m_shell->app, name);
}

void tst_ExamJourney::examOfTen() {
    startExam(10);
    QuestionView* view = questionView();
    QCOMPARE(model()->questionsData()->size(), 10);
    QCOMPARE(model()->currentQuestion(), 0.0);
    QVERIFY(m_shell->app->header()->clockLabel()->isVisible());
    QVERIFY(view->contentGroup()->isVisible());
    QTRY_COMPARE(view->optionsList()->selectedIndex(), -1);
    save(QStringLiteral("question-unanswered"));

    // The first slot's previous does nothing.
    tap(view->prevBtn());
    QCOMPARE(m_messages.take(), QStringList());
    QCOMPARE(model()->currentQuestion(), 0.0);

    // Slot 0: a first answer, then a change of answer; a tap on the chosen one sends nothing.
    tapOption(questionView(), 1);
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("option 1 from -1")});
    QCOMPARE(model()->questionsRemaining(), 9.0);
    tapOption(questionView(), 1);
    QCOMPARE(m_messages.take(), QStringList());
    tapOption(questionView(), 0);
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("option 0 from 1")});
    QCOMPARE(model()->questionsRemaining(), 9.0);
    QCOMPARE(counted(), 10.0);
    QCOMPARE(model()->questionsData()->at(0)->optionSelected(), 1.0);
    save(QStringLiteral("question-answered"));

    // Slot 1, answered with its right option; slot 2 left as it is.
    tap(view->nextBtn());
    QTRY_COMPARE(model()->currentQuestion(), 1.0);
    QTRY_VERIFY(!model()->loading());
    view->validateNow();
    QCOMPARE(view->optionsList()->selectedIndex(), -1);
    const QuestionPtr second = model()->questionsData()->at(1)->question();
    tapOption(questionView(), int(second->correct()) - 1);
    tap(view->nextBtn());
    QTRY_COMPARE(model()->currentQuestion(), 2.0);
    QTRY_VERIFY(!model()->loading());

    // Back to slot 0: its answer shows again, and showing it sends nothing.
    m_messages.take();
    tap(view->prevBtn());
    QTRY_COMPARE(model()->currentQuestion(), 1.0);
    tap(view->prevBtn());
    QTRY_COMPARE(model()->currentQuestion(), 0.0);
    QCOMPARE(m_messages.take(), (QStringList{QStringLiteral("obtain 1"), QStringLiteral("obtain 0")}));
    QTRY_COMPARE(view->optionsList()->selectedIndex(), 0);
    QCOMPARE(view->contentVG()->verticalScrollBar()->value(), 0);
    QCOMPARE(m_messages.take(), QStringList());

    // The last slot's next does nothing.
    const QuestionPtr first = model()->questionsData()->at(0)->question();
    for (int slot = 1; slot < 10; ++slot) {
        tap(view->nextBtn());
        QTRY_COMPARE(model()->currentQuestion(), double(slot));
        QTRY_VERIFY(!model()->loading());
    }
    m_messages.take();
    tap(view->nextBtn());
    QCOMPARE(m_messages.take(), QStringList());
    QCOMPARE(model()->currentQuestion(), 9.0);

    // Finishing with questions left asks first; "No" keeps the exam going on the same slot.
    const double right = first->correct() == 1 ? 2 : 1;
    const double wrong = 2 - right;
    QCOMPARE(model()->correctQuestions(), right);
    QCOMPARE(model()->wrongQuestions(), wrong);
    tap(view->finishBtn());
    QList<FinishAlert*> asked = m_shell->open<FinishAlert>();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first()->message().contains(QStringLiteral("8")));
    save(QStringLiteral("finish-confirmation"));
    tap(asked.first()->noButton());
    QTRY_VERIFY(m_shell->open<FinishAlert>().isEmpty());
    QCOMPARE(m_messages.take(), QStringList());
    QCOMPARE(m_shell->current(), QStringLiteral("question"));
    QCOMPARE(model()->currentQuestion(), 9.0);

    // "Yes" finishes: the summary shows the counts, their shares of the ten and the stopped clock.
    tap(view->finishBtn());
    asked = m_shell->open<FinishAlert>();
    QCOMPARE(asked.size(), 1);
    tap(asked.first()->yesButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("finish")});
    auto* summary = qobject_cast<ResultSummaryView*>(m_shell->app->currentView());
    QVERIFY(summary);
    QTRY_COMPARE(summary->rightColumn().count->text(), QString::number(right));
    QCOMPARE(summary->wrongColumn().count->text(), QString::number(wrong));
    QCOMPARE(summary->unansweredColumn().count->text(), QStringLiteral("8"));
    QCOMPARE(summary->rightColumn().share->text(), QStringLiteral("%1%").arg(right * 10));
    QCOMPARE(summary->unansweredColumn().share->text(), QStringLiteral("80%"));
    QCOMPARE(summary->percentageBar()->whitePercentage(), 80.0);
    QCOMPARE(summary->timeCounterLabel()->text(), model()->timeValue());
    QTRY_VERIFY(!m_shell->app->header()->clockLabel()->isVisible());
    save(QStringLiteral("result-summary"));

    // The list: a row per fetched slot, numbered from 1, with each slot's outcome.
    tap(summary->listBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    auto* detail = qobject_cast<ResultDetailView*>(m_shell->app->currentView());
    QVERIFY(detail);
    QCOMPARE(detail->list()->count(), 10);
    detail->validateNow();
    auto* row0 = qobject_cast<DetailQuestionRenderer*>(detail->list()->rendererAt(0));
    auto* row1 = qobject_cast<DetailQuestionRenderer*>(detail->list()->rendererAt(1));
    auto* row2 = qobject_cast<DetailQuestionRenderer*>(detail->list()->rendererAt(2));
    QVERIFY(row0 && row1 && row2);
    QCOMPARE(row0->numberLabel()->text(), QStringLiteral("1"));
    QCOMPARE(row2->numberLabel()->text(), QStringLiteral("3"));
    QCOMPARE(DetailQuestionRenderer::outcomeOf(*row0->questionData()),
             first->correct() == 1 ? DetailQuestionRenderer::Outcome::Right
                                   : DetailQuestionRenderer::Outcome::Wrong);
    QCOMPARE(DetailQuestionRenderer::outcomeOf(*row1->questionData()),
             DetailQuestionRenderer::Outcome::Right);
    QCOMPARE(DetailQuestionRenderer::outcomeOf(*row2->questionData()),
             DetailQuestionRenderer::Outcome::Unanswered);
    save(QStringLiteral("result-list"));

    // A tap on a row opens that slot's revision; its back button leads to the list again.
    m_messages.take();
    tap(row1);
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("revise")});
    QVERIFY(m_messages.last<ReviseQuestionMessage>());
    QCOMPARE(m_messages.last<ReviseQuestionMessage>()->questionData, model()->questionsData()->at(1));
    QTRY_COMPARE(m_shell->current(), QStringLiteral("questionRevision"));
    auto* revision = qobject_cast<QuestionRevisionView*>(m_shell->app->currentView());
    QVERIFY(revision);
    QCOMPARE(revision->questionData(), model()->questionsData()->at(1));
    tap(revision->backBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    QCOMPARE(m_shell->app->currentView(), detail);

    // Repeat: the same slots again from slot 0, answers and counters cleared, no new list asked.
    const QuestionDataListPtr slotsBefore = model()->questionsData();
    m_messages.take();
    tap(detail->repeatBtn());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("question"));
    QTRY_VERIFY(questionView()->shownQuestionData());
    QTRY_VERIFY(!model()->loading());
    // As drawn: the slot on show was the revised one, with its answer, until the repeat.
    view->validateNow();
    const QStringList afterRepeat = m_messages.take();
    QCOMPARE(afterRepeat.first(), QStringLiteral("repeat"));
    QVERIFY(!afterRepeat.contains(QStringLiteral("load")));
    QCOMPARE(model()->questionsData(), slotsBefore);
    QCOMPARE(model()->currentQuestion(), 0.0);
    QCOMPARE(model()->questionsRemaining(), 10.0);
    QCOMPARE(model()->correctQuestions(), 0.0);
    QCOMPARE(model()->wrongQuestions(), 0.0);
    QTRY_COMPARE(view->optionsList()->selectedIndex(), -1);
    QVERIFY(std::isnan(model()->questionsData()->at(0)->optionSelected()));
}

void tst_ExamJourney::longStatementWithAPicture() {
    startExam(10);
    // The bank's longest statement, with five options and a picture, comes next.
    model()->questionsData()->at(1)->setIdQuestion(134);
    tap(questionView()->nextBtn());
    QTRY_COMPARE(model()->currentQuestion(), 1.0);
    QTRY_VERIFY(!model()->loading());
    QuestionView* view = questionView();
    view->validateNow();
    const QuestionPtr question = model()->questionData()->question();
    QVERIFY(question->statement().size() > 300);
    QCOMPARE(view->optionsList()->count(), 5);
    QVERIFY(view->imageBtn()->isVisible());
    // The statement block is as high as the statement and the room for the picture's button.
    const int statementHeight = view->statementTA()->height();
    QCOMPARE(view->calculateStatementHeight(statementHeight, question->image()),
             statementHeight + LayoutUtils::getQuestionExtraPaddingBottom());
    QVERIFY(view->statementTA()->geometry().bottom() < view->imageBtn()->geometry().top());
    QVERIFY(view->imageBtn()->geometry().bottom() < view->optionsList()->geometry().top());
    save(QStringLiteral("question-long-statement"));
    // The rest of the content is a drag away; the last option is reachable.
    m_messages.take();
    tapOption(questionView(), 4);
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("option 4 from -1")});
    save(QStringLiteral("question-long-statement-scrolled"));

    // An exam past its first hour: the clock keeps its hours whole in the header.
    model()->setTimeValue(QStringLiteral("01:03:27"));
    save(QStringLiteral("question-clock-hours"));
}

void tst_ExamJourney::failedContentKeepsTheSlot() {
    startExam(10);
    SampleServiceProcess failing;
    QVERIFY(failing.start({QStringLiteral("--force-status"), QStringLiteral("500")}));
    auto* questions = m_shell->app->container()->get<HttpService>(QStringLiteral("questionsService"));
    QVERIFY(questions);
    questions->setUrl(failing.guestUrl());

    const QuestionDataPtr shown = questionView()->shownQuestionData();
    tap(questionView()->nextBtn());
    QTRY_COMPARE(m_shell->open<ErrorAlert>().size(), 1);
    QTRY_VERIFY(!model()->loading());
    QVERIFY(!m_shell->app->questionLoadingBI()->isVisible());
    QCOMPARE(model()->currentQuestion(), 0.0);
    QCOMPARE(questionView()->shownQuestionData(), shown);
    QVERIFY(questionView()->contentGroup()->isVisible());
    save(QStringLiteral("question-content-failed"));
    QCOMPARE(m_shell->open<ErrorAlert>().size(), 1);
}

void tst_ExamJourney::slowContentSkipsNoSlot() {
    SampleServiceProcess slow;
    QVERIFY(slow.start({QStringLiteral("--delay"), QStringLiteral("400")}));
    cleanup();
    startApp(slow.baseUrl());
    startExam(10);
    tap(questionView()->nextBtn());
    QVERIFY(model()->loading());
    // While the content is on its way the overlay takes the second tap.
    QVERIFY(m_shell->app->questionLoadingBI()->isVisible());
    const QPoint next =
        questionView()->nextBtn()->mapTo(m_shell->app.get(), questionView()->nextBtn()->rect().center());
    tapAt(m_shell->app.get(), next);
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("obtain 1")});
    QTRY_COMPARE(model()->currentQuestion(), 1.0);
    QTRY_VERIFY(!model()->loading());
    QCOMPARE(questionView()->shownQuestionData(), model()->questionsData()->at(1));
    tap(questionView()->nextBtn());
    QCOMPARE(m_messages.take(), QStringList{QStringLiteral("obtain 2")});
    QTRY_COMPARE(model()->currentQuestion(), 2.0);
}

void tst_ExamJourney::finishWhileContentIsPending() {
    SampleServiceProcess slow;
    QVERIFY(slow.start({QStringLiteral("--delay"), QStringLiteral("400")}));
    cleanup();
    startApp(slow.baseUrl());
    startExam(10);
    tapOption(questionView(), 0);
    tap(questionView()->nextBtn());
    QVERIFY(model()->loading());
    // The overlay keeps the finish button from a finger meanwhile; the finish comes as a message.
    m_shell->app->container()->dispatcher()(FinishExamMessage());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    QTRY_VERIFY(!model()->loading());
    QCOMPARE(counted(), 10.0);
    QCOMPARE(model()->questionsRemaining(), 9.0);
    QCOMPARE(model()->loadedQuestions()->size(), 1);
    QCOMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    auto* summary = qobject_cast<ResultSummaryView*>(m_shell->app->currentView());
    QVERIFY(summary);
    QCOMPARE(summary->unansweredColumn().count->text(), QStringLiteral("9"));
}

void tst_ExamJourney::longExamList() {
    // The stand-in's bank is smaller than the longest exam: the 200 slots are filled in here, and
    // the finish, the summary and the list run as for any exam.
    startExam(10);
    auto slotList = std::make_shared<QuestionDataList>();
    const QuestionPtr sample = model()->questionsData()->at(0)->question();
    for (int i = 0; i < 200; ++i) {
        auto question = std::make_shared<Question>();
        question->setIdQuestion(1000 + i);
        question->setStatement(
            QStringLiteral("Statement number %1 of a long exam, cut to whole words in its row").arg(i + 1));
        question->setOptions(sample->options());
        question->setCorrect(2);
        auto slot = std::make_shared<QuestionData>(double(1000 + i));
        slot->setQuestion(question);
        if (i % 3 != 2)
            slot->setOptionSelected(i % 3 == 0 ? 2 : 1);
        slotList->append(slot);
    }
    model()->setQuestionsData(slotList);
    model()->setCorrectQuestions(67);
    model()->setWrongQuestions(67);
    model()->setQuestionsRemaining(66);

    tap(questionView()->finishBtn());
    QCOMPARE(m_shell->open<FinishAlert>().size(), 1);
    tap(m_shell->open<FinishAlert>().first()->yesButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("resultSummary"));
    save(QStringLiteral("result-summary-200"));

    auto* summary = qobject_cast<ResultSummaryView*>(m_shell->app->currentView());
    QVERIFY(summary);
    QElapsedTimer clock;
    clock.start();
    tap(summary->listBtn());
    QCOMPARE(m_shell->current(), QStringLiteral("resultDetail"));
    auto* detail = qobject_cast<ResultDetailView*>(m_shell->app->currentView());
    QVERIFY(detail);
    detail->validateNow();
    qInfo("the list of 200 was shown after %lld ms", clock.elapsed());
    ItemList* list = detail->list();
    QCOMPARE(list->count(), 200);
    // Only a screenful of rows exists.
    QVERIFY(list->renderers().size() < 40);

    list->setScrollPosition(list->maxScrollPosition());
    detail->validateNow();
    QCoreApplication::processEvents();
    auto* last = qobject_cast<DetailQuestionRenderer*>(list->rendererAt(199));
    QVERIFY(last);
    QCOMPARE(last->numberLabel()->text(), QStringLiteral("200"));
    // 199 = 3 x 66 + 1: a wrong answer.
    QCOMPARE(DetailQuestionRenderer::outcomeOf(*last->questionData()),
             DetailQuestionRenderer::Outcome::Wrong);
    save(QStringLiteral("result-list-200-end"));
    list->setScrollPosition(0);
    QCoreApplication::processEvents();
    QVERIFY(list->rendererAt(0));
}

QTEST_MAIN(tst_ExamJourney)
#include "tst_ExamJourney.moc"
