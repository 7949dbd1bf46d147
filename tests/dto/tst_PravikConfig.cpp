/*
 * Sets configuration fields by name and checks the result from three sides: what setField returns,
 * what the whole config then holds, and which signals it raised. Each table row starts from the
 * same known config and makes a single setField call. The config is compared as one text of all
 * three settings, so a change to a setting the row did not name fails too. A separate test checks
 * that the subjects are kept as the same shared objects.
 */
#include "dto/PravikConfig.h"

#include "messages/ChangeConfigMessage.h"
#include "SignalRecorder.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// The settings as one comparable text: count, difficulty, then the subject names or "absent".
QString describe(const PravikConfig& config) {
    QStringList parts{std::isnan(config.numQuestions()) ? QStringLiteral("NaN")
                                                        : QString::number(config.numQuestions()),
                      config.difficulty().isNull() ? QStringLiteral("absent") : config.difficulty()};
    // Tested before the list is dereferenced. No list gives "absent" and an empty list gives "[]",
    // so the rows can tell the two apart.
    if (!config.selectedSubjects()) {
        parts << QStringLiteral("absent");
    } else {
        QStringList names;
        for (const SubjectPtr& subject : *config.selectedSubjects())
            names << subject->name();
        parts << QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return parts.join(QLatin1Char(' '));
}

SubjectPtr subject(const QString& name) {
    auto made = std::make_shared<Subject>();
    made->setName(name);
    return made;
}

} // namespace

class tst_PravikConfig : public QObject {
    Q_OBJECT

private slots:
    void setFieldByName_data();
    void setFieldByName();
    void selectedSubjectsAreTheSameObjects();
};

// Qt Test pairs this with setFieldByName by the _data suffix and runs that test once for each row.
void tst_PravikConfig::setFieldByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ConfigValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArrayList>("raised");

    // Every row starts from 50, "difficultyMedium" and [Maths].
    const QList<SubjectPtr> two{subject(QStringLiteral("Physics")), subject(QStringLiteral("Chemistry"))};

    QTest::newRow("numQuestions") << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(100.0) << true
                                  << "100 difficultyMedium [Maths]" << QByteArrayList{"numQuestionsChanged"};
    // Accepted means that the name and the type of the value fit, not that anything changed: 50
    // over 50 returns true and raises nothing.
    QTest::newRow("numQuestions, the same count")
        << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(50.0) << true << "50 difficultyMedium [Maths]"
        << QByteArrayList{};
    QTest::newRow("difficulty") << ChangeConfigMessage::DIFFICULTY
                                << ConfigValue(QStringLiteral("difficultyHigh")) << true
                                << "50 difficultyHigh [Maths]" << QByteArrayList{"difficultyChanged"};
    // The list is replaced, yet no signal is expected: whoever shows the subjects is not told of
    // the change.
    QTest::newRow("selectedSubjects") << ChangeConfigMessage::SELECTED_SUBJECTS << ConfigValue(two) << true
                                      << "50 difficultyMedium [Physics,Chemistry]" << QByteArrayList{};
    QTest::newRow("selectedSubjects, empty")
        << ChangeConfigMessage::SELECTED_SUBJECTS << ConfigValue(QList<SubjectPtr>{}) << true
        << "50 difficultyMedium []" << QByteArrayList{};
    // The monostate alternative stands for no value. It is accepted here and takes the list away,
    // which differs from the empty list of the row above.
    QTest::newRow("selectedSubjects, absent")
        << ChangeConfigMessage::SELECTED_SUBJECTS << ConfigValue(std::monostate{}) << true
        << "50 difficultyMedium absent" << QByteArrayList{};
    QTest::newRow("unknown name") << QStringLiteral("numquestions") << ConfigValue(10.0) << false
                                  << "50 difficultyMedium [Maths]" << QByteArrayList{};
    QTest::newRow("empty name") << QString() << ConfigValue(10.0) << false << "50 difficultyMedium [Maths]"
                                << QByteArrayList{};
    // The text "100" is not converted to a number; the call is refused and the count stays 50.
    QTest::newRow("numQuestions given a text")
        << ChangeConfigMessage::NUM_QUESTIONS << ConfigValue(QStringLiteral("100")) << false
        << "50 difficultyMedium [Maths]" << QByteArrayList{};
    QTest::newRow("difficulty given a number") << ChangeConfigMessage::DIFFICULTY << ConfigValue(3.0) << false
                                               << "50 difficultyMedium [Maths]" << QByteArrayList{};
}

void tst_PravikConfig::setFieldByName() {
    QFETCH(QString, name);
    QFETCH(ConfigValue, value);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    QFETCH(QByteArrayList, raised);

    PravikConfig config;
    config.setNumQuestions(50);
    config.setDifficulty(QStringLiteral("difficultyMedium"));
    config.setSelectedSubjects(QList<SubjectPtr>{subject(QStringLiteral("Maths"))});
    // Attached only after the starting values are set, so that their signals are not counted as
    // the row's own.
    SignalRecorder recorder(&config);

    QCOMPARE(config.setField(name, value), accepted);
    QCOMPARE(describe(config), expected);
    QCOMPARE(recorder.raised(), raised);
    // QObject's setProperty adds a dynamic property when it is given an undeclared name, so this
    // makes sure that an unknown or empty name leaves nothing behind on the config.
    QVERIFY(config.dynamicPropertyNames().isEmpty());
}

void tst_PravikConfig::selectedSubjectsAreTheSameObjects() {
    const SubjectPtr chosen = subject(QStringLiteral("History"));
    PravikConfig config;
    config.setField(ChangeConfigMessage::SELECTED_SUBJECTS, QList<SubjectPtr>{chosen});
    QCOMPARE(config.selectedSubjects()->size(), 1);
    // Compares the shared pointers, so a copy of the subject with the same name would fail.
    QCOMPARE(config.selectedSubjects()->first(), chosen);
}

// No application object is created, so the tests here must not depend on an event loop.
QTEST_APPLESS_MAIN(tst_PravikConfig)
#include "tst_PravikConfig.moc"
