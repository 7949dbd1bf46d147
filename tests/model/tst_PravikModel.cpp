#include "model/PravikModel.h"

#include "platform/timer/RepeatingTimer.h"
#include "SignalRecorder.h"
#include "utils/Constants.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using ModelStep = std::function<void(PravikModel&)>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QuestionDataListPtr slotList(const QList<QuestionDataPtr>& examSlots) {
    return std::make_shared<QuestionDataList>(examSlots);
}

} // namespace

class tst_PravikModel : public QObject {
    Q_OBJECT

private slots:
    void newModel();
    void changeNotifications_data();
    void changeNotifications();
    void notificationCarriesOldAndNewValues();
    void clockShowsTicksSinceReset();
};

void tst_PravikModel::newModel() {
    PravikModel model;
    QVERIFY(!model.loading());
    QVERIFY(model.timeValue().isNull());
    QVERIFY(!model.timer()->isRunning());
    QCOMPARE(model.timer()->currentCount(), 0);
    QCOMPARE(model.timer()->delay(), 1000);
    QVERIFY(std::isnan(model.currentQuestion()));
    QVERIFY(std::isnan(model.questionsRemaining()));
    QVERIFY(std::isnan(model.correctQuestions()));
    QVERIFY(std::isnan(model.wrongQuestions()));
    QVERIFY(model.authorizationToken().isNull());
    QVERIFY(!model.user());
    QVERIFY(!model.pravikConfig());
    QVERIFY(!model.questionData());
    QVERIFY(!model.questionsData());
    QVERIFY(!model.loadedQuestions());
    QVERIFY(!model.subjects());
}

void tst_PravikModel::changeNotifications_data() {
    QTest::addColumn<ModelStep>("prepare");
    QTest::addColumn<ModelStep>("assign");
    QTest::addColumn<QByteArrayList>("expected");

    const ModelStep nothing = [](PravikModel&) {};
    const auto user = std::make_shared<User>();
    const auto config = std::make_shared<PravikConfig>();
    const auto slot = std::make_shared<QuestionData>(7);
    const auto examSlots = slotList({slot});
    const auto subjects = std::make_shared<SubjectList>();
    const QByteArrayList none;

    QTest::newRow("user: absent to a user")
        << nothing << ModelStep([user](PravikModel& m) { m.setUser(user); }) << QByteArrayList{"userChanged"};
    QTest::newRow("user: the same object") << ModelStep([user](PravikModel& m) { m.setUser(user); })
                                           << ModelStep([user](PravikModel& m) { m.setUser(user); }) << none;
    QTest::newRow("user: another object")
        << ModelStep([user](PravikModel& m) { m.setUser(user); })
        << ModelStep([](PravikModel& m) { m.setUser(std::make_shared<User>()); })
        << QByteArrayList{"userChanged"};
    QTest::newRow("user: cleared") << ModelStep([user](PravikModel& m) { m.setUser(user); })
                                   << ModelStep([](PravikModel& m) { m.setUser(nullptr); })
                                   << QByteArrayList{"userChanged"};
    QTest::newRow("user: absent to absent")
        << nothing << ModelStep([](PravikModel& m) { m.setUser(nullptr); }) << none;
    QTest::newRow("pravikConfig: the same object")
        << ModelStep([config](PravikModel& m) { m.setPravikConfig(config); })
        << ModelStep([config](PravikModel& m) { m.setPravikConfig(config); }) << none;
    QTest::newRow("pravikConfig: absent to a config")
        << nothing << ModelStep([config](PravikModel& m) { m.setPravikConfig(config); })
        << QByteArrayList{"pravikConfigChanged"};
    QTest::newRow("pravikConfig: another object with the same values")
        << ModelStep([config](PravikModel& m) { m.setPravikConfig(config); })
        << ModelStep([](PravikModel& m) { m.setPravikConfig(std::make_shared<PravikConfig>()); })
        << QByteArrayList{"pravikConfigChanged"};
    QTest::newRow("questionData: the same slot")
        << ModelStep([slot](PravikModel& m) { m.setQuestionData(slot); })
        << ModelStep([slot](PravikModel& m) { m.setQuestionData(slot); }) << none;
    QTest::newRow("questionData: another slot with the same id")
        << ModelStep([slot](PravikModel& m) { m.setQuestionData(slot); })
        << ModelStep([](PravikModel& m) { m.setQuestionData(std::make_shared<QuestionData>(7)); })
        << QByteArrayList{"questionDataChanged"};
    QTest::newRow("questionsData: the same list")
        << ModelStep([examSlots](PravikModel& m) { m.setQuestionsData(examSlots); })
        << ModelStep([examSlots](PravikModel& m) { m.setQuestionsData(examSlots); }) << none;
    QTest::newRow("questionsData: a new list of the same slots")
        << ModelStep([examSlots](PravikModel& m) { m.setQuestionsData(examSlots); })
        << ModelStep([slot](PravikModel& m) { m.setQuestionsData(slotList({slot})); })
        << QByteArrayList{"questionsDataChanged"};
    QTest::newRow("loadedQuestions: a new list")
        << nothing << ModelStep([slot](PravikModel& m) { m.setLoadedQuestions(slotList({slot})); })
        << QByteArrayList{"loadedQuestionsChanged"};
    QTest::newRow("loadedQuestions: another list")
        << ModelStep([examSlots](PravikModel& m) { m.setLoadedQuestions(examSlots); })
        << ModelStep([slot](PravikModel& m) { m.setLoadedQuestions(slotList({slot})); })
        << QByteArrayList{"loadedQuestionsChanged"};
    QTest::newRow("subjects: the same list")
        << ModelStep([subjects](PravikModel& m) { m.setSubjects(subjects); })
        << ModelStep([subjects](PravikModel& m) { m.setSubjects(subjects); }) << none;
    QTest::newRow("subjects: a new empty list")
        << ModelStep([subjects](PravikModel& m) { m.setSubjects(subjects); })
        << ModelStep([](PravikModel& m) { m.setSubjects(std::make_shared<SubjectList>()); })
        << QByteArrayList{"subjectsChanged"};
    QTest::newRow("currentQuestion: NaN to NaN")
        << nothing << ModelStep([](PravikModel& m) { m.setCurrentQuestion(kNaN); })
        << QByteArrayList{"currentQuestionChanged"};
    QTest::newRow("currentQuestion: equal value")
        << ModelStep([](PravikModel& m) { m.setCurrentQuestion(3); })
        << ModelStep([](PravikModel& m) { m.setCurrentQuestion(3); }) << none;
    QTest::newRow("currentQuestion: new value") << ModelStep([](PravikModel& m) { m.setCurrentQuestion(0); })
                                                << ModelStep([](PravikModel& m) { m.setCurrentQuestion(1); })
                                                << QByteArrayList{"currentQuestionChanged"};
    QTest::newRow("questionsRemaining: NaN to NaN")
        << nothing << ModelStep([](PravikModel& m) { m.setQuestionsRemaining(kNaN); })
        << QByteArrayList{"questionsRemainingChanged"};
    QTest::newRow("questionsRemaining: another value")
        << ModelStep([](PravikModel& m) { m.setQuestionsRemaining(10); })
        << ModelStep([](PravikModel& m) { m.setQuestionsRemaining(9); })
        << QByteArrayList{"questionsRemainingChanged"};
    QTest::newRow("correctQuestions: another value")
        << ModelStep([](PravikModel& m) { m.setCorrectQuestions(0); })
        << ModelStep([](PravikModel& m) { m.setCorrectQuestions(1); })
        << QByteArrayList{"correctQuestionsChanged"};
    QTest::newRow("correctQuestions: equal value")
        << ModelStep([](PravikModel& m) { m.setCorrectQuestions(0); })
        << ModelStep([](PravikModel& m) { m.setCorrectQuestions(0); }) << none;
    QTest::newRow("wrongQuestions: NaN to 0")
        << nothing << ModelStep([](PravikModel& m) { m.setWrongQuestions(0); })
        << QByteArrayList{"wrongQuestionsChanged"};
    QTest::newRow("wrongQuestions: another value")
        << ModelStep([](PravikModel& m) { m.setWrongQuestions(2); })
        << ModelStep([](PravikModel& m) { m.setWrongQuestions(3); })
        << QByteArrayList{"wrongQuestionsChanged"};
    QTest::newRow("timeValue: an equal text")
        << ModelStep([](PravikModel& m) { m.setTimeValue(QStringLiteral("00:00")); })
        << ModelStep([](PravikModel& m) { m.setTimeValue(QString("00:") + "00"); }) << none;
    QTest::newRow("timeValue: absent to empty")
        << nothing << ModelStep([](PravikModel& m) { m.setTimeValue(QStringLiteral("")); })
        << QByteArrayList{"timeValueChanged"};
    QTest::newRow("timeValue: a new text")
        << ModelStep([](PravikModel& m) { m.setTimeValue(QStringLiteral("00:00")); })
        << ModelStep([](PravikModel& m) { m.setTimeValue(QStringLiteral("00:01")); })
        << QByteArrayList{"timeValueChanged"};
    QTest::newRow("loading: false to false")
        << nothing << ModelStep([](PravikModel& m) { m.setLoading(false); }) << none;
    QTest::newRow("loading: false to true")
        << nothing << ModelStep([](PravikModel& m) { m.setLoading(true); })
        << QByteArrayList{"loadingChanged"};
    QTest::newRow("loading: true to false")
        << ModelStep([](PravikModel& m) { m.setLoading(true); })
        << ModelStep([](PravikModel& m) { m.setLoading(false); }) << QByteArrayList{"loadingChanged"};
    QTest::newRow("authorizationToken raises nothing")
        << nothing << ModelStep([](PravikModel& m) { m.setAuthorizationToken(QStringLiteral("Basic abc")); })
        << none;
    QTest::newRow("a slot added to the held list")
        << ModelStep([examSlots](PravikModel& m) { m.setQuestionsData(examSlots); })
        << ModelStep([](PravikModel& m) { m.questionsData()->append(std::make_shared<QuestionData>(8)); })
        << none;
    QTest::newRow("a field of the held settings")
        << ModelStep([config](PravikModel& m) { m.setPravikConfig(config); })
        << ModelStep([](PravikModel& m) { m.pravikConfig()->setNumQuestions(10); }) << none;
}

void tst_PravikModel::changeNotifications() {
    QFETCH(ModelStep, prepare);
    QFETCH(ModelStep, assign);
    QFETCH(QByteArrayList, expected);

    PravikModel model;
    prepare(model);
    SignalRecorder recorder(&model);
    QVERIFY(recorder.isValid());
    assign(model);
    QCOMPARE(recorder.raised(), expected);
}

void tst_PravikModel::notificationCarriesOldAndNewValues() {
    PravikModel model;
    const auto first = std::make_shared<QuestionData>(1);
    const auto second = std::make_shared<QuestionData>(2);
    model.setQuestionData(first);
    model.setCorrectQuestions(4);

    QSignalSpy slotSpy(&model, &PravikModel::questionDataChanged);
    QSignalSpy counterSpy(&model, &PravikModel::correctQuestionsChanged);
    model.setQuestionData(second);
    model.setCorrectQuestions(5);

    QCOMPARE(slotSpy.count(), 1);
    QCOMPARE(slotSpy[0][0].value<QuestionDataPtr>(), first);
    QCOMPARE(slotSpy[0][1].value<QuestionDataPtr>(), second);
    QCOMPARE(counterSpy.count(), 1);
    QCOMPARE(counterSpy[0][0].toDouble(), 4.0);
    QCOMPARE(counterSpy[0][1].toDouble(), 5.0);
}

void tst_PravikModel::clockShowsTicksSinceReset() {
    PravikModel model;
    RepeatingTimer* timer = model.timer();
    timer->setDelay(5);
    timer->start();
    QTRY_VERIFY(timer->currentCount() >= 3);
    timer->stop();
    QCOMPARE(model.timeValue(), Constants::formatTime(timer->currentCount()));

    timer->reset();
    model.updateTimeValue();
    QCOMPARE(model.timeValue(), QStringLiteral("00:00"));
}

// Timers need an event loop, so a core application (no GUI).
QTEST_GUILESS_MAIN(tst_PravikModel)
#include "tst_PravikModel.moc"
