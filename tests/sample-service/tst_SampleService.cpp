/*
 * Tests a sample question service from outside, over HTTP, against a running process. initTestCase
 * writes an accounts file and starts one shared service, which most tests then query through the
 * blocking helper fetch. The helpers query and signInBody build what is sent, ids reads a list
 * back, and token signs in for a fresh token. The tests for seeded lists and for deliberate
 * misbehaviour start processes of their own with the same accounts file, because their switches
 * are given at start. Table-driven tests keep their inputs and expected statuses in the matching
 * _data method.
 */
#include "SampleServiceProcess.h"

#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

using lumeth::testing::SampleServiceProcess;

namespace {

const QString kUser = QStringLiteral("test.student");
// The blanks and the & make the password a useful probe of how the sign-in body is carried.
const QString kPassword = QStringLiteral("correct horse & battery");

// A plain copy of all that the tests need from an answer, so it outlives the network objects that
// fetch creates and destroys.
struct Reply {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Stays 0 when no HTTP status arrived, as after a timeout on a silent service.
    int status = 0;
    // Names in the letter case Qt reports them in, for the tests that care about the case.
    QList<QByteArray> headerNames;
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;

    // Gives a null document when the body does not parse. Reading an object or array from that
    // yields an empty one, so callers can chain without checks.
    [[nodiscard]] QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

// Sends one request and blocks until it has finished. A null postBody means GET; any other, even
// an empty one, means a POST marked as JSON. An empty authorization sends no such header, and a
// given one goes out exactly as it stands, "Basic " prefix included.
Reply fetch(const QString& url, const QByteArray& postBody = {}, const QByteArray& authorization = {},
            int timeoutMs = 10000) {
    QNetworkAccessManager manager;
    // Strict parsing makes a badly encoded address invalid instead of quietly repairing it, so
    // tests send the query they wrote.
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    // Ends a request on which no data moves for this long. Qt then reports OperationCanceledError,
    // which the "silent" row relies on.
    request.setTransferTimeout(timeoutMs);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    QNetworkReply* reply = nullptr;
    if (postBody.isNull()) {
        reply = manager.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        reply = manager.post(request, postBody);
    }
    QEventLoop loop;
    // Connecting after the request was made is early enough, because finished is delivered by an
    // event loop and none runs before exec.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply result;
    result.error = reply->error();
    // Without a status the attribute is an invalid QVariant, which converts to 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.headerNames = reply->rawHeaderList();
    // Lower-case keys let tests look a header up whatever case the service wrote it in.
    for (const QByteArray& name : result.headerNames)
        result.headers.insert(name.toLower(), reply->rawHeader(name));
    // An aborted reply is already closed and cannot be read, so body stays empty for a timeout.
    if (reply->isOpen())
        result.body = reply->readAll();
    // Deleting directly is possible because the loop has returned and no slot of the reply is
    // still running. It also happens before the local manager goes.
    delete reply;
    return result;
}

// Building the body through QJsonObject escapes quotes and the like, so a password can hold any
// text.
QByteArray signInBody(const QString& user, const QString& password) {
    return QJsonDocument(QJsonObject{{"UserName", user}, {"Password", password}})
        .toJson(QJsonDocument::Compact);
}

// Joins the items to a query with its leading "?", or gives an empty string for no items. Only
// values are encoded: asignatura with HIST&GEO becomes "?asignatura=HIST%26GEO". A list of pairs
// rather than a map keeps the order and allows the same name twice, which a list for several
// subjects needs.
QString query(const QList<std::pair<QString, QString>>& items) {
    QStringList parts;
    for (const auto& [name, value] : items)
        parts << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.isEmpty() ? QString() : u'?' + parts.join(u'&');
}

// Reads a JSON array of numbers. An answer that is no array gives an empty list, and an element
// that is no integer gives 0, so callers check the status or the size where that matters.
QList<int> ids(const Reply& reply) {
    QList<int> result;
    for (const QJsonValue& value : reply.json().array())
        result << value.toInt();
    return result;
}

} // namespace

class tst_SampleService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void signIn_data();
    void signIn();
    void tokensAreFreshPerSignIn();
    void membersPath_data();
    void membersPath();
    void idList_data();
    void idList();
    void idListOrderIsRandom();
    void seededRunsServeTheSameLists();
    void subjectList();
    void bank();
    void picture_data();
    void picture();
    void badInput_data();
    void badInput();
    void misbehaviour_data();
    void misbehaviour();

private:
    QString token();

    // Declared before m_service, so it is destroyed after it: the directory with the accounts file
    // stays in place until the service object is gone.
    QTemporaryDir m_dir;
    QString m_accounts;
    // One process serves many tests, so a test must not count on being the first to query it.
    SampleServiceProcess m_service;
};

// Qt Test runs this before the other tests and skips them if it fails. The accounts must be
// written first, since their path is handed to the service at its start.
void tst_SampleService::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_accounts = m_dir.filePath("accounts.json");
    QVERIFY(SampleServiceProcess::writeAccounts(m_accounts, kUser, kPassword));
    QVERIFY(m_service.start({"--accounts", m_accounts}));
}

// Signs in anew on each call, giving a different token each time. The result is empty if the
// answer holds no text under "resultado".
QString tst_SampleService::token() {
    const Reply reply = fetch(m_service.signInUrl(), signInBody(kUser, kPassword));
    return reply.json().object().value("resultado").toString();
}

// The statuses draw a line between two kinds of failure: a readable body with wrong credentials
// gives 401, while one that is not JSON or lacks a textual password gives 400. Empty texts still
// count as readable, hence 401.
void tst_SampleService::signIn_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("right password") << signInBody(kUser, kPassword) << 200 << true;
    QTest::newRow("wrong password") << signInBody(kUser, "correct horse") << 401 << false;
    QTest::newRow("password in other case") << signInBody(kUser, kPassword.toUpper()) << 401 << false;
    QTest::newRow("unknown user") << signInBody("nobody", kPassword) << 401 << false;
    QTest::newRow("empty fields") << signInBody("", "") << 401 << false;
    QTest::newRow("not JSON") << QByteArray("UserName=test.student") << 400 << false;
    QTest::newRow("password missing") << QByteArray(R"({"UserName":"test.student"})") << 400 << false;
    QTest::newRow("password a number")
        << QByteArray(R"({"UserName":"test.student","Password":1})") << 400 << false;
}

void tst_SampleService::signIn() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, accepted);

    const Reply reply = fetch(m_service.signInUrl(), body);
    QCOMPARE(reply.status, status);
    const QJsonValue token = reply.json().object().value("resultado");
    // One comparison covers both directions: an accepted sign-in must carry a non-empty text
    // token, and a refused one must not.
    QCOMPARE(token.isString() && !token.toString().isEmpty(), accepted);
    // Looks in headerNames, not in the lower-case map, so the exact spelling counts. The header
    // must also be absent from 200 and 400 answers.
    QCOMPARE(reply.headerNames.contains("Www-Authenticate"), status == 401);
}

void tst_SampleService::tokensAreFreshPerSignIn() {
    const QString first = token();
    const QString second = token();
    // Rules out two failed sign-ins, which would both give empty texts.
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    // Both sign-ins stay live.
    QCOMPARE(fetch(m_service.membersUrl(), {}, "Basic " + first.toLatin1()).status, 200);
    QCOMPARE(fetch(m_service.membersUrl(), {}, "Basic " + second.toLatin1()).status, 200);
}

void tst_SampleService::membersPath_data() {
    QTest::addColumn<QString>("path");
    // "live-bare" stands for the same kind of token without the "Basic " prefix, and other texts
    // are sent unchanged.
    QTest::addColumn<QString>("authorization"); // "live" for the token of a sign-in
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");

    const QString list = query({{"nPreguntas", "5"}, {"dificultad", "1"}});
    const QString picture = query({{"imagen", "cell.png"}});
    QTest::newRow("guest list, no token") << "/kovda/DruvelDemo"
                                          << "" << list << 200;
    QTest::newRow("members list, no token") << "/kovda/DruvelAlumnos"
                                            << "" << list << 401;
    QTest::newRow("members list, unknown token") << "/kovda/DruvelAlumnos"
                                                 << "Basic abc" << list << 401;
    QTest::newRow("members list, token without Basic") << "/kovda/DruvelAlumnos"
                                                       << "live-bare" << list << 401;
    QTest::newRow("members list, live token") << "/kovda/DruvelAlumnos"
                                              << "live" << list << 200;
    QTest::newRow("members content, no token") << "/kovda/DruvelAlumnos"
                                               << "" << query({{"id", "101"}}) << 401;
    QTest::newRow("members content, live token") << "/kovda/DruvelAlumnos"
                                                 << "live" << query({{"id", "101"}}) << 200;
    QTest::newRow("members subjects, no token") << "/kovda/DruvelAlumnos"
                                                << ""
                                                << "" << 401;
    QTest::newRow("members subjects, live token") << "/kovda/DruvelAlumnos"
                                                  << "live"
                                                  << "" << 200;
    // Pictures are the exception on the members path: they are served without a token. The guest
    // path refuses the same parameter with 400.
    QTest::newRow("members picture, no token") << "/kovda/DruvelAlumnos"
                                               << "" << picture << 200;
    QTest::newRow("guest picture") << "/kovda/DruvelDemo"
                                   << "" << picture << 400;
    // fetch sends a GET when it has no body, and that is answered with 404 here, like an unknown
    // path.
    QTest::newRow("sign-in path with GET") << "/campus/Account"
                                           << ""
                                           << "" << 404;
    QTest::newRow("unknown path") << "/kovda/Other"
                                  << ""
                                  << "" << 404;
}

void tst_SampleService::membersPath() {
    QFETCH(QString, path);
    QFETCH(QString, authorization);
    // The fetched text hides the helper function of the same name for the rest of this method.
    QFETCH(QString, query);
    QFETCH(int, status);

    // The row can only name the kind of token, so the real one is obtained here, by a new sign-in
    // for each row that needs it.
    if (authorization == "live")
        authorization = "Basic " + token();
    else if (authorization == "live-bare")
        authorization = token();
    const Reply reply = fetch(m_service.baseUrl() + path + query, {}, authorization.toLatin1());
    QCOMPARE(reply.status, status);
    if (status == 401)
        QVERIFY(reply.headers.contains("www-authenticate"));
}

// count is what the service must deliver: the number asked for, or the number of matching
// questions if that is smaller. Asking for 50 hard ones gives 37.
void tst_SampleService::idList_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("subjectNames"); // of every question in the list; empty: any

    QTest::newRow("five easy") << 5 << 1 << QStringList() << 5 << QStringList();
    QTest::newRow("exactly all medium") << 50 << 2 << QStringList() << 50 << QStringList();
    QTest::newRow("fifty hard, fewer match") << 50 << 3 << QStringList() << 37 << QStringList();
    QTest::newRow("one subject") << 3 << 2 << QStringList{"PHY"} << 3 << QStringList{"Physics"};
    // Several subjects add up: 100 are asked for and the 17 of both together come back. The &
    // inside a code arrives whole only because query encodes it.
    QTest::newRow("two subjects, one with &") << 100 << 2 << QStringList{"HIST&GEO", "MAT"} << 17
                                              << QStringList{"History & Geography", "Mathematics"};
    // Naming a subject twice must not list its questions twice: 7 ids are expected, not 14.
    QTest::newRow("repeated subject")
        << 100 << 3 << QStringList{"ENG", "ENG"} << 7 << QStringList{"English Language"};
}

void tst_SampleService::idList() {
    QFETCH(int, asked);
    QFETCH(int, difficulty);
    QFETCH(QStringList, subjects);
    QFETCH(int, count);
    QFETCH(QStringList, subjectNames);

    QList<std::pair<QString, QString>> items{{"nPreguntas", QString::number(asked)},
                                             {"dificultad", QString::number(difficulty)}};
    // Each subject becomes a parameter of its own with the same name, not one joined value.
    for (const QString& code : subjects)
        items.append({"asignatura", code});
    const Reply reply = fetch(m_service.guestUrl() + query(items));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.json().isArray());
    const QList<int> list = ids(reply);
    QCOMPARE(list.size(), count);
    // A set drops duplicates, so an equal size proves that no id appears twice.
    QCOMPARE(QSet<int>(list.cbegin(), list.cend()).size(), count);
    // The header must be there exactly when the list is short. For 37 out of 50 it must also
    // contain "37"; for 50 out of 50 it must be missing.
    QCOMPARE(reply.headers.contains("mensaje"), count < asked);
    if (count < asked)
        QVERIFY(reply.headers.value("mensaje").contains(QByteArray::number(count)));
    if (!subjectNames.isEmpty()) {
        for (int id : list) {
            // The list holds ids alone, so the subject of each question has to be fetched with its
            // content.
            const QString subject = fetch(m_service.guestUrl() + query({{"id", QString::number(id)}}))
                                        .json()
                                        .object()
                                        .value("asignatura")
                                        .toString();
            QVERIFY2(subjectNames.contains(subject), qPrintable(subject));
        }
    }
}

void tst_SampleService::idListOrderIsRandom() {
    // The same 50 as in the "exactly all medium" row. Asking for that whole set means two lists
    // have the same members and can differ only in order.
    const QString url = m_service.guestUrl() + query({{"nPreguntas", "50"}, {"dificultad", "2"}});
    QList<int> first = ids(fetch(url));
    QList<int> second = ids(fetch(url));
    // Two random orders of 50 ids practically never coincide, so an equal pair means the list is
    // not shuffled.
    QVERIFY(first != second);
    // Sorting removes the order, and what is left must be the same set of ids.
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    QCOMPARE(first, second);
}

// Compares two processes started with one seed, list by list. The nth list of one must equal the
// nth of the other, so both must have been asked equally often before each comparison.
void tst_SampleService::seededRunsServeTheSameLists() {
    SampleServiceProcess one;
    SampleServiceProcess other;
    QVERIFY(one.start({"--accounts", m_accounts, "--seed", "7"}));
    QVERIFY(other.start({"--accounts", m_accounts, "--seed", "7"}));
    const auto list = [](const SampleServiceProcess& service) {
        return ids(fetch(service.guestUrl() + query({{"nPreguntas", "50"}, {"dificultad", "2"}})));
    };
    const QList<int> first = list(one);
    // Without this, two empty lists from failed requests would pass as equal.
    QCOMPARE(first.size(), 50);
    QCOMPARE(list(other), first);
    // The next list goes on drawing: the same in both, and not the first again.
    const QList<int> second = list(one);
    QCOMPARE(list(other), second);
    QVERIFY(second != first);
}

void tst_SampleService::subjectList() {
    // The guest path without parameters answers with the subjects.
    const Reply reply = fetch(m_service.guestUrl());
    QCOMPARE(reply.status, 200);
    const QJsonArray subjects = reply.json().array();
    QCOMPARE(subjects.size(), 6);
    int total = 0;
    for (const QJsonValue& value : subjects) {
        const QJsonObject subject = value.toObject();
        QVERIFY(!subject.value("Asignatura").toString().isEmpty());
        QVERIFY(!subject.value("Abreviatura").toString().isEmpty());
        // toInt would turn a missing or textual count into 0, so the type is checked before it is
        // added.
        QVERIFY(subject.value("Preguntas").isDouble());
        total += subject.value("Preguntas").toInt();
    }
    // Pins the place in the list as well as the code, and shows that the & reaches the client
    // unescaped in JSON.
    QCOMPARE(subjects.at(4).toObject().value("Abreviatura").toString(), QString("HIST&GEO"));
    // The sum over the six subjects is tied to the sample bank, so adding or removing a question
    // there changes this number.
    QCOMPARE(total, 135);
}

// Every question of the bank, reached the way the app reaches them: lists, then contents, then pictures.
void tst_SampleService::bank() {
    QList<int> all;
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        all += ids(fetch(m_service.guestUrl() +
                         query({{"nPreguntas", "1000"}, {"dificultad", QString::number(difficulty)}})));
    QVERIFY(all.size() >= 120);

    QSet<QString> subjects, pictures;
    // Count the questions with unusual shapes. The minimums checked after the loop keep the bank
    // from losing the cases a client has to cope with.
    int withoutThird = 0, withoutNumber = 0, withoutSession = 0, withMarkup = 0;
    const QStringList keys{"opcion1", "opcion2", "opcion3", "opcion4", "opcion5"};
    for (int id : all) {
        const QJsonObject question =
            fetch(m_service.guestUrl() + query({{"id", QString::number(id)}})).json().object();
        QCOMPARE(question.value("id").toInt(), id);
        QVERIFY(!question.value("enunciado").toString().isEmpty());
        QVERIFY(!question.value("comentario").toString().isEmpty());
        // The difficulty serves to select questions and must not be sent with their content.
        QVERIFY(!question.contains("dificultad"));
        // Counts the option keys that exist, which need not be consecutive: a question without
        // opcion3 but with the other four has 4 options and passes.
        int options = 0;
        for (const QString& key : keys)
            options += question.contains(key) ? 1 : 0;
        QVERIFY2(options == 4 || options == 5, qPrintable(QString::number(id)));
        QVERIFY(question.contains("opcion1"));
        const int correct = question.value("correcta").toInt();
        QVERIFY(correct >= 1 && correct <= 5);
        // correcta is the number in the key's name, not a position among the options present. With
        // correcta 4 and no opcion3, the key checked is keys.at(3), "opcion4".
        QVERIFY(question.contains(keys.at(correct - 1)));
        subjects.insert(question.value("asignatura").toString());
        withoutThird += question.contains("opcion3") ? 0 : 1;
        withoutNumber += question.contains("numero") ? 0 : 1;
        withoutSession += question.contains("convocatoria") ? 0 : 1;
        // Looks for the tag in its escaped form, as literal characters in the decoded text.
        withMarkup += question.value("comentario").toString().contains("&lt;b&gt;") ? 1 : 0;
        // The set keeps each picture once, so one shared by several questions is fetched and
        // counted once.
        if (question.contains("imagen"))
            pictures.insert(question.value("imagen").toString());
    }
    QVERIFY(subjects.size() >= 6);
    QVERIFY(withoutThird >= 3);
    QVERIFY(withoutNumber >= 3);
    QVERIFY(withoutSession >= 3);
    QVERIFY(withMarkup >= 2);
    QVERIFY(pictures.size() >= 5);
    for (const QString& name : pictures) {
        // Pictures come from the members address, and no token is sent.
        const Reply reply = fetch(m_service.membersUrl() + query({{"imagen", name}}));
        QCOMPARE(reply.status, 200);
        const QImage image = QImage::fromData(reply.body, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(name));
        // As large as a real bank's pictures, so that the viewer shrinks them to fit on every phone.
        QCOMPARE(std::max(image.width(), image.height()), 1200);
        // And light to send.
        QVERIFY2(reply.body.size() < 200 * 1024, qPrintable(name));
    }
}

void tst_SampleService::picture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");

    QTest::newRow("plain name") << "parabola.png" << 200;
    // Goes out as "forces%20%26%20levers.png", so this row fails if either side mishandles the
    // encoding.
    QTest::newRow("name with blank and &") << "forces & levers.png" << 200;
    QTest::newRow("unknown name") << "nothing.png" << 404;
    QTest::newRow("master file name") << "lever.svg" << 404;
    // Names that look like a path or a resource must get the same 404 as an unknown picture.
    QTest::newRow("path outside the bank") << "../../accounts.json" << 404;
    QTest::newRow("resource path") << ":/sample-service/bank.json" << 404;
    // The query is then "?imagen=", a parameter that is present but empty. It counts as a picture
    // not found, not as bad input.
    QTest::newRow("empty name") << "" << 404;
}

void tst_SampleService::picture() {
    QFETCH(QString, name);
    QFETCH(int, status);

    const Reply reply = fetch(m_service.membersUrl() + query({{"imagen", name}}));
    QCOMPARE(reply.status, status);
    if (status == 200) {
        // Compares the whole value, so a charset or other addition would fail too.
        QCOMPARE(reply.headers.value("content-type"), QByteArray("image/png"));
        QVERIFY(!QImage::fromData(reply.body, "PNG").isNull());
    }
}

// Queries are written out raw, because the helper query would encode away some of the very
// mistakes to be sent. Malformed or contradictory input gives 400; a well-formed id that does not
// exist gives 404.
void tst_SampleService::badInput_data() {
    QTest::addColumn<QString>("rawQuery");
    QTest::addColumn<int>("status");

    QTest::newRow("count not a number") << "nPreguntas=ten&dificultad=1" << 400;
    QTest::newRow("count negative") << "nPreguntas=-5&dificultad=1" << 400;
    QTest::newRow("count zero") << "nPreguntas=0&dificultad=1" << 400;
    QTest::newRow("count fraction") << "nPreguntas=5.5&dificultad=1" << 400;
    // Decodes to " 5", which a lenient number parser would accept.
    QTest::newRow("count with blank") << "nPreguntas=%205&dificultad=1" << 400;
    // Has only digits but does not fit into 32 bits, so it tests the range and not the form.
    QTest::newRow("count huge") << "nPreguntas=99999999999&dificultad=1" << 400;
    QTest::newRow("count repeated") << "nPreguntas=5&nPreguntas=6&dificultad=1" << 400;
    QTest::newRow("difficulty unknown") << "nPreguntas=5&dificultad=4" << 400;
    QTest::newRow("difficulty a name") << "nPreguntas=5&dificultad=difficultyHigh" << 400;
    QTest::newRow("difficulty missing") << "nPreguntas=5" << 400;
    QTest::newRow("subject unknown") << "nPreguntas=5&dificultad=1&asignatura=XYZ" << 400;
    // The bare & splits the value: the service sees asignatura=HIST and a separate parameter GEO.
    QTest::newRow("subject & unencoded") << "nPreguntas=5&dificultad=1&asignatura=HIST&GEO" << 400;
    QTest::newRow("id not a number") << "id=abc" << 400;
    // Zero is refused as input, unlike 99999 in the next row, which is a possible id with no
    // question behind it.
    QTest::newRow("id zero") << "id=0" << 400;
    QTest::newRow("id unknown") << "id=99999" << 404;
    QTest::newRow("id repeated") << "id=101&id=102" << 400;
    QTest::newRow("unknown parameter") << "foo=1" << 400;
    QTest::newRow("id and list together") << "id=101&nPreguntas=5&dificultad=1" << 400;
}

void tst_SampleService::badInput() {
    QFETCH(QString, rawQuery);
    QFETCH(int, status);

    QCOMPARE(fetch(m_service.guestUrl() + u'?' + rawQuery).status, status);
}

void tst_SampleService::misbehaviour_data() {
    QTest::addColumn<QStringList>("switches");
    // "refused sign-in" is a further value, for a sign-in with a wrong password.
    QTest::addColumn<QString>("request"); // "sign-in", "list", "subjects" or "picture"
    QTest::addColumn<int>("status");
    // Names the check to run in misbehaviour; "header " is followed by the exact spelling the
    // header must have.
    QTest::addColumn<QString>("expect");

    QTest::newRow("forced 500") << QStringList{"--force-status", "500"} << "subjects" << 500 << "json object";
    QTest::newRow("malformed JSON") << QStringList{"--json", "malformed"} << "subjects" << 200 << "not json";
    QTest::newRow("truncated JSON") << QStringList{"--json", "truncated"} << "list" << 200 << "not json";
    QTest::newRow("list not an array") << QStringList{"--list-not-array"} << "list" << 200 << "json object";
    QTest::newRow("numeric resultado")
        << QStringList{"--sign-in-answer", "number"} << "sign-in" << 200 << "numeric token";
    QTest::newRow("no resultado") << QStringList{"--sign-in-answer", "no-resultado"} << "sign-in" << 200
                                  << "no resultado";
    QTest::newRow("sign-in array") << QStringList{"--sign-in-answer", "array"} << "sign-in" << 200
                                   << "json array";
    QTest::newRow("sign-in text") << QStringList{"--sign-in-answer", "text"} << "sign-in" << 200
                                  << "not json";
    QTest::newRow("sign-in empty") << QStringList{"--sign-in-answer", "empty"} << "sign-in" << 200 << "empty";
    QTest::newRow("refusal header lower")
        << QStringList{"--refusal-header", "lower"} << "refused sign-in" << 401 << "header www-authenticate";
    QTest::newRow("refusal header upper")
        << QStringList{"--refusal-header", "upper"} << "refused sign-in" << 401 << "header WWW-AUTHENTICATE";
    // The status is 200 although the password is wrong: the refusal shows only in the header, next
    // to something that looks like a token.
    QTest::newRow("refusal beside a token")
        << QStringList{"--refusal-answer", "token"} << "refused sign-in" << 200 << "token beside the header";
    QTest::newRow("refusal beside a token, header upper")
        << QStringList{"--refusal-answer", "token", "--refusal-header", "upper"} << "refused sign-in" << 200
        << "header WWW-AUTHENTICATE";
    QTest::newRow("bad picture") << QStringList{"--bad-picture"} << "picture" << 200 << "not an image";
    // The status is still 200, since it arrives ahead of the body that is cut off.
    QTest::newRow("dropped mid-body") << QStringList{"--drop-mid-body"} << "subjects" << 200 << "closed";
    // The service waits 60000 ms but the test gives up after 500, so no status arrives and 0 is
    // expected.
    QTest::newRow("silent") << QStringList{"--delay", "60000"} << "subjects" << 0 << "timed out";
}

void tst_SampleService::misbehaviour() {
    QFETCH(QStringList, switches);
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QString, expect);

    // Each row gets a process of its own, so its switches cannot disturb the shared service or
    // another row.
    SampleServiceProcess service;
    QVERIFY(service.start(QStringList{"--accounts", m_accounts} + switches));
    Reply reply;
    if (request == "sign-in")
        reply = fetch(service.signInUrl(), signInBody(kUser, kPassword));
    else if (request == "refused sign-in")
        reply = fetch(service.signInUrl(), signInBody(kUser, "wrong"));
    else if (request == "list")
        reply = fetch(service.guestUrl() + query({{"nPreguntas", "10"}, {"dificultad", "2"}}));
    else if (request == "picture")
        reply = fetch(service.membersUrl() + query({{"imagen", "cell.png"}}));
    else
        reply = fetch(service.guestUrl(), {}, {}, expect == "timed out" ? 500 : 10000);
    QCOMPARE(reply.status, status);

    // Parsed for each row, even where the body is broken, as a failed parse just gives a null
    // document. A new value of expect needs its own branch below.
    const QJsonDocument document = reply.json();
    if (expect == "json object") {
        QVERIFY(document.isObject());
    } else if (expect == "json array") {
        QVERIFY(document.isArray());
    } else if (expect == "not json") {
        // An empty body would not parse either, so this keeps "not json" distinct from "empty".
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(document.isNull());
    } else if (expect == "numeric token") {
        const QJsonValue token = document.object().value("resultado");
        QVERIFY(token.isDouble());
        // toInteger reads 64 bits, so a token too large for an int is not turned into 0. Written
        // out in decimal, the number must then work as a token.
        const QByteArray authorization = "Basic " + QByteArray::number(token.toInteger());
        QCOMPARE(fetch(service.membersUrl(), {}, authorization).status, 200);
    } else if (expect == "no resultado") {
        QVERIFY(document.isObject());
        QVERIFY(!document.object().contains("resultado"));
    } else if (expect == "empty") {
        QVERIFY(reply.body.isEmpty());
    } else if (expect.startsWith("header ")) {
        // mid(7) skips "header ", so "header WWW-AUTHENTICATE" looks for "WWW-AUTHENTICATE" in
        // exactly that case.
        QVERIFY(reply.headerNames.contains(expect.mid(7).toLatin1()));
    } else if (expect == "token beside the header") {
        QVERIFY(reply.headerNames.contains("Www-Authenticate"));
        // Compares the whole object, so no other member may come with the token.
        QCOMPARE(document.object(), (QJsonObject{{"resultado", "t"}}));
    } else if (expect == "not an image") {
        QVERIFY(!reply.body.isEmpty());
        // No format is named here, so Qt tries the ones it knows and none may recognise the data.
        QVERIFY(QImage::fromData(reply.body).isNull());
    } else if (expect == "closed") {
        // The status cannot show a broken transfer, so the network error has to.
        QCOMPARE(reply.error, QNetworkReply::RemoteHostClosedError);
    } else if (expect == "timed out") {
        QCOMPARE(reply.error, QNetworkReply::OperationCanceledError);
    }
}

// A core application is enough here: the tests need an event loop for the network, and QImage
// decodes without a GUI.
QTEST_GUILESS_MAIN(tst_SampleService)
#include "tst_SampleService.moc"
