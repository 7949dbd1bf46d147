/*
 * Sends ChangeConfigMessage through a fully configured container and checks how the loaded
 * settings record reacts. Each data row gives one property and value, then the complete state
 * expected afterwards and the signals the record should raise. Rows start from the freshly loaded
 * state of 50 questions, medium difficulty and no subject choice, so a row that must change
 * nothing repeats those values. Loading has to come before the change, because until then the
 * model holds no record.
 */
#include "commands/ChangeConfigCommand.h"

#include "ExamFixtures.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/LoadConfigMessage.h"
#include "SignalRecorder.h"
#include "utils/Constants.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using Subjects = QList<SubjectPtr>;
using OptionalSubjects = std::optional<Subjects>;

// The list is built once and shared, because its elements are compared as pointers. The subjects
// row calls this twice, for the value sent and for the value expected, and two separately built
// lists would differ even with equal names.
Subjects twoSubjects() {
    static const Subjects subjects = [] {
        Subjects made;
        for (const char* code : {"MAT", "HIS"}) {
            auto subject = std::make_shared<Subject>();
            subject->setName(code);
            subject->setAbreviation(code);
            made << subject;
        }
        return made;
    }();
    return subjects;
}

} // namespace

Q_DECLARE_METATYPE(lumeth::ConfigValue)
Q_DECLARE_METATYPE(OptionalSubjects)

class tst_ChangeConfigCommand : public QObject {
    Q_OBJECT

private slots:
    void change_data();
    void change();
    void changeBeforeSettingsIsIgnored();
};

void tst_ChangeConfigCommand::change_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<ConfigValue>("value");
    QTest::addColumn<double>("numQuestions");
    QTest::addColumn<QString>("difficulty");
    // An empty optional means that no choice was made, which differs from an optional holding an
    // empty list.
    QTest::addColumn<OptionalSubjects>("subjects");
    QTest::addColumn<QByteArrayList>("raised");

    const QString medium = Constants::DIFFICULTY_MEDIUM;
    QTest::newRow("numQuestions") << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(100.0) << 100.0
                                  << medium << OptionalSubjects() << QByteArrayList{"numQuestionsChanged"};
    // The loaded count is already 50, so writing 50 again must stay silent.
    QTest::newRow("numQuestions unchanged raises nothing")
        << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(50.0) << 50.0 << medium << OptionalSubjects()
        << QByteArrayList{};
    QTest::newRow("difficulty") << ChangeConfigMessage::DIFFICULTY << ConfigValue(Constants::DIFFICULTY_HIGH)
                                << 50.0 << Constants::DIFFICULTY_HIGH << OptionalSubjects()
                                << QByteArrayList{"difficultyChanged"};
    // The choice is stored, yet the empty signal list requires that the record announces nothing.
    QTest::newRow("selectedSubjects, the same records, raising nothing")
        << ChangeConfigMessage::SELECTED_SUBJECTS << ConfigValue(twoSubjects()) << 50.0 << medium
        << OptionalSubjects(twoSubjects()) << QByteArrayList{};
    QTest::newRow("no subjects is an empty choice")
        << ChangeConfigMessage::SELECTED_SUBJECTS << ConfigValue(Subjects()) << 50.0 << medium
        << OptionalSubjects(Subjects()) << QByteArrayList{};
    QTest::newRow("unknown property") << QString("timeLimit") << ConfigValue(100.0) << 50.0 << medium
                                      << OptionalSubjects() << QByteArrayList{};
    QTest::newRow("property names compare exactly") << QString("NumQuestions") << ConfigValue(100.0) << 50.0
                                                    << medium << OptionalSubjects() << QByteArrayList{};
    // The text "100" is not converted to a number, so the count stays at 50.
    QTest::newRow("value of the wrong kind")
        << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(QString("100")) << 50.0 << medium
        << OptionalSubjects() << QByteArrayList{};
}

void tst_ChangeConfigCommand::change() {
    QFETCH(QString, property);
    QFETCH(ConfigValue, value);

    ExamContainer exam;
    exam.send(LoadConfigMessage());
    const PravikConfigPtr config = exam.model->pravikConfig();
    QVERIFY(config);
    // Both signal recorders are attached after loading, so they see only what the change raises.
    SignalRecorder configSignals(config.get());
    SignalRecorder modelSignals(exam.model);
    // Drops the messages sent while loading, so the last check below covers the change alone.
    exam.recorder.take();

    exam.send(ChangeConfigMessage(property, value));

    QCOMPARE(exam.model->pravikConfig(), config); // changed field by field, never replaced
    QTEST(config->numQuestions(), "numQuestions");
    QTEST(config->difficulty(), "difficulty");
    QFETCH(OptionalSubjects, subjects);
    // Comparing presence first also protects the dereference below, since a failed QCOMPARE leaves
    // the function.
    QCOMPARE(config->selectedSubjects().has_value(), subjects.has_value());
    if (subjects)
        QCOMPARE(*config->selectedSubjects(), *subjects);
    QTEST(configSignals.raised(), "raised");
    QCOMPARE(modelSignals.raised(), QByteArrayList());
    QCOMPARE(exam.recorder.sent, QStringList());
}

// Without a preceding load the change must neither fail nor create a record.
void tst_ChangeConfigCommand::changeBeforeSettingsIsIgnored() {
    ExamContainer exam;
    exam.send(ChangeConfigMessage(ChangeConfigMessage::NUM_QUESTIONS, 100.0));
    QVERIFY(!exam.model->pravikConfig());
}

QTEST_GUILESS_MAIN(tst_ChangeConfigCommand)
#include "tst_ChangeConfigCommand.moc"
