/*
 * Checks how storing an answer in a question slot moves the selected mark among the question's
 * options. Answers count from 1, and a value that matches no option clears the marks but is still
 * stored as given. The order of calls matters: an answer marks the options of the question the
 * slot holds at that moment, and a question that comes later is not marked from the stored answer.
 */
#include "dto/QuestionData.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace lumeth;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each call builds new options, so marks left by one row cannot reach the next.
QuestionPtr questionWithOptions(int count) {
    auto options = std::make_shared<OptionList>();
    for (int i = 0; i < count; ++i)
        options->append(std::make_shared<Option>(QStringLiteral("option %1").arg(i + 1)));
    auto question = std::make_shared<Question>();
    question->setOptions(options);
    return question;
}

// The options' selected flags as a text of 0 and 1, first option first.
QString marks(const Question& question) {
    // The question must have an option list, since it is dereferenced unchecked.
    QString text;
    for (const OptionPtr& option : *question.options())
        text += option->selected() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

class tst_QuestionData : public QObject {
    Q_OBJECT

private slots:
    void optionSelectedMarksExactlyThatOption_data();
    void optionSelectedMarksExactlyThatOption();
    void answerStoredBeforeTheQuestionArrives();
    void answerWithoutOptionsIsOnlyStored();
};

void tst_QuestionData::optionSelectedMarksExactlyThatOption_data() {
    QTest::addColumn<int>("optionCount");
    QTest::addColumn<double>("previous"); // set first; NaN leaves the slot unanswered
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Answer 2 is the option at index 1, hence "0100".
    QTest::newRow("second of four") << 4 << kNaN << 2.0 << "0100";
    QTest::newRow("first") << 4 << kNaN << 1.0 << "1000";
    QTest::newRow("last") << 4 << kNaN << 4.0 << "0001";
    QTest::newRow("only option") << 1 << kNaN << 1.0 << "1";
    // The earlier answer 2 first gives "0100", so the row shows a mark being removed and not just
    // one that was never set.
    QTest::newRow("NaN clears all") << 4 << 2.0 << kNaN << "0000";
    QTest::newRow("0 clears all") << 4 << 2.0 << 0.0 << "0000";
    QTest::newRow("past the last clears all") << 4 << 2.0 << 5.0 << "0000";
    QTest::newRow("negative clears all") << 4 << 3.0 << -1.0 << "0000";
    QTest::newRow("change of answer unmarks the old option") << 5 << 1.0 << 3.0 << "00100";
    QTest::newRow("the same answer again") << 3 << 2.0 << 2.0 << "010";
}

void tst_QuestionData::optionSelectedMarksExactlyThatOption() {
    QFETCH(int, optionCount);
    QFETCH(double, previous);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QuestionData slot(11);
    slot.setQuestion(questionWithOptions(optionCount));
    if (!std::isnan(previous))
        slot.setOptionSelected(previous);
    slot.setOptionSelected(value);

    QCOMPARE(marks(*slot.question()), expected);
    // NaN is unequal to itself, so it gets its own check. In the other rows the value must read
    // back unchanged, even 5 for four options.
    if (std::isnan(value))
        QVERIFY(std::isnan(slot.optionSelected()));
    else
        QCOMPARE(slot.optionSelected(), value);
}

void tst_QuestionData::answerStoredBeforeTheQuestionArrives() {
    QuestionData slot(11);
    QVERIFY(std::isnan(slot.optionSelected()));
    slot.setOptionSelected(2);
    QCOMPARE(slot.optionSelected(), 2.0);

    QSignalSpy questionSpy(&slot, &QuestionData::questionChanged);
    slot.setQuestion(questionWithOptions(4));
    QCOMPARE(questionSpy.count(), 1);
    // The answer 2 is still stored, but option 2 of the new question is not marked.
    QCOMPARE(marks(*slot.question()), QStringLiteral("0000"));
    QCOMPARE(slot.optionSelected(), 2.0);
}

// A new question has no option list at all. Storing an answer must cope with that and must not
// create a list.
void tst_QuestionData::answerWithoutOptionsIsOnlyStored() {
    QuestionData slot(11);
    slot.setQuestion(std::make_shared<Question>());
    slot.setOptionSelected(1);
    QCOMPARE(slot.optionSelected(), 1.0);
    QVERIFY(!slot.question()->options());
}

QTEST_APPLESS_MAIN(tst_QuestionData)
#include "tst_QuestionData.moc"
