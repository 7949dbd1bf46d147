/*
 * Drives ObtainQuestionMessage through a CommandHarness against a local peer, then checks what
 * reached the server and what changed in the model. A typical test answers from a TestServer,
 * fills the model with startExam, sends the message and waits for loading to fall. The slot list
 * returned by startExam holds the same shared objects as the model, so tests look into slots
 * directly and compare them by pointer. The server is set up before the harness because the
 * harness needs its base URL, and the exam must exist before a message names one of its positions.
 */
#include "commands/ObtainQuestionCommand.h"
#include "messages/ObtainQuestionMessage.h"

#include "CommandHarness.h"
#include "SampleServiceProcess.h"
#include "ServiceQuestions.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// A minimal valid answer for tests that care about the flow and not the mapping. It has two
// options, the second one right, and it carries neither numero nor convocatoria.
const QByteArray kQuestion = R"({"id":7,"enunciado":"Which?","opcion1":"a","opcion2":"b","correcta":2})";

// An exam of five unfetched slots; the ids exist in the stand-in's bank.
QList<QuestionDataPtr> startExam(PravikModel* model) {
    // The slots are kept in a local list as well, so a test can still reach them after the model
    // shows another slot or receives another exam.
    QList<QuestionDataPtr> examSlots;
    // Ids run from 101 to 105, so the slot at position i is asked for as 101 + i. mapsAnswer
    // relies on this when it checks the query.
    for (int i = 0; i < 5; ++i)
        examSlots.append(std::make_shared<QuestionData>(101 + i));
    model->setQuestionsData(std::make_shared<QuestionDataList>(examSlots));
    return examSlots;
}

// Collects the texts in the order the options are shown. The question and its option list are
// dereferenced unchecked, so callers verify the question first.
QStringList optionTexts(const QuestionPtr& question) {
    QStringList texts;
    for (const OptionPtr& option : *question->options())
        texts << option->value();
    return texts;
}

} // namespace

// Qt Test runs a slot ending in _data before the slot of the same name without the ending, then
// calls that slot once for each row.
class tst_ObtainQuestionCommand : public QObject {
    Q_OBJECT

private slots:
    void mapsAnswer_data();
    void mapsAnswer();
    void rightOptionByTheServiceNumbering_data();
    void rightOptionByTheServiceNumbering();
    void servedFromMemory();
    void emptyAnswer();
    void failureKeepsShownSlot_data();
    void failureKeepsShownSlot();
    void outsideTheSlots_data();
    void outsideTheSlots();
    void secondAnswerKeepsFetchedQuestion();
    void answerAfterNewExamShowsNothing();
};

// Every row streams its values in exactly the order of the columns below. The optional texts
// expect an empty string where the answer leaves the member out.
void tst_ObtainQuestionCommand::mapsAnswer_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("token"); // in the service's header map
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("correct");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("examSession");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("image");

    // The expected fallback session is the year behind two zeros, for example "002025" in 2025. It
    // is taken from the clock so that the rows keep matching in later years.
    const QString thisYear = "00" + QString::number(QDate::currentDate().year());

    // The answer's id 112 differs from the requested 101, so this row also shows that the question
    // takes its id from the answer. The entities in the comment must arrive still escaped.
    QTest::newRow("every member, signed in")
        << QByteArray(
               R"({"id":112,"enunciado":"What is 7 × 8?","opcion1":"54","opcion2":"56","opcion3":"58",)"
               R"("opcion4":"64","opcion5":"72","correcta":2,"numero":48,"convocatoria":"062021",)"
               R"("asignatura":"Mathematics","comentario":"7 &times; 8 = &lt;b&gt;56&lt;/b&gt;",)"
               R"("imagen":"forces & levers.png"})")
        << 0 << "Basic t0k3n" << 112.0 << "What is 7 × 8?" << QStringList{"54", "56", "58", "64", "72"} << 2.0
        << 48.0 << "062021"
        << "Mathematics"
        << "7 &times; 8 = &lt;b&gt;56&lt;/b&gt;"
        << "forces & levers.png";
    // The options close up to a, b, d, so opcion4 lands at position 3 and correcta 4 has to become
    // 3. The slot is at position 1, yet numero 1 is kept instead of the fallback 2.
    QTest::newRow("no opcion3: opcion4 moves up, and the right option with it")
        << QByteArray(R"({"id":3,"opcion1":"a","opcion2":"b","opcion4":"d","correcta":4,"numero":1,)"
                      R"("convocatoria":"2019"})")
        << 1 << "" << 3.0 << QString() << QStringList{"a", "b", "d"} << 3.0 << 1.0 << "2019" << QString()
        << QString() << QString();
    // Numbers are kept as sent, fractions too: a fractional or unknown right option names none.
    QTest::newRow("fractional correcta")
        << QByteArray(R"({"id":3,"opcion1":"a","opcion2":"b","opcion3":"c","correcta":2.5,"numero":7,)"
                      R"("convocatoria":"2019"})")
        << 0 << "" << 3.0 << QString() << QStringList{"a", "b", "c"} << 2.5 << 7.0 << "2019" << QString()
        << QString() << QString();
    // Both numbers come as texts here: "2" becomes 2.0 and "7.5" keeps its fraction.
    QTest::newRow("fractional numero")
        << QByteArray(
               R"({"id":3,"opcion1":"a","opcion2":"b","correcta":"2","numero":"7.5","convocatoria":"2019"})")
        << 0 << "" << 3.0 << QString() << QStringList{"a", "b"} << 2.0 << 7.5 << "2019" << QString()
        << QString() << QString();
    // There is no opcion7 whose new position could be looked up, so 7 stays 7 and matches neither
    // of the two options shown.
    QTest::newRow("correcta past the service's five options")
        << QByteArray(R"({"id":3,"opcion1":"a","opcion2":"b","correcta":7,"numero":1,"convocatoria":"2019"})")
        << 0 << "" << 3.0 << QString() << QStringList{"a", "b"} << 7.0 << 1.0 << "2019" << QString()
        << QString() << QString();
    // Each of these values counts as no option, not as an option with the text "null", "false" or
    // "0". Only "a" remains, and the right option stays 1.
    QTest::newRow("null, false, 0 and empty options leave no gap")
        << QByteArray(R"({"id":3,"opcion1":"a","opcion2":null,"opcion3":false,"opcion4":0,"opcion5":"",)"
                      R"("correcta":1,"numero":9,"convocatoria":"2019"})")
        << 0 << "" << 3.0 << QString() << QStringList{"a"} << 1.0 << 9.0 << "2019" << QString() << QString()
        << QString();
    // The first option is the exception to closing gaps: it is kept with an empty text. So "b"
    // remains at position 2 and correcta 2 needs no shift.
    QTest::newRow("opcion1 absent still makes the first option")
        << QByteArray(R"({"id":3,"opcion2":"b","correcta":2,"numero":9,"convocatoria":"2019"})") << 0 << ""
        << 3.0 << QString() << QStringList{"", "b"} << 2.0 << 9.0 << "2019" << QString() << QString()
        << QString();
    // An empty text for opcion1 gives the same result as an absent one, whereas an empty opcion5
    // was dropped above.
    QTest::newRow("opcion1 empty still makes the first option")
        << QByteArray(R"({"id":3,"opcion1":"","opcion2":"b","correcta":2,"numero":9,"convocatoria":"2019"})")
        << 0 << "" << 3.0 << QString() << QStringList{"", "b"} << 2.0 << 9.0 << "2019" << QString()
        << QString() << QString();
    // The fallback number is the zero-based position plus one, here 0 + 1.
    QTest::newRow("no numero: slot 0 is 1")
        << QByteArray(R"({"id":3,"opcion1":"a","correcta":1,"convocatoria":"2019"})") << 0 << "" << 3.0
        << QString() << QStringList{"a"} << 1.0 << 1.0 << "2019" << QString() << QString() << QString();
    // A numero of 0 is treated like a missing one, so position 4 gives 4 + 1 = 5.
    QTest::newRow("numero 0: slot 4 is 5")
        << QByteArray(R"({"id":3,"opcion1":"a","correcta":1,"numero":0,"convocatoria":"2019"})") << 4 << ""
        << 3.0 << QString() << QStringList{"a"} << 1.0 << 5.0 << "2019" << QString() << QString()
        << QString();
    // The id is converted from text too. The slot's own number would be 3, so the expected 12
    // proves that the text was read and the fallback not used.
    QTest::newRow("numbers given as texts")
        << QByteArray(R"({"id":"33","opcion1":"a","correcta":"1","numero":"12","convocatoria":"2019"})") << 2
        << "" << 33.0 << QString() << QStringList{"a"} << 1.0 << 12.0 << "2019" << QString() << QString()
        << QString();
    // This and the next row expect the same session, because an empty convocatoria counts as a
    // missing one.
    QTest::newRow("no convocatoria: 00 and this year")
        << QByteArray(R"({"id":3,"opcion1":"a","correcta":1,"numero":9})") << 0 << "" << 3.0 << QString()
        << QStringList{"a"} << 1.0 << 9.0 << thisYear << QString() << QString() << QString();
    QTest::newRow("empty convocatoria: 00 and this year")
        << QByteArray(R"({"id":3,"opcion1":"a","correcta":1,"numero":9,"convocatoria":""})") << 0 << "" << 3.0
        << QString() << QStringList{"a"} << 1.0 << 9.0 << thisYear << QString() << QString() << QString();
    // A number becomes its plain digits. No leading zero is added, so the result has five
    // characters, unlike "062021" in the first row.
    QTest::newRow("convocatoria as a number")
        << QByteArray(R"({"id":3,"opcion1":"a","correcta":1,"numero":9,"convocatoria":62021})") << 0 << ""
        << 3.0 << QString() << QStringList{"a"} << 1.0 << 9.0 << "62021" << QString() << QString()
        << QString();
}

// Sends one request per row and follows it from the header map to the finished question.
void tst_ObtainQuestionCommand::mapsAnswer() {
    QFETCH(QByteArray, answer);
    QFETCH(int, position);
    QFETCH(QString, token);
    QFETCH(double, id);
    QFETCH(QString, statement);
    QFETCH(QStringList, options);
    QFETCH(double, correct);
    QFETCH(double, number);
    QFETCH(QString, examSession);
    QFETCH(QString, subject);
    QFETCH(QString, comment);
    QFETCH(QString, image);

    TestServer server;
    QVERIFY(server.isListening());
    // The lambda reads the fetched row value by reference, so that value is declared before the
    // server and outlives it.
    server.answer = [&](const QHttpServerRequest&) { return jsonAnswer(answer); };
    CommandHarness harness(server.baseUrl());
    // The header has to be in place before the message is sent. Rows without a token leave the map
    // alone, which lets the checks below prove that no Authorization header goes out on its own.
    if (!token.isEmpty())
        harness.questionsService()->setHeader("Authorization", token);
    PravikModel* model = harness.model();
    const QList<QuestionDataPtr> examSlots = startExam(model);

    harness.send(ObtainQuestionMessage(position));
    // No event loop has run since the send, so loading must have been raised during the send
    // itself. The next line then runs the loop until the answer has been handled.
    QVERIFY(model->loading());
    QTRY_VERIFY(!model->loading());

    // The count is checked first because first() on an empty list is not allowed.
    QCOMPARE(server.requests.size(), 1);
    const TestServer::Seen& seen = server.requests.first();
    // For position 4 the query is "id=105": the service is asked by the slot's id, not by its
    // position.
    QCOMPARE(seen.query, QString("id=%1").arg(101 + position));
    QCOMPARE(seen.accept, QByteArray("application/json"));
    QCOMPARE(seen.hasAuthorization, !token.isEmpty());
    QCOMPARE(QString::fromLatin1(seen.authorization), token);

    const QuestionDataPtr slot = examSlots.at(position);
    // This compares pointers: the model must show the very slot of the exam, not an equal copy.
    QCOMPARE(model->questionData(), slot);
    QCOMPARE(model->currentQuestion(), double(position));
    const QuestionPtr question = slot->question();
    // A failed QVERIFY returns from the test, which keeps the lines below from dereferencing a
    // null question.
    QVERIFY(question);
    QCOMPARE(question->idQuestion(), id);
    QCOMPARE(question->statement(), statement);
    QCOMPARE(optionTexts(question), options);
    // A question that has just arrived carries no answer yet.
    for (const OptionPtr& option : *question->options())
        QVERIFY(!option->selected());
    QCOMPARE(question->correct(), correct);
    QCOMPARE(question->number(), number);
    QCOMPARE(question->examSession(), examSession);
    QCOMPARE(question->subject(), subject);
    QCOMPARE(question->comment(), comment);
    QCOMPARE(question->image(), image);
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

// The rows come from the shared numberedQuestions list, which the tests of OptionSelectedCommand
// use too, so mapping and grading are held to the same numbering.
void tst_ObtainQuestionCommand::rightOptionByTheServiceNumbering_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("right");
    for (const lumeth::testing::ServiceQuestion& question : lumeth::testing::numberedQuestions())
        QTest::newRow(question.name) << question.answer << question.right;
}

// The question's right option is a position among the options it shows.
void tst_ObtainQuestionCommand::rightOptionByTheServiceNumbering() {
    QFETCH(QByteArray, answer);
    QFETCH(int, right);
    // The mapping is called directly, without server or model. The second argument is the slot
    // position used for the fallback number.
    const QuestionPtr question =
        ObtainQuestionCommand::questionFrom(QJsonDocument::fromJson(answer).object(), 0);
    // With at least three options, the loop below cannot pass merely by having nothing to check.
    QVERIFY(question->options()->size() >= 3);
    // The list gives the right option zero-based, negative for none, while correct() counts from
    // one. A right of 1 therefore expects 2.0. For none, correct() may hold any value that equals
    // no shown position.
    if (right < 0) {
        for (int position = 1; position <= question->options()->size(); ++position)
            QVERIFY(question->correct() != double(position));
    } else {
        QCOMPARE(question->correct(), double(right + 1));
    }
}

// Fetches slot 1, moves on to slot 0 and returns to slot 1, which must then come from memory.
void tst_ObtainQuestionCommand::servedFromMemory() {
    TestServer server;
    server.answer = [](const QHttpServerRequest&) { return jsonAnswer(kQuestion); };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    const QList<QuestionDataPtr> examSlots = startExam(model);

    harness.send(ObtainQuestionMessage(1));
    QTRY_VERIFY(!model->loading());
    const QuestionPtr fetched = examSlots.at(1)->question();
    // Another slot has to be shown in between, otherwise the checks on the shown slot and position
    // would pass even if the third message did nothing.
    harness.send(ObtainQuestionMessage(0));
    QTRY_VERIFY(!model->loading());
    QCOMPARE(server.requests.size(), 2);

    // Shown again at once, without a request, and loading is cleared all the same.
    model->setLoading(true);
    harness.send(ObtainQuestionMessage(1));
    // A plain QVERIFY without waiting: the fetched question has to be shown before send returns.
    QVERIFY(!model->loading());
    QCOMPARE(model->currentQuestion(), 1.0);
    QCOMPARE(model->questionData(), examSlots.at(1));
    // The same question object must remain, since a replacement would lose the answer marked on
    // it.
    QCOMPARE(examSlots.at(1)->question(), fetched);
    // Gives a stray request time to reach the server before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(server.requests.size(), 2);
}

// An answer without a body is neither a question nor a failure: the position moves on, the shown
// slot stays, and no alert appears.
void tst_ObtainQuestionCommand::emptyAnswer() {
    TestServer server;
    QByteArray answer = kQuestion;
    // Captured by reference, so assigning to answer changes what the server sends for the next
    // request.
    server.answer = [&](const QHttpServerRequest&) { return jsonAnswer(answer); };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    const QList<QuestionDataPtr> examSlots = startExam(model);
    harness.send(ObtainQuestionMessage(0));
    QTRY_VERIFY(!model->loading());

    answer = "";
    harness.send(ObtainQuestionMessage(2));
    QTRY_VERIFY(!model->loading());
    // The position is already 2 while the model still shows slot 0. The two values may differ
    // after such an answer, so code must not derive one from the other.
    QCOMPARE(model->currentQuestion(), 2.0);
    QCOMPARE(model->questionData(), examSlots.at(0));
    QVERIFY(!examSlots.at(2)->question());
    QCOMPARE(harness.shell.alerts, Shell::Alerts());

    // The slot stays unfetched, so it is asked for again.
    answer = kQuestion;
    harness.send(ObtainQuestionMessage(2));
    QTRY_VERIFY(!model->loading());
    // One request for slot 0 and two for slot 2, because the empty answer was not remembered as a
    // fetched question.
    QCOMPARE(server.requests.size(), 3);
    QCOMPARE(model->questionData(), examSlots.at(2));
}

// Rows with an answer use the in-process server and its status. Rows with a null answer leave the
// behaviour to the switches.
void tst_ObtainQuestionCommand::failureKeepsShownSlot_data() {
    QTest::addColumn<QStringList>("switches"); // of the stand-in; {"closed"}: nothing listens
    QTest::addColumn<QByteArray>("answer");    // when not null, a test server answers this instead
    QTest::addColumn<int>("status");

    // The first two rows arrive with status 200, so the status alone cannot tell the command that
    // they failed.
    QTest::newRow("not JSON") << QStringList() << QByteArray("<html>busy</html>") << 200;
    QTest::newRow("JSON that is no object") << QStringList() << QByteArray("[1,2]") << 200;
    QTest::newRow("unknown question: 404") << QStringList() << QByteArray(R"({"error":"no"})") << 404;
    QTest::newRow("malformed JSON") << QStringList{"--json", "malformed"} << QByteArray() << 0;
    QTest::newRow("truncated JSON") << QStringList{"--json", "truncated"} << QByteArray() << 0;
    QTest::newRow("server error") << QStringList{"--force-status", "500"} << QByteArray() << 0;
    QTest::newRow("nothing listens") << QStringList{"closed"} << QByteArray() << 0;
    QTest::newRow("connection closed mid-body") << QStringList{"--drop-mid-body"} << QByteArray() << 0;
    // The test waits 10000 ms at most, so the command has to give up by itself within that time.
    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << QByteArray() << 0;
}

// Whatever the kind of failure, the outcome must be the same: one alert, loading cleared, and the
// shown question left as it was.
void tst_ObtainQuestionCommand::failureKeepsShownSlot() {
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);

    SampleServiceProcess service;
    TestServer server;
    const QString base =
        startPeer(switches, answer, server, service, {}, QHttpServerResponse::StatusCode(status));
    QVERIFY(!base.isEmpty());
    CommandHarness harness(base);
    // Has to come before the message is sent, and applies only to the row whose peer stays silent.
    if (switches.contains("--delay"))
        harness.expectSilence();
    PravikModel* model = harness.model();
    const QList<QuestionDataPtr> examSlots = startExam(model);
    // Slot 0 gets a question by hand, so a shown state exists that the failure could damage and no
    // earlier request is needed.
    examSlots.at(0)->setQuestion(std::make_shared<Question>());
    model->setQuestionData(examSlots.at(0));
    model->setCurrentQuestion(0);

    harness.send(ObtainQuestionMessage(1));
    QVERIFY(model->loading());
    // Allows more than the five seconds QTRY_VERIFY waits by default, since some failures take
    // longer to show.
    QTRY_VERIFY_WITH_TIMEOUT(!model->loading(), 10000);
    // A second alert would come late, so the test waits a little before it demands exactly one.
    QTest::qWait(100);

    QCOMPARE(harness.shell.alerts, Shell::Alerts{Shell::Alert{}});
    // Unlike after an empty answer, the position is still 0 here, so position and shown slot agree
    // after a failure.
    QCOMPARE(model->currentQuestion(), 0.0);
    QCOMPARE(model->questionData(), examSlots.at(0));
    QVERIFY(!examSlots.at(1)->question());
}

// The five slots have positions 0 to 4. The index is a double, so fractions and NaN can reach the
// command as well.
void tst_ObtainQuestionCommand::outsideTheSlots_data() {
    QTest::addColumn<double>("index");

    QTest::newRow("before the first") << -1.0;
    QTest::newRow("past the last") << 5.0;
    QTest::newRow("between two") << 1.5;
    // NaN fails every ordered comparison, so a test such as index < 0 || index >= 5 would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void tst_ObtainQuestionCommand::outsideTheSlots() {
    QFETCH(double, index);

    TestServer server;
    server.answer = [](const QHttpServerRequest&) { return jsonAnswer(kQuestion); };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    const QList<QuestionDataPtr> examSlots = startExam(model);
    // Slot 3 and a raised loading flag are set beforehand, so that any change made by the command
    // becomes visible.
    model->setQuestionData(examSlots.at(3));
    model->setCurrentQuestion(3);
    model->setLoading(true);

    harness.send(ObtainQuestionMessage(index));
    QTest::qWait(100);

    QVERIFY(server.requests.isEmpty());
    QCOMPARE(model->currentQuestion(), 3.0);
    QCOMPARE(model->questionData(), examSlots.at(3));
    // Loading stays raised: an invalid index is ignored entirely, whereas showing a slot from
    // memory clears the flag.
    QVERIFY(model->loading());
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

void tst_ObtainQuestionCommand::secondAnswerKeepsFetchedQuestion() {
    // Two asks for the same slot before either answer arrived: the student answers on the first
    // question to arrive, and the second answer must not replace it.
    TestServer server;
    server.answer = [](const QHttpServerRequest&) { return jsonAnswer(kQuestion); };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    const QuestionDataPtr slot = startExam(model).at(1);
    QList<QuestionPtr> arrived;
    // The handler plays the student: it answers as soon as a question arrives. Options are counted
    // from one here, so 2 selects the one at index 1.
    QObject::connect(slot.get(), &QuestionData::questionChanged, slot.get(),
                     [&](const QuestionPtr&, const QuestionPtr& question) {
                         arrived << question;
                         slot->setOptionSelected(2);
                     });

    harness.send(ObtainQuestionMessage(1));
    // No event loop runs between the two sends, so the slot is still unfetched and the second
    // message makes a request too.
    harness.send(ObtainQuestionMessage(1));
    // Waits for both requests first, because loading alone may not show whether the second one has
    // got through.
    QTRY_COMPARE(server.requests.size(), 2);
    QTRY_VERIFY(!model->loading());
    QTest::qWait(100);

    // One change signal means the second answer never touched the slot. The selected mark checked
    // below would be missing from a replaced question.
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(slot->question(), arrived.first());
    QVERIFY(slot->question()->options()->at(1)->selected());
    QCOMPARE(model->questionData(), slot);
    QCOMPARE(model->currentQuestion(), 1.0);
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

void tst_ObtainQuestionCommand::answerAfterNewExamShowsNothing() {
    // A slot of the previous exam was asked for, and a new exam started before its answer came.
    TestServer server;
    server.answer = [](const QHttpServerRequest&) { return jsonAnswer(kQuestion); };
    CommandHarness harness(server.baseUrl());
    PravikModel* model = harness.model();
    // Holding this pointer keeps the old slot alive after the model has received the new list.
    const QuestionDataPtr oldSlot = startExam(model).at(3);
    harness.send(ObtainQuestionMessage(3));
    // The new slots carry the same ids, 104 at position 3 in both exams, so an id cannot tell
    // whether a late answer still belongs to the current exam.
    const QList<QuestionDataPtr> newSlots = startExam(model);
    model->setQuestionData(nullptr);
    model->setCurrentQuestion(0);

    // The late answer must still clear loading, or the new exam would be stuck waiting.
    QTRY_VERIFY(!model->loading());
    QTest::qWait(100);

    QCOMPARE(server.requests.size(), 1);
    QVERIFY(!model->questionData());
    QCOMPARE(model->currentQuestion(), 0.0);
    // Compares the slot pointers, so the late answer must not have exchanged any slot of the new
    // exam.
    QCOMPARE(model->questionsData()->items(), newSlots);
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

QTEST_GUILESS_MAIN(tst_ObtainQuestionCommand)
#include "tst_ObtainQuestionCommand.moc"
