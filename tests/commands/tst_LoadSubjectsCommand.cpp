/*
 * Sends LoadSubjectsMessage and follows the answer into the model and the shell. A usable answer,
 * even an empty one, stores a list and announces it once; a failure brings one generic alert and
 * leaves the model without a list. Both tests obtain their peer from startPeer and attach a spy
 * before sending, because this load must not touch the loading flag.
 */
#include "commands/LoadSubjectsCommand.h"
#include "messages/LoadSubjectsMessage.h"

#include "CommandHarness.h"
#include "SampleServiceProcess.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// name, code and question count of each subject, in order.
using Subjects = QList<std::tuple<QString, QString, double>>;

// Copies the subjects into tuples so that QCOMPARE checks values in order instead of comparing
// pointers. The list is dereferenced at once, so callers must rule out null first.
Subjects subjectsOf(const SubjectListPtr& list) {
    Subjects subjects;
    for (const SubjectPtr& subject : *list)
        subjects.append({subject->name(), subject->abreviation(), subject->numQuestions()});
    return subjects;
}

} // namespace

class tst_LoadSubjectsCommand : public QObject {
    Q_OBJECT

private slots:
    void storesAndAnnounces_data();
    void storesAndAnnounces();
    void failureLeavesListAbsent_data();
    void failureLeavesListAbsent();
};

void tst_LoadSubjectsCommand::storesAndAnnounces_data() {
    QTest::addColumn<QByteArray>("answer"); // null: the stand-in answers
    QTest::addColumn<Subjects>("subjects");

    QTest::newRow("the stand-in's list") << QByteArray()
                                         << Subjects{{"Mathematics", "MAT", 23},
                                                     {"Physics", "PHY", 23},
                                                     {"Chemistry", "CHE", 22},
                                                     {"Biology", "BIO", 22},
                                                     {"History & Geography", "HIST&GEO", 22},
                                                     {"English Language", "ENG", 23}};
    // A count sent as the text "7" is converted and must equal the number 7.
    QTest::newRow("count given as text")
        << QByteArray(R"([{"Asignatura":"Art","Abreviatura":"ART","Preguntas":"7"}])")
        << Subjects{{"Art", "ART", 7}};
    // Neither form of the count may be rounded. 7.5 and 2.25 are exact in binary, so comparing
    // them with == is reliable.
    QTest::newRow("fractional counts kept as sent")
        << QByteArray(R"([{"Asignatura":"Art","Abreviatura":"ART","Preguntas":7.5},)"
                      R"({"Asignatura":"Music","Abreviatura":"MUS","Preguntas":"2.25"}])")
        << Subjects{{"Art", "ART", 7.5}, {"Music", "MUS", 2.25}};
    // Three of the four entries are not objects and are dropped, while the valid one survives. The
    // id list of an exam is stricter: there a single bad entry rejects everything.
    QTest::newRow("entries that are no subject are left out")
        << QByteArray(R"([7,{"Asignatura":"Art","Abreviatura":"ART","Preguntas":7},"x",null])")
        << Subjects{{"Art", "ART", 7}};
    QTest::newRow("empty body: an empty list") << QByteArray("") << Subjects{};
    QTest::newRow("empty array") << QByteArray("[]") << Subjects{};
}

void tst_LoadSubjectsCommand::storesAndAnnounces() {
    QFETCH(QByteArray, answer);
    QFETCH(Subjects, subjects);

    TestServer server;
    SampleServiceProcess service;
    const QString base = startPeer({}, answer, server, service);
    QVERIFY(!base.isEmpty());
    CommandHarness harness(base);
    PravikModel* model = harness.model();
    // Attached before the send so that a change made during the call itself is counted as well.
    QSignalSpy loading(model, &PravikModel::loadingChanged);

    harness.send(LoadSubjectsMessage());
    QTRY_COMPARE(harness.shell.subjectsLoaded, 1);

    // Guards the dereference in subjectsOf, and also shows that an empty answer yields a list that
    // is present rather than null.
    QVERIFY(model->subjects());
    QCOMPARE(subjectsOf(model->subjects()), subjects);
    QCOMPARE(loading.size(), 0);
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

void tst_LoadSubjectsCommand::failureLeavesListAbsent_data() {
    QTest::addColumn<QStringList>("switches"); // of the stand-in; {"closed"}: nothing listens
    QTest::addColumn<QByteArray>("answer");    // when not null, a test server answers this instead

    // Well-formed JSON of the wrong shape: a lone subject object is not accepted as a list of one.
    QTest::newRow("an object, not a list") << QStringList() << QByteArray(R"({"Asignatura":"Art"})");
    QTest::newRow("not JSON") << QStringList() << QByteArray("<html>busy</html>");
    QTest::newRow("malformed JSON") << QStringList{"--json", "malformed"} << QByteArray();
    QTest::newRow("server error") << QStringList{"--force-status", "500"} << QByteArray();
    QTest::newRow("nothing listens") << QStringList{"closed"} << QByteArray();
    QTest::newRow("connection closed mid-body") << QStringList{"--drop-mid-body"} << QByteArray();
    QTest::newRow("silent server") << QStringList{"--delay", "60000"} << QByteArray();
}

void tst_LoadSubjectsCommand::failureLeavesListAbsent() {
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, answer);

    TestServer server;
    SampleServiceProcess service;
    const QString base = startPeer(switches, answer, server, service);
    QVERIFY(!base.isEmpty());
    CommandHarness harness(base);
    // The rows with --delay get no answer in time, so the harness has to be told before the
    // request goes out.
    if (switches.contains("--delay"))
        harness.expectSilence();
    PravikModel* model = harness.model();
    QSignalSpy loading(model, &PravikModel::loadingChanged);

    harness.send(LoadSubjectsMessage());
    // Loading never changes here, so the alert is the only sign that the attempt has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!harness.shell.alerts.isEmpty(), 10000);
    QTest::qWait(100);

    QCOMPARE(harness.shell.alerts, Shell::Alerts{Shell::Alert{}});
    // Null, not empty: this is how a failed load can be told from a service that has no subjects.
    QVERIFY(!model->subjects());
    QCOMPARE(harness.shell.subjectsLoaded, 0);
    QCOMPARE(loading.size(), 0);
}

QTEST_GUILESS_MAIN(tst_LoadSubjectsCommand)
#include "tst_LoadSubjectsCommand.moc"
