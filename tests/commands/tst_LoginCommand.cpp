/*
 * Signs in and out through the command harness and checks the four places that must agree
 * afterwards: user and token in the model, address and headers of the questions service, the
 * stored credentials, and the shell's alerts and navigations. A sign-in ends as accepted, refused
 * (the peer answered, but without a usable token) or failed (no complete answer came). Most cases
 * run against a service process that reads the accounts file written in initTestCase. Where the
 * exact answer or its timing matters, an in-process TestServer replies instead.
 */
#include "commands/LoginCommand.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LoginMessage.h"
#include "messages/LogoutMessage.h"
#include "platform/i18n/ResourceBundle.h"
#include "utils/ISpecificConstants.h"

#include "CommandHarness.h"
#include "SampleServiceProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

const QString kUser = QStringLiteral("test.student");
// The blanks, the ampersand and the quotes would be changed by trimming, form encoding or careless
// JSON escaping, so a sign-in with this password proves that it arrives unaltered.
const QString kPassword = QStringLiteral("pass with blanks & \"quotes\"");
// Put into the store before a sign-in, so that entries left alone, overwritten and removed can be
// told apart afterwards.
const QByteArray kOldUser = "earlier.student";
const QByteArray kOldPassword = "earlier password";

// Header maps are compared whole, so a leftover Authorization entry in the guest state makes a
// test fail.
const HttpHeaderMap kGuestHeaders{{"Accept", "application/json"}};

// Looks the text up under its key, so rewording the resource does not break the tests. As a
// function it reads the bundle when called, not during static initialisation.
Shell::Alert loginFailure() {
    return {Constants::ALERT_INFO, ResourceBundle::text("pravik", "erroralert.login.failure")};
}

} // namespace

class tst_LoginCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void signIn_data();
    void signIn();
    void guestAndSignedIn_data();
    void guestAndSignedIn();
    void newestSignInWins();
    void tokenFromAnswer_data();
    void tokenFromAnswer();

private:
    // Every service process gets the same accounts file, followed by the row's own switches.
    bool startService(SampleServiceProcess& service, const QStringList& switches) {
        return service.start(QStringList{"--accounts", m_accounts} + switches);
    }
    // Sends the sign-in and waits for its outcome, then a little longer for anything else that the
    // same answer might wrongly bring (a second alert, a late failure). The caller checks
    // QTest::currentTestFailed() afterwards.
    static void signInAndSettle(CommandHarness& harness, const QString& password, bool persist) {
        // The QVERIFY macros in here return from this helper only, so a caller that skipped the
        // check for failure would carry on with a half-finished sign-in.
        harness.send(LoginMessage(kUser, password, persist));
        QVERIFY(harness.model()->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!harness.model()->loading(), 10000);
        QTest::qWait(200);
    }

    // Deletes its directory when the test object is destroyed, so the accounts file lasts through
    // all the test functions.
    QTemporaryDir m_dir;
    QString m_accounts;
};

// Qt Test calls this once before the other slots; if it fails, none of them run.
void tst_LoginCommand::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_accounts = m_dir.filePath("accounts.json");
    QVERIFY(SampleServiceProcess::writeAccounts(m_accounts, kUser, kPassword));
}

void tst_LoginCommand::signIn_data() {
    QTest::addColumn<QStringList>("switches"); // of the stand-in; {"closed"}: nothing listens
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("persist");
    QTest::addColumn<QString>("outcome"); // "accepted", "refused" or "failed"
    QTest::addColumn<QString>("token");   // pattern of the accepted token

    const QString right = kPassword;
    const QString wrong = QStringLiteral("not the password");
    // Tokens differ from one sign-in to the next, so a row gives a pattern instead of a value. The
    // anchors make it cover the whole string, including the "Basic " that is put in front of what
    // the service sends.
    const QString text = QStringLiteral("^Basic [A-Za-z0-9_-]{32}$");
    const QString number = QStringLiteral("^Basic [0-9]{9}$");

    QTest::newRow("accepted, remembered") << QStringList() << right << true << "accepted" << text;
    QTest::newRow("accepted, not remembered") << QStringList() << right << false << "accepted" << text;
    // The service may send its token as a JSON number, which must become plain digits after "Basic
    // ".
    QTest::newRow("accepted with a numeric token")
        << QStringList{"--sign-in-answer", "number"} << right << true << "accepted" << number;
    QTest::newRow("refused by Www-Authenticate") << QStringList() << wrong << true << "refused"
                                                 << "";
    QTest::newRow("refused by Www-Authenticate, not remembered")
        << QStringList() << wrong << false << "refused"
        << "";
    // The refusal header has to be recognised in any letter case. These rows and the two with a
    // token in the body send it in lower and in upper case.
    QTest::newRow("refused by www-authenticate")
        << QStringList{"--refusal-header", "lower"} << wrong << true << "refused"
        << "";
    QTest::newRow("refused by WWW-AUTHENTICATE")
        << QStringList{"--refusal-header", "upper"} << wrong << true << "refused"
        << "";
    // The header alone refuses, though the body beside it would sign in.
    QTest::newRow("refused by Www-Authenticate beside a token")
        << QStringList{"--refusal-answer", "token"} << wrong << true << "refused"
        << "";
    QTest::newRow("refused by www-authenticate beside a token")
        << QStringList{"--refusal-answer", "token", "--refusal-header", "lower"} << wrong << true << "refused"
        << "";
    QTest::newRow("refused by WWW-AUTHENTICATE beside a token")
        << QStringList{"--refusal-answer", "token", "--refusal-header", "upper"} << wrong << true << "refused"
        << "";
    // The password is right in this row and the next ones; it is the unusable answer that makes
    // them a refusal.
    QTest::newRow("refused by an array body")
        << QStringList{"--sign-in-answer", "array"} << right << true << "refused"
        << "";
    QTest::newRow("refused by a text body")
        << QStringList{"--sign-in-answer", "text"} << right << true << "refused"
        << "";
    QTest::newRow("refused by an object without resultado")
        << QStringList{"--sign-in-answer", "no-resultado"} << right << true << "refused"
        << "";
    QTest::newRow("refused by an empty body")
        << QStringList{"--sign-in-answer", "empty"} << right << true << "refused"
        << "";
    QTest::newRow("refused by malformed JSON")
        << QStringList{"--json", "malformed"} << right << true << "refused"
        << "";
    // An error status is still an answer, so this counts as refused and leaves the stored
    // credentials alone, unlike the failed rows below.
    QTest::newRow("server error is no acceptance")
        << QStringList{"--force-status", "500"} << right << true << "refused"
        << "";
    QTest::newRow("failed: nothing listens") << QStringList{"closed"} << right << true << "failed"
                                             << "";
    QTest::newRow("failed: nothing listens, not remembered")
        << QStringList{"closed"} << right << false << "failed"
        << "";
    // An answer that breaks off partway counts as no answer, so it belongs to the failed group and
    // not to the refused one.
    QTest::newRow("failed: connection closed mid-body")
        << QStringList{"--drop-mid-body"} << right << true << "failed"
        << "";
    QTest::newRow("failed: silent server") << QStringList{"--delay", "60000"} << right << true << "failed"
                                           << "";
}

void tst_LoginCommand::signIn() {
    QFETCH(QStringList, switches);
    QFETCH(QString, password);
    QFETCH(bool, persist);
    QFETCH(QString, outcome);
    QFETCH(QString, token);

    SampleServiceProcess service;
    QString base;
    // The service object stays unstarted in this case; the address is one where nothing listens.
    if (switches == QStringList{"closed"}) {
        base = closedBaseUrl();
    } else {
        QVERIFY(startService(service, switches));
        base = service.baseUrl();
    }
    CommandHarness harness(base);
    if (switches.contains("--delay"))
        harness.expectSilence();
    harness.store()->setItem("user", kOldUser);
    harness.store()->setItem("password", kOldPassword);
    auto* constants = harness.container.get<ISpecificConstants>("specificConstants");

    signInAndSettle(harness, password, persist);
    // A failed check inside the helper does not stop this function, so it has to leave on its own.
    if (QTest::currentTestFailed())
        return;

    PravikModel* model = harness.model();
    const bool accepted = outcome == "accepted";
    if (accepted) {
        QVERIFY(model->user());
        QVERIFY2(QRegularExpression(token).match(model->authorizationToken()).hasMatch(),
                 qPrintable(model->authorizationToken()));
        // Being accepted moves the questions service to the address for signed-in users and adds
        // the token to its headers. Both must change together, since the members' path answers
        // only with a token.
        QCOMPARE(harness.questionsService()->url(), constants->QUESTIONS_ALUMNS_SERVICE_URL());
        QCOMPARE(
            harness.questionsService()->headers(),
            (HttpHeaderMap{{"Accept", "application/json"}, {"Authorization", model->authorizationToken()}}));
        QCOMPARE(harness.shell.alerts, Shell::Alerts());
        QCOMPARE(harness.shell.navigations, Shell::Navigations{Constants::NAVIGATION_CONFIG_VIEW});
    } else {
        QVERIFY(!model->user());
        // Tests for null, not just empty: an attempt that did not succeed must leave the token
        // unset.
        QVERIFY(model->authorizationToken().isNull());
        QCOMPARE(harness.questionsService()->url(), constants->QUESTIONS_SERVICE_URL());
        QCOMPARE(harness.questionsService()->headers(), kGuestHeaders);
        // A refusal shows the login message, while a failure to get an answer shows the generic
        // alert, represented by a default-constructed Alert.
        const Shell::Alert expected = outcome == "refused" ? loginFailure() : Shell::Alert{};
        QCOMPARE(harness.shell.alerts, Shell::Alerts{expected});
        QCOMPARE(harness.shell.navigations, Shell::Navigations());
    }
    // Only the questions service changes its address; the login service keeps its own whatever the
    // outcome.
    QCOMPARE(harness.loginService()->url(), constants->LOGIN_SERVICE_URL());

    // Remembered only when accepted with persist; forgotten when accepted without it or when the
    // service could not be reached; a refusal leaves what was there.
    std::optional<QByteArray> user = kOldUser;
    // An optional without a value means that the store has no such entry, which is not the same as
    // an entry holding empty bytes.
    std::optional<QByteArray> storedPassword = kOldPassword;
    // The failed outcome clears the store whatever persist says. With persist set, an accepted
    // sign-in replaces earlier.student by test.student; a refused one reaches neither branch and
    // keeps earlier.student.
    if ((accepted && !persist) || outcome == "failed") {
        user.reset();
        storedPassword.reset();
    } else if (accepted) {
        user = kUser.toUtf8();
        storedPassword = password.toUtf8();
    }
    QCOMPARE(harness.store()->item("user"), user);
    QCOMPARE(harness.store()->item("password"), storedPassword);
}

void tst_LoginCommand::guestAndSignedIn_data() {
    QTest::addColumn<QStringList>("steps"); // "in": an accepted sign-in, "out": a sign-out
    QTest::addColumn<bool>("signedIn");

    QTest::newRow("at start") << QStringList() << false;
    QTest::newRow("signed in") << QStringList{"in"} << true;
    QTest::newRow("signed out") << QStringList{"in", "out"} << false;
    QTest::newRow("signed in again") << QStringList{"in", "out", "in"} << true;
    // A second sign-in without a sign-out between must replace the first token in the model and in
    // the headers.
    QTest::newRow("signed in twice") << QStringList{"in", "in"} << true;
}

void tst_LoginCommand::guestAndSignedIn() {
    QFETCH(QStringList, steps);
    QFETCH(bool, signedIn);

    SampleServiceProcess service;
    QVERIFY(startService(service, {}));
    CommandHarness harness(service.baseUrl());
    PravikModel* model = harness.model();
    // Sign-out clears the selection inside this configuration, so one has to exist before the
    // steps run.
    model->setPravikConfig(std::make_shared<PravikConfig>());
    auto subject = std::make_shared<Subject>();
    model->setSubjects(std::make_shared<SubjectList>(QList<SubjectPtr>{subject}));

    QStringList tokens;
    for (const QString& step : steps) {
        // Selects the subject anew before each step, so that every sign-out has a selection to
        // clear.
        model->pravikConfig()->setSelectedSubjects(QList<SubjectPtr>{subject});
        if (step == "in") {
            signInAndSettle(harness, kPassword, true);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(model->user());
            tokens << model->authorizationToken();
        } else {
            harness.send(LogoutMessage());
            // Checked without waiting: a sign-out sends the user to the login view and drops the
            // selection before send returns.
            QCOMPARE(harness.shell.navigations.items.last(), Constants::NAVIGATION_LOGIN_VIEW);
            QVERIFY(!model->pravikConfig()->selectedSubjects());
        }
    }

    if (signedIn) {
        QVERIFY(model->user());
        QCOMPARE(model->authorizationToken(), tokens.last());
        // A set drops duplicates, so the sizes match only if no token was issued twice. Were the
        // tokens equal, a stale one could pass for the newest.
        QCOMPARE(tokens.size(), QSet<QString>(tokens.cbegin(), tokens.cend()).size());
        QCOMPARE(harness.questionsService()->url(), service.membersUrl());
        QCOMPARE(harness.questionsService()->headers(),
                 (HttpHeaderMap{{"Accept", "application/json"}, {"Authorization", tokens.last()}}));
    } else {
        QVERIFY(!model->user());
        QVERIFY(model->authorizationToken().isEmpty());
        QCOMPARE(harness.questionsService()->url(), service.guestUrl());
        QCOMPARE(harness.questionsService()->headers(), kGuestHeaders);
    }
    // Sign-out keeps the stored credentials and the subject list.
    if (!steps.isEmpty())
        QCOMPARE(harness.store()->item("user"), std::optional<QByteArray>(kUser.toUtf8()));
    // Has to come before the load below, which puts a newly fetched list into the model.
    QCOMPARE(model->subjects()->items(), QList<SubjectPtr>{subject});
    QCOMPARE(harness.shell.alerts, Shell::Alerts());

    // The service takes the question path and headers of this state: the members' path answers
    // only with the newest token.
    harness.send(LoadSubjectsMessage());
    // A stale token or the wrong path would bring an alert here instead of the announcement.
    QTRY_COMPARE(harness.shell.subjectsLoaded, 1);
    QCOMPARE(harness.shell.alerts, Shell::Alerts());
}

void tst_LoginCommand::newestSignInWins() {
    // The first sign-in would be accepted, but its answer is held back until the second one has
    // been refused. Only the second may decide.
    TestServer server;
    QVERIFY(server.isListening());
    server.answer = [](const QHttpServerRequest& request) {
        // Decides by the password in the body, not by order of arrival, so the held first request
        // would still be accepted when it is released.
        if (QJsonDocument::fromJson(request.body()).object().value("Password") == kPassword)
            return jsonAnswer(R"({"resultado":"late"})");
        return jsonAnswer(R"({"error":"refused"})", {{"Www-Authenticate", "Basic realm=\"campus\""}},
                          QHttpServerResponse::StatusCode::Unauthorized);
    };
    // exchange returns true on the first call and false from then on, so only the first request is
    // held.
    server.hold = [first = true](const QHttpServerRequest&) mutable { return std::exchange(first, false); };
    CommandHarness harness(server.baseUrl());

    harness.send(LoginMessage(kUser, kPassword, true));
    // Makes sure the first sign-in is the one being held before the second goes out.
    QTRY_COMPARE(server.heldCount(), 1);
    harness.send(LoginMessage(kUser, QStringLiteral("wrong"), true));
    QTRY_VERIFY_WITH_TIMEOUT(!harness.model()->loading(), 10000);
    QCOMPARE(harness.shell.alerts, Shell::Alerts{loginFailure()});

    // The acceptance now arrives after the refusal. If it still counted, the model would hold
    // "Basic late" and the shell would move on to the configuration view.
    QVERIFY(server.releaseHeld());
    QCOMPARE(server.requests.size(), 2);
    QVERIFY(!harness.model()->user());
    QVERIFY(harness.model()->authorizationToken().isNull());
    QVERIFY(!harness.model()->loading());
    QCOMPARE(harness.shell.alerts, Shell::Alerts{loginFailure()});
    QCOMPARE(harness.shell.navigations, Shell::Navigations());
    // Both attempts asked to be remembered, yet nothing is stored: the first was superseded and
    // the second refused.
    QCOMPARE(harness.store()->item("user"), std::nullopt);
}

void tst_LoginCommand::tokenFromAnswer_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("token"); // empty: refused

    QTest::newRow("text") << QByteArray(R"({"resultado":"a1+b/2=="})") << 200 << "Basic a1+b/2==";
    // Zero is a valid token, so the check must go by type and not by whether the value is nonzero.
    QTest::newRow("zero") << QByteArray(R"({"resultado":0})") << 200 << "Basic 0";
    // Too large for 32 bits, and it must be written with all 14 digits, not shortened to an
    // exponent.
    QTest::newRow("large whole number")
        << QByteArray(R"({"resultado":12345678901234})") << 200 << "Basic 12345678901234";
    // 1.5e20 exceeds the range of a 64-bit integer (about 9.2e18), so conversion through one would
    // overflow. The token is 15 followed by 19 zeros.
    QTest::newRow("whole number written with an exponent")
        << QByteArray(R"({"resultado":1.5e20})") << 200 << "Basic 150000000000000000000";
    QTest::newRow("null is no token") << QByteArray(R"({"resultado":null})") << 200 << "";
    QTest::newRow("empty text is no token") << QByteArray(R"({"resultado":""})") << 200 << "";
    QTest::newRow("a token with an error status is no acceptance")
        << QByteArray(R"({"resultado":"a1"})") << 500 << "";
    // 299 and 300 mark the upper edge of acceptance: the same body signs in with the first and is
    // refused with the second.
    QTest::newRow("a token with status 299 is accepted")
        << QByteArray(R"({"resultado":"a1"})") << 299 << "Basic a1";
    QTest::newRow("a token with status 300 is no acceptance")
        << QByteArray(R"({"resultado":"a1"})") << 300 << "";
    QTest::newRow("an object is no token") << QByteArray(R"({"resultado":{"token":"x"}})") << 200 << "";
}

void tst_LoginCommand::tokenFromAnswer() {
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, token);

    TestServer server;
    QVERIFY(server.isListening());
    server.answer = [answer, status](const QHttpServerRequest&) {
        return jsonAnswer(answer, {}, QHttpServerResponse::StatusCode(status));
    };
    CommandHarness harness(server.baseUrl());

    // Sent as typed: an empty name is an empty text, and the password keeps its blanks and quotes.
    harness.send(LoginMessage(QString(""), kPassword, false));
    QTRY_VERIFY_WITH_TIMEOUT(!harness.model()->loading(), 10000);

    QCOMPARE(server.requests.size(), 1);
    const TestServer::Seen& seen = server.requests.first();
    QCOMPARE(seen.method, QHttpServerRequest::Method::Post);
    QCOMPARE(seen.path, QString("/campus/Account"));
    QCOMPARE(seen.contentType, QByteArray("application/json"));
    // A sign-in request goes out without an Authorization header.
    QVERIFY(!seen.hasAuthorization);
    // Compares parsed objects, so key order and spacing do not matter, but an extra or missing key
    // does.
    QCOMPARE(QJsonDocument::fromJson(seen.body).object(),
             (QJsonObject{{"UserName", ""}, {"Password", kPassword}}));

    QCOMPARE(harness.model()->authorizationToken(), token.isEmpty() ? QString() : token);
    // User and token go together: the model has a user exactly when it has a token.
    QCOMPARE(bool(harness.model()->user()), !token.isEmpty());
    QCOMPARE(harness.shell.alerts, token.isEmpty() ? Shell::Alerts{loginFailure()} : Shell::Alerts());
}

// Supplies main with a QCoreApplication. The moc file is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_LoginCommand)
#include "tst_LoginCommand.moc"
