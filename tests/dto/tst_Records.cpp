/*
 * Pins down which change signals the record types raise when a setter is called, and what newly
 * made records hold. Each table row carries a prepared record, a step that assigns to it and the
 * names of the signals expected. The rows cover different types, so record and step are stored in
 * a type-erased form and one test function runs them all. A recorder is attached between
 * preparation and step, so only the step's signals are compared.
 */
#include "dto/Option.h"
#include "dto/PravikConfig.h"
#include "dto/Question.h"
#include "dto/QuestionData.h"
#include "dto/Subject.h"

#include "SignalRecorder.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using RecordStep = std::function<void(QObject*)>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Callers name Record explicitly because a lambda gives the compiler nothing to deduce it from.
// The record is stored as a QObject and the step casts it back; the cast is valid because both
// come from the same Record.
template <typename Record>
void addRow(const char* name, std::shared_ptr<Record> record, std::function<void(Record&)> assign,
            QByteArrayList expected) {
    QTest::newRow(name) << std::shared_ptr<QObject>(record)
                        << RecordStep([assign](QObject* object) { assign(*static_cast<Record*>(object)); })
                        << expected;
}

// Whatever prepare sets happens while the table is being built, before a recorder exists, so its
// signals do not count. Without prepare the record keeps its defaults.
template <typename Record> std::shared_ptr<Record> made(std::function<void(Record&)> prepare = {}) {
    auto record = std::make_shared<Record>();
    if (prepare)
        prepare(*record);
    return record;
}

} // namespace

class tst_Records : public QObject {
    Q_OBJECT

private slots:
    void changeNotifications_data();
    void changeNotifications();
    void newRecords();
};

void tst_Records::changeNotifications_data() {
    QTest::addColumn<std::shared_ptr<QObject>>("record");
    QTest::addColumn<RecordStep>("assign");
    QTest::addColumn<QByteArrayList>("expected");

    const QByteArrayList none;
    // Shared by the rows for the same list and for another list, which depend on the identity of
    // this pointer.
    const auto options = std::make_shared<OptionList>();

    addRow<Question>(
        "Question.idQuestion raises nothing", made<Question>(), [](Question& q) { q.setIdQuestion(5); },
        none);
    addRow<Question>("Question.statement, new text", made<Question>(),
                     [](Question& q) { q.setStatement(QStringLiteral("Why?")); }, {"statementChanged"});
    // The two texts are separate strings with equal content, and that is enough to keep the setter
    // quiet.
    addRow<Question>(
        "Question.statement, equal text",
        made<Question>([](Question& q) { q.setStatement(QStringLiteral("Why?")); }),
        [](Question& q) { q.setStatement(QStringLiteral("Why?")); }, none);
    addRow<Question>(
        "Question.options, the same list", made<Question>([options](Question& q) { q.setOptions(options); }),
        [options](Question& q) { q.setOptions(options); }, none);
    // Both lists are empty, yet the signal is expected: lists are told apart by pointer, not by
    // content.
    addRow<Question>("Question.options, another list",
                     made<Question>([options](Question& q) { q.setOptions(options); }),
                     [](Question& q) { q.setOptions(std::make_shared<OptionList>()); }, {"optionsChanged"});
    addRow<Question>("Question.statement, another text",
                     made<Question>([](Question& q) { q.setStatement(QStringLiteral("Why?")); }),
                     [](Question& q) { q.setStatement(QStringLiteral("How?")); }, {"statementChanged"});
    // A new question's correct is already NaN. As NaN is unequal to itself, assigning it again
    // counts as a change, unlike the equal number 4 in a row below.
    addRow<Question>("Question.correct, NaN to NaN", made<Question>(),
                     [](Question& q) { q.setCorrect(kNaN); }, {"correctChanged"});
    addRow<Question>("Question.correct, another value", made<Question>([](Question& q) { q.setCorrect(2); }),
                     [](Question& q) { q.setCorrect(3); }, {"correctChanged"});
    addRow<Question>(
        "Question.number, equal value", made<Question>([](Question& q) { q.setNumber(4); }),
        [](Question& q) { q.setNumber(4); }, none);
    addRow<Question>("Question.number, another value", made<Question>([](Question& q) { q.setNumber(4); }),
                     [](Question& q) { q.setNumber(5); }, {"numberChanged"});
    // QString's == treats a null and an empty text as equal, so this row requires the setter to
    // tell the two apart.
    addRow<Question>("Question.image, absent to empty", made<Question>(),
                     [](Question& q) { q.setImage(QStringLiteral("")); }, {"imageChanged"});
    addRow<Question>("Question.image, another text",
                     made<Question>([](Question& q) { q.setImage(QStringLiteral("lever.png")); }),
                     [](Question& q) { q.setImage(QStringLiteral("cell.png")); }, {"imageChanged"});
    addRow<Question>("Question.examSession, another text",
                     made<Question>([](Question& q) { q.setExamSession(QStringLiteral("062021")); }),
                     [](Question& q) { q.setExamSession(QStringLiteral("002024")); }, {"examSessionChanged"});
    addRow<Question>("Question.subject, another text",
                     made<Question>([](Question& q) { q.setSubject(QStringLiteral("Maths")); }),
                     [](Question& q) { q.setSubject(QStringLiteral("Physics")); }, {"subjectChanged"});
    addRow<Question>("Question.comment, another text",
                     made<Question>([](Question& q) { q.setComment(QStringLiteral("See &aacute;")); }),
                     [](Question& q) { q.setComment(QStringLiteral("See &eacute;")); }, {"commentChanged"});
    // The expected names do not follow the order of the assignments: the comment is set first but
    // listed last. Keep to the recorder's order when adding a row with several signals.
    addRow<Question>("Question.comment, examSession and subject", made<Question>(),
                     [](Question& q) {
                         q.setComment(QStringLiteral("See &aacute;"));
                         q.setExamSession(QStringLiteral("002024"));
                         q.setSubject(QStringLiteral("Maths"));
                     },
                     {"examSessionChanged", "subjectChanged", "commentChanged"});
    addRow<Option>("Option.value, new text", made<Option>(),
                   [](Option& o) { o.setValue(QStringLiteral("A")); }, {"valueChanged"});
    // Built directly because made can only call the default constructor, and this row starts from
    // an option constructed with its text.
    addRow<Option>("Option.value, another text", std::make_shared<Option>(QStringLiteral("A")),
                   [](Option& o) { o.setValue(QStringLiteral("B")); }, {"valueChanged"});
    addRow<Option>(
        "Option.selected, false to false", made<Option>(), [](Option& o) { o.setSelected(false); }, none);
    addRow<Option>("Option.selected, false to true", made<Option>(), [](Option& o) { o.setSelected(true); },
                   {"selectedChanged"});
    addRow<Subject>("Subject.name, new text", made<Subject>(),
                    [](Subject& s) { s.setName(QStringLiteral("Maths")); }, {"nameChanged"});
    addRow<Option>("Option.selected, true to false", made<Option>([](Option& o) { o.setSelected(true); }),
                   [](Option& o) { o.setSelected(false); }, {"selectedChanged"});
    addRow<Subject>("Subject.name, another text",
                    made<Subject>([](Subject& s) { s.setName(QStringLiteral("Maths")); }),
                    [](Subject& s) { s.setName(QStringLiteral("Physics")); }, {"nameChanged"});
    // Two setters in one step, so a signal from either of them would fail the row.
    addRow<Subject>(
        "Subject.abreviation and numQuestions raise nothing", made<Subject>(),
        [](Subject& s) {
            s.setAbreviation(QStringLiteral("MAT"));
            s.setNumQuestions(120);
        },
        none);
    // Hands back the pointer the slot already holds, so nothing changes.
    addRow<QuestionData>(
        "QuestionData.question, the same question",
        made<QuestionData>([](QuestionData& d) { d.setQuestion(std::make_shared<Question>()); }),
        [](QuestionData& d) { d.setQuestion(d.question()); }, none);
    // Both questions are blank, so only their identity differs, and that alone must raise the
    // signal.
    addRow<QuestionData>(
        "QuestionData.question, another question",
        made<QuestionData>([](QuestionData& d) { d.setQuestion(std::make_shared<Question>()); }),
        [](QuestionData& d) { d.setQuestion(std::make_shared<Question>()); }, {"questionChanged"});
    addRow<QuestionData>(
        "QuestionData.idQuestion and optionSelected raise nothing", made<QuestionData>(),
        [](QuestionData& d) {
            d.setIdQuestion(3);
            d.setOptionSelected(1);
        },
        none);
    // The count of a new config is NaN, so this follows the same rule as Question.correct: NaN
    // over NaN is notified.
    addRow<PravikConfig>("PravikConfig.numQuestions, NaN to NaN", made<PravikConfig>(),
                         [](PravikConfig& c) { c.setNumQuestions(kNaN); }, {"numQuestionsChanged"});
    addRow<PravikConfig>("PravikConfig.numQuestions, another value",
                         made<PravikConfig>([](PravikConfig& c) { c.setNumQuestions(50); }),
                         [](PravikConfig& c) { c.setNumQuestions(100); }, {"numQuestionsChanged"});
    addRow<PravikConfig>(
        "PravikConfig.difficulty, another text",
        made<PravikConfig>([](PravikConfig& c) { c.setDifficulty(QStringLiteral("difficultyLow")); }),
        [](PravikConfig& c) { c.setDifficulty(QStringLiteral("difficultyHigh")); }, {"difficultyChanged"});
    addRow<PravikConfig>(
        "PravikConfig.difficulty, equal text",
        made<PravikConfig>([](PravikConfig& c) { c.setDifficulty(QStringLiteral("difficultyLow")); }),
        [](PravikConfig& c) { c.setDifficulty(QStringLiteral("difficultyLow")); }, none);
    // The list goes from absent to empty, which is a real change, but this setter stays silent.
    // Code that depends on the subjects cannot wait for a signal.
    addRow<PravikConfig>(
        "PravikConfig.selectedSubjects raises nothing", made<PravikConfig>(),
        [](PravikConfig& c) { c.setSelectedSubjects(QList<SubjectPtr>{}); }, none);
}

// The row keeps the record alive through its shared pointer while the recorder works on the raw
// one.
void tst_Records::changeNotifications() {
    QFETCH(std::shared_ptr<QObject>, record);
    QFETCH(RecordStep, assign);
    QFETCH(QByteArrayList, expected);

    SignalRecorder recorder(record.get());
    // Checked before the step, as rows that expect no signal could otherwise pass with a recorder
    // that records nothing.
    QVERIFY(recorder.isValid());
    assign(record.get());
    QCOMPARE(recorder.raised(), expected);
}

// Numbers start as NaN, not 0, so that "not set" differs from every real value. The records are
// const, so reading them must not need a change.
void tst_Records::newRecords() {
    const Question question;
    QVERIFY(std::isnan(question.idQuestion()) && std::isnan(question.correct()) &&
            std::isnan(question.number()));
    QVERIFY(question.statement().isNull() && question.image().isNull() && !question.options());

    const Option option;
    // Unlike a question's statement and image, which start null, an option's value starts as an
    // empty text that is not null.
    QVERIFY(!option.value().isNull() && option.value().isEmpty());
    QVERIFY(!option.selected());

    const QuestionData slot;
    QVERIFY(std::isnan(slot.idQuestion()) && std::isnan(slot.optionSelected()) && !slot.question());

    const PravikConfig config;
    // The absent list matters here: an empty one would mean that a choice was made and holds no
    // subject.
    QVERIFY(std::isnan(config.numQuestions()) && config.difficulty().isNull() && !config.selectedSubjects());
}

QTEST_APPLESS_MAIN(tst_Records)
#include "tst_Records.moc"
