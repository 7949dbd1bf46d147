/*
 * Sends LoadQuestionsMessage through a CommandHarness to an HTTP peer and checks what comes of it
 * in the requests, the model and the shell. A start takes two round trips: a list of ids, which
 * becomes one empty slot per id, then the question for slot 0, whose arrival clears loading. Each
 * test puts a PravikConfig into the model before sending, because the query is built from it. Two
 * tests also place a half-finished exam there, so that a replaced exam can be told from one left
 * alone. The third overlaps two starts and lets the older answer arrive last.
 */
#include "commands/LoadQuestionsCommand.h"
#include "messages/LoadQuestionsMessage.h"

#include "CommandHarness.h"
#include "SampleServiceProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// Every question request gets this same body, whatever id it asks for. The checks therefore take
// slot ids from the id list and never expect the 7 given here.
const QByteArray kQuestion = R"({"id":7,"enunciado":"Which?","opcion1":"a","opcion2":"b","correcta":2})";

// Builds a JSON array of consecutive ids: idList(300, 3) gives [300,301,302], and a count of 0
// gives [].
QByteArray idList(int first, int count) {
    QJsonArray ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return QJsonDocument(ids).toJson(QJsonDocument::Compact);
}

// An exam under way: two examSlots, the first fetched and answered right, the second shown.
struct PreviousExam {
    // Gives each value that isIntact reads a setting a fresh start would not have, such as 1
    // correct answer and a clock at 03:27, so that even a partial reset shows up.
    explicit PreviousExam(PravikModel* model)
        : slot0(std::make_shared<QuestionData>(900))
        , slot1(std::make_shared<QuestionData>(901))
        , examSlots(std::make_shared<QuestionDataList>(QList<QuestionDataPtr>{slot0, slot1})) {
        auto question = std::make_shared<Question>();
        question->setOptions(std::make_shared<OptionList>(
            QList<OptionPtr>{std::make_shared<Option>("x"), std::make_shared<Option>("y")}));
        // Only slot0 gets a question. slot1 stays without one, so an answer wrongly stored in the
        // shown slot makes isIntact false.
        slot0->setQuestion(question);
        slot0->setOptionSelected(1);
        model->setQuestionsData(examSlots);
        model->setQuestionData(slot1);
        model->setCurrentQuestion(1);
        model->setCorrectQuestions(1);
        model->setWrongQuestions(0);
        model->setQuestionsRemaining(1);
        model->setTimeValue("03:27");
        model->timer()->start();
    }

    // The model still holds this exam, untouched.
    [[nodiscard]] bool isIntact(const PravikModel* model) const {
        // Compares shared pointers, not contents: a rebuilt list with equal slots fails the first
        // test, and the same list with other slots in it fails the second. The numbers are small
        // whole doubles, so exact comparison holds.
        return model->questionsData() == examSlots &&
               examSlots->items() == QList<QuestionDataPtr>{slot0, slot1} && model->questionData() == slot1 &&
               model->currentQuestion() == 1 && model->correctQuestions() == 1 &&
               model->wrongQuestions() == 0 && model->questionsRemaining() == 1 &&
               model->timeValue() == "03:27" && model->timer()->isRunning() && slot0->optionSelected() == 1 &&
               slot0->question() && !slot1->question();
    }

    // Members are initialised in the order declared here, and examSlots is built from slot0 and
    // slot1, so it has to stay below them.
    QuestionDataPtr slot0;
    QuestionDataPtr slot1;
    QuestionDataListPtr examSlots;
};

// Installs a new configuration in the model, replacing an earlier one. Without the last argument
// the selection is absent, which differs from a selection that is present but empty; startsExam
// covers both and expects no asignatura in the query for either.
void configure(PravikModel* model, double count, const QString& difficulty,
               std::optional<QList<SubjectPtr>> subjects = std::nullopt) {
    auto config = std::make_shared<PravikConfig>();
    config->setNumQuestions(count);
    config->setDifficulty(difficulty);
    config->setSelectedSubjects(std::move(subjects));
    model->setPravikConfig(config);
}

} // namespace

// Qt Test pairs a slot with its _data twin by name and runs the test once per row, so the two must
// be renamed together.
class tst_LoadQuestionsCommand : public QObject {
    Q_OBJECT

private slots:
    void startsExam_data();
    void startsExam();
    void keepsExamWhenNoneStarts_data();
    void keepsExamWhenNoneStarts();
    void newStartAbandonsPending();
};

void tst_LoadQuestionsCommand::startsExam_data() {
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<bool>("hasSelection");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("query"); // as it went over the wire
    QTest::addColumn<int>("served");    // ids in the answer
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<QString>("message"); // the info alert expected, if any

    QTest::newRow("no selection") << 50.0 << Constants::DIFFICULTY_MEDIUM << false << QStringList() << ""
                                  << "nPreguntas=50&dificultad=2" << 50 << Headers() << "";
    QTest::newRow("empty selection") << 10.0 << Constants::DIFFICULTY_LOW << true << QStringList() << ""
                                     << "nPreguntas=10&dificultad=1" << 10 << Headers() << "";
    // The ampersand inside a code has to travel as %26, or the query would split there into
    // asignatura=HIST and a stray key GEO. Several subjects repeat the asignatura key in the order
    // they were selected.
    QTest::newRow("two subjects in order")
        << 25.0 << Constants::DIFFICULTY_HIGH << true << QStringList{"HIST&GEO", "MAT"} << ""
        << "nPreguntas=25&dificultad=3&asignatura=HIST%26GEO&asignatura=MAT" << 25 << Headers() << "";
    // The three known difficulties go out as 1, 2 and 3; other text falls back to 1, the same
    // value as DIFFICULTY_LOW.
    QTest::newRow("a difficulty outside the three sends 1")
        << 10.0 << "difficultyExtreme" << false << QStringList() << ""
        << "nPreguntas=10&dificultad=1" << 10 << Headers() << "";
    // Fewer ids than asked for still start an exam. Its size and the remaining count follow the
    // answer, 37 here, not the 50 that were requested.
    QTest::newRow("37 ids for 50 asked, with Mensaje")
        << 50.0 << Constants::DIFFICULTY_MEDIUM << false << QStringList() << ""
        << "nPreguntas=50&dificultad=2" << 37
        << Headers{{"Mensaje", "Only 37 of the 50 questions asked for match your settings."}}
        << "Only 37 of the 50 questions asked for match your settings.";
    // HTTP header names ignore case, so the lookup must too. The accented letter takes two bytes
    // in UTF-8 and would come out as two characters if the value were read as Latin-1.
    QTest::newRow("MENSAJE in capitals, UTF-8")
        << 10.0 << Constants::DIFFICULTY_MEDIUM << false << QStringList() << ""
        << "nPreguntas=10&dificultad=2" << 3 << Headers{{"MENSAJE", "Sólo 3 preguntas"}}
        << "Sólo 3 preguntas";
    QTest::newRow("signed in: the token goes along")
        << 10.0 << Constants::DIFFICULTY_MEDIUM << false << QStringList() << "Basic t0k3n"
        << "nPreguntas=10&dificultad=2" << 10 << Headers() << "";
}

void tst_LoadQuestionsCommand::startsExam() {
    QFETCH(double, count);
    QFETCH(QString, difficulty);
    QFETCH(bool, hasSelection);
    QFETCH(QStringList, codes);
    QFETCH(QString, token);
    QFETCH(QString, query);
    QFETCH(int, served);
    QFETCH(Headers, headers);
    QFETCH(QString, message);

    TestServer server;
    QVERIFY(server.isListening());
    // Ids from 300 on cannot be confused with the old slots 900 and 901 or with the 7 in
    // kQuestion.
    const QByteArray ids = idList(300, served);
    server.answer = [&](const QHttpServerRequest& request) {
        // Both kinds of request reach this one handler; only a question request carries an id in
        // its query.
        if (request.query().hasQueryItem("id"))
            return jsonAnswer(kQuestion);
        return jsonAnswer(ids, headers);
    };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    std::optional<QList<SubjectPtr>> selection;
    if (hasSelection) {
        // The list is created even when codes is empty, which is what sets the "empty selection"
        // row apart from "no selection".
        selection.emplace();
        for (const QString& code : codes) {
            auto subject = std::make_shared<Subject>();
            subject->setAbreviation(code);
            selection->append(subject);
        }
    }
    configure(model, count, difficulty, selection);
    model->setAuthorizationToken(token);
    // Kept until the test ends, so the old list stays alive and a new one cannot be given its
    // address. The pointer comparison further down relies on that.
    const PreviousExam previous(model);
    // Let the old exam's clock run for a few ticks.
    model->timer()->setDelay(5);
    // The count must have moved off 0 first, otherwise the later check for 0 would also pass with
    // a timer that was never reset. The delay then goes back to 1000, so that a tick is unlikely
    // to slip in between the reset and the navigation.
    QTRY_VERIFY(model->timer()->currentCount() >= 2);
    model->timer()->setDelay(1000);

    harness.send(LoadQuestionsMessage());
    QVERIFY(model->loading());
    QTRY_COMPARE(harness.shell.navigations, Shell::Navigations{Constants::NAVIGATION_QUESTION_VIEW});

    const TestServer::Seen& list = server.requests.first();
    QCOMPARE(list.query, query);
    QCOMPARE(list.path, QString("/kovda/DruvelDemo"));
    QCOMPARE(list.hasAuthorization, !token.isEmpty());
    QCOMPARE(QString::fromLatin1(list.authorization), token);

    // The new exam replaced the old one, and the clock was at 00:00 when the question screen came.
    QuestionDataListPtr examSlots = model->questionsData();
    // The old list must not be refilled in place: the start has to install a different list
    // object.
    QVERIFY(examSlots && examSlots != previous.examSlots);
    QCOMPARE(examSlots->size(), served);
    for (int i = 0; i < served; ++i) {
        QCOMPARE(examSlots->at(i)->idQuestion(), double(300 + i));
        // NaN marks a slot without an answer; the old slot0, which was answered, held 1.
        QVERIFY(std::isnan(examSlots->at(i)->optionSelected()));
    }
    QCOMPARE(model->questionsRemaining(), double(served));
    QCOMPARE(model->correctQuestions(), 0.0);
    QCOMPARE(model->wrongQuestions(), 0.0);
    QCOMPARE(harness.shell.clockAtNavigation.first(), (std::pair<QString, int>("00:00", 0)));
    QVERIFY(model->timer()->isRunning());

    // Slot 0 is asked for at once; its answer clears loading.
    QTRY_VERIFY(!model->loading());
    // Exactly two requests: the id list and the question for slot 0. The other slots are not
    // fetched ahead, which is why slot 1 must still lack a question. Each row serves at least 3
    // ids, so slot 1 exists.
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests.at(1).query, QString("id=300"));
    QCOMPARE(model->currentQuestion(), 0.0);
    QCOMPARE(model->questionData(), examSlots->at(0));
    QVERIFY(examSlots->at(0)->question());
    QVERIFY(!examSlots->at(1)->question());

    const Shell::Alerts alerts =
        message.isEmpty() ? Shell::Alerts() : Shell::Alerts{{Constants::ALERT_INFO, message}};
    QCOMPARE(harness.shell.alerts, alerts);
}

void tst_LoadQuestionsCommand::keepsExamWhenNoneStarts_data() {
    QTest::addColumn<QStringList>("switches"); // of the stand-in; {"closed"}: nothing listens
    QTest::addColumn<QByteArray>("answer");    // when not null, a test server answers this instead
    QTest::addColumn<int>("status");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<QString>("message"); // the info alert instead of the generic one

    QTest::newRow("list is not an array")
        << QStringList{"--list-not-array"} << QByteArray() << 200 << Headers() << "";
    QTest::newRow("malformed JSON") << QStringList{"--json", "malformed"} << QByteArray() << 200 << Headers()
                                    << "";
    QTest::newRow("truncated JSON") << QStringList{"--json", "truncated"} << QByteArray() << 200 << Headers()
                                    << "";
    QTest::newRow("server error") << QStringList{"--force-status", "500"} << QByteArray() << 200 << Headers()
                                  << "";
    QTest::newRow("nothing listens") << QStringList{"closed"} << QByteArray() << 200 << Headers() << "";
    QTest::newRow("connection closed mid-body")
        << QStringList{"--drop-mid-body"} << QByteArray() << 200 << Headers() << "";
    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << QByteArray() << 200 << Headers()
                                   << "";
    // One bad entry rejects the whole list; no exam is started from the good ids 1 and 3 around
    // it.
    QTest::newRow("an id that is no number")
        << QStringList() << QByteArray(R"([1,"two",3])") << 200 << Headers() << "";
    // 2.5 must not be cut down to 2, which would quietly ask for another question.
    QTest::newRow("an id that is not whole")
        << QStringList() << QByteArray(R"([1,2.5,3])") << 200 << Headers() << "";
    // 1e300 is a whole number as a double but fits no integer type, so a check for a fraction
    // alone would let it pass.
    QTest::newRow("an id out of range") << QStringList() << QByteArray(R"([1,1e300])") << 200 << Headers() << "";
    QTest::newRow("a negative id") << QStringList() << QByteArray(R"([-4])") << 200 << Headers() << "";
    // A Mensaje of blanks counts as no message, so the generic alert appears instead of an
    // empty-looking one.
    QTest::newRow("empty list with a blank Mensaje")
        << QStringList() << QByteArray("[]") << 200 << Headers{{"Mensaje", " "}} << "";
    // The body alone would start an exam of two questions; the 500 status overrides it.
    QTest::newRow("a list with an error status")
        << QStringList() << QByteArray("[1,2]") << 500 << Headers() << "";
    QTest::newRow("empty list") << QStringList() << QByteArray("[]") << 200 << Headers() << "";
    QTest::newRow("empty list with Mensaje")
        << QStringList() << QByteArray("[]") << 200 << Headers{{"Mensaje", "No question matches."}}
        << "No question matches.";
}

void tst_LoadQuestionsCommand::keepsExamWhenNoneStarts() {
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(Headers, headers);
    QFETCH(QString, message);

    SampleServiceProcess service;
    TestServer server;
    // The address of whichever peer the row calls for; an empty string means that none could be
    // set up.
    const QString base =
        startPeer(switches, answer, server, service, headers, QHttpServerResponse::StatusCode(status));
    QVERIFY(!base.isEmpty());
    CommandHarness harness(base);
    if (switches.contains("--delay"))
        harness.expectSilence();
    PravikModel* model = harness.model();
    configure(model, 10, Constants::DIFFICULTY_MEDIUM);
    const PreviousExam previous(model);

    harness.send(LoadQuestionsMessage());
    QVERIFY(model->loading());
    QTRY_VERIFY_WITH_TIMEOUT(!model->loading(), 10000);
    // Loading has already cleared, but the exact comparisons below should also catch a second
    // alert or a navigation that comes slightly later.
    QTest::qWait(100);

    QVERIFY(previous.isIntact(model));
    // A default-constructed Alert stands for the generic failure alert; only a usable Mensaje
    // turns it into an info alert with text.
    const Shell::Alert alert =
        message.isEmpty() ? Shell::Alert{} : Shell::Alert{Constants::ALERT_INFO, message};
    QCOMPARE(harness.shell.alerts, Shell::Alerts{alert});
    QCOMPARE(harness.shell.navigations, Shell::Navigations());
}

void tst_LoadQuestionsCommand::newStartAbandonsPending() {
    // The first start's id list is held back until the second start has shown its exam.
    TestServer server;
    QVERIFY(server.isListening());
    int lists = 0;
    server.answer = [&lists](const QHttpServerRequest& request) {
        if (request.query().hasQueryItem("id"))
            return jsonAnswer(kQuestion);
        // The two lists differ in both length and first id, 300 to 302 against 500 to 503, so the
        // checks can tell which start won.
        return jsonAnswer(++lists == 1 ? idList(300, 3) : idList(500, 4));
    };
    // Holds one request only. The id test comes first, so a question request does not use up the
    // flag, and mutable lets the lambda change its own copy of it.
    server.hold = [first = true](const QHttpServerRequest& request) mutable {
        return !request.query().hasQueryItem("id") && std::exchange(first, false);
    };
    CommandHarness harness(server.baseUrl());
    configure(harness.model(), 10, Constants::DIFFICULTY_MEDIUM);

    harness.send(LoadQuestionsMessage());
    // The second start must wait until the first list request is held; sent earlier, it could
    // reach the server first and be held in its place.
    QTRY_COMPARE(server.heldCount(), 1);
    harness.send(LoadQuestionsMessage());
    QTRY_VERIFY_WITH_TIMEOUT(!harness.model()->loading(), 10000);
    QCOMPARE(harness.shell.navigations, Shell::Navigations{Constants::NAVIGATION_QUESTION_VIEW});
    const QuestionDataListPtr examSlots = harness.model()->questionsData();
    QVERIFY(examSlots);
    QCOMPARE(examSlots->size(), 4);

    // From here on the stale list is delivered, and everything the second start set up must stay
    // as it was.
    QVERIFY(server.releaseHeld());
    QCOMPARE(harness.shell.navigations, Shell::Navigations{Constants::NAVIGATION_QUESTION_VIEW});
    QCOMPARE(harness.model()->questionsData(), examSlots);
    QCOMPARE(examSlots->size(), 4);
    QCOMPARE(examSlots->at(0)->idQuestion(), 500.0);
    QCOMPARE(harness.model()->questionData(), examSlots->at(0));
    QVERIFY(!harness.model()->loading());
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
    // A fourth request would mean that the released list had gone on to ask for question 300.
    QCOMPARE(server.requests.size(), 3); // two lists and the first question of the shown exam
}

// Runs on a QCoreApplication, which supplies the event loop that timers and sockets need without
// requiring a display.
QTEST_GUILESS_MAIN(tst_LoadQuestionsCommand)
#include "tst_LoadQuestionsCommand.moc"
