#include "commands/FinishExamCommand.h"

#include "ExamFixtures.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadConfigMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "utils/Constants.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

constexpr double kNone = -1;

QList<double> countersOf(const PravikModel& model) {
    return {model.questionsRemaining(), model.correctQuestions(), model.wrongQuestions()};
}

QList<QuestionDataPtr> itemsOf(const QuestionDataListPtr& list) {
    return list ? list->items() : QList<QuestionDataPtr>();
}

using Scene = std::function<void(ExamContainer&)>;

} // namespace

Q_DECLARE_METATYPE(Scene)

class tst_ExamCommands : public QObject {
    Q_OBJECT

private slots:
    void wholeExam();
    void repeatClearsEveryAnswer_data();
    void repeatClearsEveryAnswer();
    void absentRecords_data();
    void absentRecords();
};

// Ten slots, the first four fetched; the counters add up to ten after every step.
void tst_ExamCommands::wholeExam() {
    ExamContainer exam;
    PravikModel& model = *exam.model;

    exam.send(LoadConfigMessage());
    QCOMPARE(exam.recorder.take(), QStringList{"navigate vm/login"});
    QCOMPARE(model.pravikConfig()->numQuestions(), 50.0);
    QCOMPARE(model.pravikConfig()->difficulty(), Constants::DIFFICULTY_MEDIUM);
    exam.send(ChangeConfigMessage(ChangeConfigMessage::NUM_QUESTIONS, 10.0));
    QCOMPARE(model.pravikConfig()->numQuestions(), 10.0);

    const QuestionDataListPtr examSlots = startExam(model, 10, 4);
    // The clock ticks every few milliseconds here, as only its counting is looked at; no tick comes
    // before the first wait below, since the steps up to it take no turn of the event loop.
    QSignalSpy clock(&model, &PravikModel::timeValueChanged);
    model.timer()->setDelay(5);
    const auto slot = [&](int i) { return examSlots->at(i); };
    const auto answer = [&](int shown, double newIndex, double oldIndex) {
        showSlot(model, shown);
        exam.send(OptionSelectedMessage(newIndex, oldIndex));
        return countersOf(model);
    };
    // The right option of slot i is option i % 4 + 1.
    QCOMPARE(answer(0, 0, kNone), (QList<double>{9, 1, 0})); // right
    QCOMPARE(answer(1, 0, kNone), (QList<double>{8, 1, 1})); // wrong
    QCOMPARE(answer(1, 1, 0), (QList<double>{8, 2, 0}));     // changed to right
    QCOMPARE(answer(2, 0, kNone), (QList<double>{7, 2, 1})); // wrong
    QCOMPARE(answer(2, 3, 0), (QList<double>{7, 2, 1}));     // changed to another wrong
    QCOMPARE(answer(2, 3, 3), (QList<double>{7, 2, 1}));     // the same again
    showSlot(model, 3);                                      // shown, left unanswered
    QCOMPARE(exam.recorder.take(), QStringList());

    // The clock runs during the exam: its first tick shows one second.
    QTRY_VERIFY(!clock.isEmpty());
    QCOMPARE(clock.first().at(0).toString(), QString("00:00"));
    QCOMPARE(clock.first().at(1).toString(), QString("00:01"));

    // Finish: the clock stops, the fetched slots (answered or not) form the result list.
    exam.send(FinishExamMessage());
    QCOMPARE(exam.recorder.take(), QStringList{"navigate vm/resultSummary"});
    QVERIFY(!model.timer()->isRunning());
    const int ticks = model.timer()->currentCount();
    const QString finalTime = model.timeValue();
    QCOMPARE(finalTime, Constants::formatTime(ticks));
    const QList<QuestionDataPtr> fetched{slot(0), slot(1), slot(2), slot(3)};
    QCOMPARE(itemsOf(model.loadedQuestions()), fetched);
    QCOMPARE(countersOf(model), (QList<double>{7, 2, 1}));
    QCOMPARE(model.currentQuestion(), 3.0);
    QCOMPARE(model.questionData(), slot(3));
    QCOMPARE(slot(2)->optionSelected(), 4.0);

    // Revision: that slot is shown; counters and clock stay as they were.
    exam.send(ReviseQuestionMessage(slot(1)));
    QCOMPARE(exam.recorder.take(), QStringList{"navigate vm/questionRevision"});
    QCOMPARE(model.questionData(), slot(1));
    QCOMPARE(countersOf(model), (QList<double>{7, 2, 1}));
    QVERIFY(!model.timer()->isRunning());
    QCOMPARE(model.timer()->currentCount(), ticks);
    QCOMPARE(model.timeValue(), finalTime);
    QCOMPARE(itemsOf(model.loadedQuestions()), fetched);

    // Repeat: every answer cleared, counters and clock back to their start, slot 0 asked for.
    const QuestionDataListPtr resultList = model.loadedQuestions();
    QSignalSpy shownChanges(&model, &PravikModel::questionDataChanged);
    exam.send(RepeatExamMessage());
    QCOMPARE(exam.recorder.take(), (QStringList{"obtain 0", "navigate vm/question"}));
    QVERIFY(!shownChanges.isEmpty());
    QCOMPARE(shownChanges.first().at(1).value<QuestionDataPtr>(), QuestionDataPtr());
    QCOMPARE(model.currentQuestion(), 0.0);
    QCOMPARE(countersOf(model), (QList<double>{10, 0, 0}));
    QVERIFY(countersAddUp(model));
    for (const QuestionDataPtr& each : *examSlots) {
        QVERIFY(std::isnan(each->optionSelected()));
        QCOMPARE(markedOptions(each), QList<int>());
    }
    QCOMPARE(itemsOf(model.questionsData()), itemsOf(examSlots));
    QCOMPARE(slot(0)->question() != nullptr, true); // fetched questions are kept
    QCOMPARE(model.timeValue(), QString("00:00"));
    QVERIFY(model.timer()->isRunning());
    QCOMPARE(model.timer()->currentCount(), 0);
    QCOMPARE(model.loadedQuestions(), resultList); // rebuilt only by the next finish

    // A second round: one more slot fetched, the next finish rebuilds the result list.
    slot(4)->setQuestion(makeQuestion(104, 4, 1));
    QCOMPARE(answer(4, 0, kNone), (QList<double>{9, 1, 0}));
    QCOMPARE(answer(0, 2, kNone), (QList<double>{8, 1, 1}));
    exam.send(FinishExamMessage());
    QCOMPARE(exam.recorder.take(), QStringList{"navigate vm/resultSummary"});
    QCOMPARE(itemsOf(model.loadedQuestions()),
             (QList<QuestionDataPtr>{slot(0), slot(1), slot(2), slot(3), slot(4)}));
    QVERIFY(countersAddUp(model));
}

void tst_ExamCommands::repeatClearsEveryAnswer_data() {
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QList<int>>("answered"); // slot indices, each answered with its first option
    QTest::newRow("every slot answered") << 5 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("only the last slot answered") << 5 << QList<int>{4};
    QTest::newRow("only the first slot answered") << 5 << QList<int>{0};
    QTest::newRow("a one-slot exam") << 1 << QList<int>{0};
}

void tst_ExamCommands::repeatClearsEveryAnswer() {
    QFETCH(int, slotCount);
    QFETCH(QList<int>, answered);
    ExamContainer exam;
    const QuestionDataListPtr examSlots = startExam(*exam.model, slotCount, slotCount);
    for (int index : answered) {
        showSlot(*exam.model, index);
        exam.send(OptionSelectedMessage(0, kNone));
        QCOMPARE(examSlots->at(index)->optionSelected(), 1.0);
    }
    exam.send(FinishExamMessage());

    exam.send(RepeatExamMessage());
    for (qsizetype i = 0; i < examSlots->size(); ++i) {
        QVERIFY2(std::isnan(examSlots->at(i)->optionSelected()), qPrintable(QString::number(i)));
        QCOMPARE(markedOptions(examSlots->at(i)), QList<int>());
    }
    QCOMPARE(countersOf(*exam.model), (QList<double>{double(slotCount), 0, 0}));
}

// Messages that name or need a record that is not there change nothing and break nothing.
void tst_ExamCommands::absentRecords_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QStringList>("expectedSent");

    QTest::newRow("finish before any exam") << Scene([](ExamContainer& exam) {
        exam.send(FinishExamMessage());
        QCOMPARE(itemsOf(exam.model->loadedQuestions()), QList<QuestionDataPtr>());
        QVERIFY(!exam.model->timer()->isRunning());
    }) << QStringList{"navigate vm/resultSummary"};
    QTest::newRow("revise no slot") << Scene([](ExamContainer& exam) {
        startExam(*exam.model, 3, 3);
        exam.send(ReviseQuestionMessage(nullptr));
        QVERIFY(!exam.model->questionData());
    }) << QStringList();
    QTest::newRow("revise a slot never fetched") << Scene([](ExamContainer& exam) {
        startExam(*exam.model, 3, 1);
        showSlot(*exam.model, 0);
        exam.send(ReviseQuestionMessage(exam.model->questionsData()->at(2)));
        QCOMPARE(exam.model->questionData(), exam.model->questionsData()->at(0));
    }) << QStringList();
    QTest::newRow("repeat before any exam") << Scene([](ExamContainer& exam) {
        exam.send(RepeatExamMessage());
        QCOMPARE(countersOf(*exam.model), (QList<double>{0, 0, 0}));
        QVERIFY(countersAddUp(*exam.model));
    }) << QStringList{"obtain 0", "navigate vm/question"};
}

void tst_ExamCommands::absentRecords() {
    QFETCH(Scene, scene);
    ExamContainer exam;
    scene(exam);
    if (QTest::currentTestFailed())
        return;
    QTEST(exam.recorder.sent, "expectedSent");
}

QTEST_GUILESS_MAIN(tst_ExamCommands)
#include "tst_ExamCommands.moc"
