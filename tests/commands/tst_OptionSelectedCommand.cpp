/*
 * Sends OptionSelectedMessage to an exam held in memory and checks the stored answer, the marked
 * option and the three counters. Message positions count from zero, while stored answers and the
 * right option count from one, so position 1 is right when the question's correct value is 2. Most
 * tests build an ExamContainer, fill it with startExam and show a slot before sending, because the
 * command works on the slot the model shows. The last test wires its own container to watch how
 * long commands live.
 */
#include "commands/ObtainQuestionCommand.h"
#include "commands/OptionSelectedCommand.h"

#include "ExamFixtures.h"
#include "messages/OptionSelectedMessage.h"
#include "ServiceQuestions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// Stands for no option in a message and for no earlier answer in the rows. Real positions start at
// 0, so it cannot clash with one.
constexpr double kNone = -1;

// Counts the commands made and still alive, to see that every message gets a fresh one.
class CountedOptionSelectedCommand : public OptionSelectedCommand {
public:
    // Counting in the constructor and the destructor shows both how many commands were created and
    // whether each was destroyed.
    CountedOptionSelectedCommand() {
        ++made;
        ++alive;
    }
    ~CountedOptionSelectedCommand() override { --alive; }

    // Both counts are static and never reset. The test below expects exact values, so a second
    // test using this class would have to allow for earlier ones.
    static inline int made = 0;
    static inline int alive = 0;
};

} // namespace

class tst_OptionSelectedCommand : public QObject {
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void gradedByTheServiceNumbering_data();
    void gradedByTheServiceNumbering();
    void nothingShownNothingCounted_data();
    void nothingShownNothingCounted();
    void everyMessageGetsItsOwnCommand();
};

// Slot 0 of a three-slot exam is shown; its question has four options, the second one right
// (unless `correct` says otherwise). `before` is the answer given to it first (0-based, or none).
void tst_OptionSelectedCommand::answer_data() {
    QTest::addColumn<double>("correct");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("newIndex");
    QTest::addColumn<double>("oldIndex");
    // the stored answer afterwards, 1-based, 0 for none
    QTest::addColumn<int>("answer");
    // questionsRemaining, correctQuestions, wrongQuestions afterwards
    QTest::addColumn<QList<double>>("counters");

    // Position 1 is stored as 2 and equals the right option, so one of three questions leaves the
    // remaining count: {2, 1, 0}.
    QTest::newRow("first answer, right") << 2.0 << kNone << 1.0 << kNone << 2 << QList<double>{2, 1, 0};
    QTest::newRow("first answer, wrong") << 2.0 << kNone << 3.0 << kNone << 4 << QList<double>{2, 0, 1};
    // The earlier answer gives {2, 0, 1}. The change moves one count from wrong to right, and the
    // remaining count must not fall again.
    QTest::newRow("wrong changed to right") << 2.0 << 0.0 << 1.0 << 0.0 << 2 << QList<double>{2, 1, 0};
    QTest::newRow("right changed to wrong") << 2.0 << 1.0 << 2.0 << 1.0 << 3 << QList<double>{2, 0, 1};
    QTest::newRow("wrong changed to another wrong")
        << 2.0 << 0.0 << 3.0 << 0.0 << 4 << QList<double>{2, 0, 1};
    // Choosing the stored option once more must leave the counters alone instead of counting a
    // second wrong answer.
    QTest::newRow("the stored option again") << 2.0 << 3.0 << 3.0 << 3.0 << 4 << QList<double>{2, 0, 1};
    QTest::newRow("right option matching no option: every answer wrong")
        << 9.0 << kNone << 1.0 << kNone << 2 << QList<double>{2, 0, 1};
    // The counters follow the slot's stored answer even when the message's oldIndex is out of step.
    QTest::newRow("answered slot, oldIndex says none")
        << 2.0 << 0.0 << 1.0 << kNone << 2 << QList<double>{2, 1, 0};
    // Trusting oldIndex 3 here would take back a wrong answer that was never counted.
    QTest::newRow("unanswered slot, oldIndex names an option")
        << 2.0 << kNone << 1.0 << 3.0 << 2 << QList<double>{2, 1, 0};
    // A position that names no option is no choice: nothing is stored or counted.
    QTest::newRow("position past the last option") << 2.0 << 0.0 << 4.0 << 0.0 << 1 << QList<double>{2, 0, 1};
    // With nothing stored before, an ignored choice leaves all three questions remaining.
    QTest::newRow("no position") << 2.0 << kNone << -1.0 << kNone << 0 << QList<double>{3, 0, 0};
    // Cutting 0.5 down to an integer would silently choose the first option.
    QTest::newRow("fractional position") << 2.0 << kNone << 0.5 << kNone << 0 << QList<double>{3, 0, 0};
    QTest::newRow("NaN position") << 2.0 << kNone << std::numeric_limits<double>::quiet_NaN() << kNone << 0
                                  << QList<double>{3, 0, 0};
}

void tst_OptionSelectedCommand::answer() {
    QFETCH(double, correct);
    QFETCH(double, before);
    QFETCH(double, newIndex);
    QFETCH(double, oldIndex);
    QFETCH(int, answer);
    QFETCH(QList<double>, counters);

    ExamContainer exam;
    startExam(*exam.model, 3, 3);
    showSlot(*exam.model, 0);
    const QuestionDataPtr slot = exam.model->questionData();
    // Set before any message is sent, since the earlier answer is graded against it too.
    slot->question()->setCorrect(correct);
    // The earlier answer goes through the command as well, so the counters and the stored answer
    // start out in step.
    if (before != kNone)
        exam.send(OptionSelectedMessage(before, kNone));
    QVERIFY(countersAddUp(*exam.model));

    exam.send(OptionSelectedMessage(newIndex, oldIndex));

    if (answer == 0) {
        // An unanswered slot holds NaN, which equals nothing, itself included, so only isnan can
        // check for it.
        QVERIFY(std::isnan(slot->optionSelected()));
        QCOMPARE(markedOptions(slot), QList<int>());
    } else {
        QCOMPARE(slot->optionSelected(), double(answer));
        // Exactly one option may be marked, so a changed answer must also clear the old mark.
        QCOMPARE(markedOptions(slot), QList<int>{answer});
    }
    const QList<double> actual{exam.model->questionsRemaining(), exam.model->correctQuestions(),
                               exam.model->wrongQuestions()};
    QCOMPARE(actual, counters);
    QVERIFY(countersAddUp(*exam.model));
    QCOMPARE(exam.recorder.sent, QStringList());
}

void tst_OptionSelectedCommand::gradedByTheServiceNumbering_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("right");
    for (const ServiceQuestion& question : numberedQuestions())
        QTest::newRow(question.name) << question.answer << question.right;
}

// A question as the service sent it, answered with each of its options in turn: only the one the
// service marks right counts as right.
void tst_OptionSelectedCommand::gradedByTheServiceNumbering() {
    QFETCH(QByteArray, answer);
    QFETCH(int, right);
    ExamContainer exam;
    startExam(*exam.model, 3, 3);
    const QuestionDataPtr slot = exam.model->questionsData()->at(0);
    // The service's answer goes through the same mapping as a fetched question, so a wrong
    // renumbering there would show up here as wrong grading.
    slot->setQuestion(ObtainQuestionCommand::questionFrom(QJsonDocument::fromJson(answer).object(), 0));
    showSlot(*exam.model, 0);

    // Follows the chosen option, so each message names the answer it replaces.
    double before = kNone;
    for (int chosen = 0; chosen < int(slot->question()->options()->size()); ++chosen) {
        exam.send(OptionSelectedMessage(chosen, before));
        before = chosen;
        // A negative right matches no position, so every option then counts as wrong.
        const bool isRight = chosen == right;
        const QList<double> actual{exam.model->questionsRemaining(), exam.model->correctQuestions(),
                                   exam.model->wrongQuestions()};
        // The same slot is answered again each time, so 2 remain throughout. With right 1 and
        // three options the counters go {2, 0, 1}, {2, 1, 0}, {2, 0, 1}. The extra parentheses
        // keep the macro from splitting the list at its commas.
        QCOMPARE(actual, (QList<double>{2, isRight ? 1.0 : 0.0, isRight ? 0.0 : 1.0}));
    }
}

void tst_OptionSelectedCommand::nothingShownNothingCounted_data() {
    QTest::addColumn<int>("shown"); // slot index, or -1 for none
    QTest::newRow("no slot shown") << -1;
    QTest::newRow("slot whose question was never fetched") << 2;
}

void tst_OptionSelectedCommand::nothingShownNothingCounted() {
    QFETCH(int, shown);
    ExamContainer exam;
    // Three slots, but only the first two get a question, which leaves slot 2 as the unfetched
    // one.
    startExam(*exam.model, 3, 2);
    if (shown >= 0)
        exam.model->setQuestionData(exam.model->questionsData()->at(shown));

    exam.send(OptionSelectedMessage(1, kNone));

    QCOMPARE(exam.model->questionsRemaining(), 3.0);
    QCOMPARE(exam.model->correctQuestions(), 0.0);
    QCOMPARE(exam.model->wrongQuestions(), 0.0);
    // Checks all the slots, so an answer stored in a slot that is not shown would be noticed too.
    for (const QuestionDataPtr& slot : *exam.model->questionsData())
        QVERIFY(std::isnan(slot->optionSelected()));
}

void tst_OptionSelectedCommand::everyMessageGetsItsOwnCommand() {
    Container container;
    auto& model = container.add(std::make_unique<PravikModel>(), "pravikModel");
    // Maps the message to the counting subclass, which inherits the real behaviour, so the
    // counters of the model can be checked as well.
    container.map<OptionSelectedMessage, CountedOptionSelectedCommand>();
    container.build();
    startExam(model, 2, 2);
    showSlot(model, 0);

    container.dispatcher().dispatch(OptionSelectedMessage(0, kNone));
    QCOMPARE(CountedOptionSelectedCommand::made, 1);
    // Read straight after dispatch returns: the command must have run and been destroyed by then.
    QCOMPARE(CountedOptionSelectedCommand::alive, 0);

    container.dispatcher().dispatch(OptionSelectedMessage(1, 0));
    // A reused command would leave this count at 1.
    QCOMPARE(CountedOptionSelectedCommand::made, 2);
    QCOMPARE(CountedOptionSelectedCommand::alive, 0);

    // Slot 0's right option is the first: one right answer changed to a wrong one.
    QCOMPARE(model.questionsRemaining(), 1.0);
    // The first message gave 1 remaining, 1 right and 0 wrong. The second moves the right answer
    // over to wrong, and 1 still remains.
    QCOMPARE(model.correctQuestions(), 0.0);
    QCOMPARE(model.wrongQuestions(), 1.0);
}

QTEST_GUILESS_MAIN(tst_OptionSelectedCommand)
#include "tst_OptionSelectedCommand.moc"
