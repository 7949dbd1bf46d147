/*
 * Serves sign-in, question lists, single questions, subjects and pictures over local HTTP, and can
 * spoil its answers on purpose for client tests. A route handler builds a correct Answer from the
 * bank and the account book and labels it with a kind. respond() then decides by that kind and two
 * running counters whether to pass it through spoiled(), delay it or cut it off, and write() puts
 * it on the socket. Some settings, such as the form of the sign-in answer or a replaced comment,
 * act while the answer is built and so ignore the counters.
 */
#include "SampleService.h"

#include <algorithm>
#include <memory>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace lumeth::sample {

namespace {

constexpr int kMaxQuestionsAsked = 1000;

const QByteArray kJsonType = QByteArrayLiteral("application/json");

// Header names are compared without regard to case, as HTTP requires. The first match wins, and a
// missing header gives empty bytes, which the token check in questions() then turns down.
QByteArray headerValue(const QHttpServerRequest& request, QByteArrayView name) {
    for (const auto& [key, value] : request.headers()) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Whole decimal numbers only: no sign, blanks, fractions or exponents.
std::optional<int> parseCount(const QString& text, int minimum, int maximum) {
    // Nine digits make at most 999999999, below the int limit of 2147483647, so toInt cannot
    // overflow. Leading zeros pass: "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

// A seed other than 0 makes the shuffles repeat from run to run, provided the list requests come
// in the same order, since each shuffle moves the generator on. The fault counters start from the
// settings and are counted down in misbehavesFor().
SampleService::SampleService(SampleBank bank, AccountBook accounts, Misbehaviour misbehaviour,
                             QObject* parent)
    : QObject(parent)
    , m_bank(std::move(bank))
    , m_accounts(std::move(accounts))
    , m_misbehaviour(misbehaviour)
    , m_draw(misbehaviour.seed != 0 ? QRandomGenerator(misbehaviour.seed)
                                    : QRandomGenerator::securelySeeded())
    , m_goodLeft(misbehaviour.faultSkip)
    , m_faultsLeft(misbehaviour.faultTimes) {
    m_server.route("/campus/Account", QHttpServerRequest::Method::Post,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       Answer answer = signIn(request);
                       // Set here for every outcome, because error() leaves the kind at Any and a
                       // 400 would otherwise slip past faults limited to sign-ins.
                       answer.kind = Misbehaviour::Kind::SignIn;
                       respond(std::move(responder), std::move(answer));
                   });
    // Guests and members share one handler. The flag decides whether a live token is needed and
    // whether a query for a picture is served.
    m_server.route("/kovda/DruvelDemo", QHttpServerRequest::Method::Get,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       respond(std::move(responder), questions(request, false));
                   });
    m_server.route("/kovda/DruvelAlumnos", QHttpServerRequest::Method::Get,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       respond(std::move(responder), questions(request, true));
                   });
    m_server.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        // Where a redirect sends a client: never spoiled, so that no redirect leads to another.
        write(responder, error(404, QStringLiteral("no such resource")), false);
    });
}

quint16 SampleService::listen(quint16 port) {
    // A client that asks for a whole exam's questions at once opens that many connections; the
    // listening socket's default queue holds 50, and a connection dropped from a full queue is
    // tried again by its client only a second later. The HTTP server takes the socket over.
    auto* socket = new QTcpServer();
    // The backlog is handed to the system by listen(), so it has to be set before that call.
    socket->setListenBacklogSize(kListenBacklog);
    if (!socket->listen(QHostAddress::LocalHost, port)) {
        // Until bind() takes it over, the socket has no owner, so a failed listen has to delete it
        // here.
        delete socket;
        return 0;
    }
    m_server.bind(socket);
    // Asks the socket for the port instead of returning the argument, as port 0 lets the system
    // choose one.
    return socket->serverPort();
}

SampleService::Answer SampleService::signIn(const QHttpServerRequest& request) {
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.value(u"UserName").isString() ||
        !object.value(u"Password").isString())
        return error(400, QStringLiteral("expected {\"UserName\": text, \"Password\": text}"));

    if (!m_accounts.verify(object.value(u"UserName").toString(), object.value(u"Password").toString())) {
        return refusal();
    }

    using Kind = Misbehaviour::SignInAnswer;
    // The forms below apply to every accepted sign-in, whatever faultOn, faultSkip and faultTimes
    // say; those steer only respond().
    switch (m_misbehaviour.signIn) {
    case Kind::Token:
        return json(QJsonDocument(QJsonObject{{u"resultado"_qs, m_accounts.issueToken(false)}}));
    case Kind::NumericToken:
        // The client gets a JSON number and sends its digits back as the token, so the digits
        // issued must fit 64 bits and not begin with 0, or the two would differ.
        return json(QJsonDocument(QJsonObject{{u"resultado"_qs, m_accounts.issueToken(true).toLongLong()}}));
    case Kind::NoResultado:
        // The token is issued and live here too; only the member name differs from the one clients
        // look for.
        return json(QJsonDocument(QJsonObject{{u"token"_qs, m_accounts.issueToken(false)}}));
    case Kind::Array:
        return json(QJsonDocument(QJsonArray{m_accounts.issueToken(false)}));
    case Kind::Text:
        return Answer{Misbehaviour::Kind::SignIn,
                      200,
                      {},
                      QByteArrayLiteral("text/plain"),
                      m_accounts.issueToken(false).toLatin1()};
    case Kind::Empty:
        return Answer{Misbehaviour::Kind::SignIn, 200, {}, kJsonType, {}};
    }
    return error(500, QStringLiteral("unexpected sign-in answer"));
}

// The set of query keys picks the answer, so their order does not matter. A set also hides
// repeats: "id=1&id=2" gives just {id}, which is why the branches count the values again before
// using them.
SampleService::Answer SampleService::questions(const QHttpServerRequest& request, bool members) {
    const QUrlQuery query = request.query();
    QSet<QString> keys;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        keys.insert(key);

    // Pictures come from the members' path for guests too, who have no token to send.
    if (members && keys == QSet<QString>{u"imagen"_qs}) {
        const QStringList names = query.allQueryItemValues(u"imagen"_qs, QUrl::FullyDecoded);
        if (names.size() != 1)
            return error(400, QStringLiteral("one picture name expected"));
        Answer answer = picture(names.first());
        answer.kind = Misbehaviour::Kind::Picture;
        return answer;
    }

    using Kind = Misbehaviour::Kind;
    // Worked out before the token check, so that a 401 counts as an answer of the kind that was
    // asked for. List is wider here than in the dispatch below: nPreguntas alone is labelled List
    // but ends as a 400.
    const Kind kind = keys.isEmpty()                    ? Kind::Subjects
                      : keys == QSet<QString>{u"id"_qs} ? Kind::Content
                      : keys.contains(u"nPreguntas"_qs) ? Kind::List
                                                        : Kind::Any;

    if (members) {
        // What follows "Basic " is looked up as the token itself; it is not decoded as a base64
        // pair of user and password.
        static const QRegularExpression basic(QStringLiteral("^Basic (\\S+)$"));
        const QRegularExpressionMatch match =
            basic.match(QString::fromLatin1(headerValue(request, "Authorization")));
        if (!match.hasMatch() || !m_accounts.isLiveToken(match.captured(1))) {
            Answer refusal = error(401, QStringLiteral("sign in first"));
            refusal.headers.append(
                {QByteArrayLiteral("Www-Authenticate"), QByteArrayLiteral("Basic realm=\"kovda\"")});
            refusal.kind = kind;
            return refusal;
        }
    }

    // Stands unless one of the key sets below matches exactly, so an extra or misspelt key gets a
    // 400 instead of being ignored.
    Answer answer = error(400, QStringLiteral("unsupported query"));
    if (keys.isEmpty()) {
        answer = subjectList();
    } else if (kind == Kind::Content) {
        const QStringList ids = query.allQueryItemValues(u"id"_qs, QUrl::FullyDecoded);
        answer = ids.size() != 1 ? error(400, QStringLiteral("one id expected")) : content(ids.first());
    } else if (keys == QSet<QString>{u"nPreguntas"_qs, u"dificultad"_qs} ||
               keys == QSet<QString>{u"nPreguntas"_qs, u"dificultad"_qs, u"asignatura"_qs}) {
        answer = idList(request);
    }
    answer.kind = kind;
    return answer;
}

// Checks the count, the difficulty and the subjects before anything is drawn, so a rejected
// request leaves the generator untouched and a seeded run stays repeatable. asignatura may occur
// several times and then widens the choice; without it all subjects count.
SampleService::Answer SampleService::idList(const QHttpServerRequest& request) {
    const QUrlQuery query = request.query();
    const QStringList counts = query.allQueryItemValues(u"nPreguntas"_qs, QUrl::FullyDecoded);
    const QStringList difficulties = query.allQueryItemValues(u"dificultad"_qs, QUrl::FullyDecoded);
    const QStringList subjects = query.allQueryItemValues(u"asignatura"_qs, QUrl::FullyDecoded);
    if (counts.size() != 1 || difficulties.size() != 1)
        return error(400, QStringLiteral("one nPreguntas and one dificultad expected"));
    const std::optional<int> asked = parseCount(counts.first(), 1, kMaxQuestionsAsked);
    if (!asked)
        return error(
            400, QStringLiteral("nPreguntas must be a whole number from 1 to %1").arg(kMaxQuestionsAsked));
    const std::optional<int> difficulty = parseCount(difficulties.first(), 1, 3);
    if (!difficulty)
        return error(400, QStringLiteral("dificultad must be 1, 2 or 3"));
    for (const QString& code : subjects) {
        if (!m_bank.hasSubject(code))
            return error(400, QStringLiteral("unknown subject"));
    }

    QList<int> ids = m_bank.matching(*difficulty, subjects);
    // A long exam from a small bank: the matching questions in the bank's order, again and again,
    // so that every such exam is the same one.
    if (!m_misbehaviour.fillLists)
        std::shuffle(ids.begin(), ids.end(), m_draw);
    // matching keeps the length from before the loop, so i % matching reads only the original ids
    // while the list grows. With 4, 7, 9 and five asked for, it appends 4 and 7 and gives 4, 7, 9,
    // 4, 7. The test for matching > 0 prevents a division by zero when nothing matches.
    for (qsizetype i = 0, matching = ids.size();
         m_misbehaviour.fillLists && matching > 0 && ids.size() < *asked; ++i)
        ids.append(ids.at(i % matching));
    // Noted before the cut, which after a shuffle leaves a random sample: 40 matches and 10 asked
    // for keep the first 10 of the shuffled ids. With fillLists on, the list can be short only
    // when nothing matched.
    const bool fewer = ids.size() < *asked;
    if (!fewer)
        ids.resize(*asked);

    QJsonArray array;
    for (int id : ids)
        array.append(id);
    Answer answer = json(QJsonDocument(array));
    // A short list, even an empty one, is still a 200; the header alone tells the client why it is
    // short.
    if (fewer) {
        const QString message = QStringLiteral("Only %1 of the %2 questions asked for match your settings.")
                                    .arg(ids.size())
                                    .arg(*asked);
        answer.headers.append({QByteArrayLiteral("Mensaje"), message.toLatin1()});
    }
    return answer;
}

SampleService::Answer SampleService::content(const QString& id) const {
    const std::optional<int> number = parseCount(id, 1, 999999999);
    if (!number)
        return error(400, QStringLiteral("id must be a whole number"));
    const SampleBank::Question* question = m_bank.question(*number);
    if (!question)
        return error(404, QStringLiteral("no such question"));
    // Works on a copy, so the replaced comment and picture name never reach the bank.
    QJsonObject answer = question->answer;
    if (!m_misbehaviour.comment.isEmpty())
        answer.insert(u"comentario"_qs, m_misbehaviour.comment);
    if (!m_misbehaviour.pictureName.isEmpty())
        answer.insert(u"imagen"_qs, m_misbehaviour.pictureName);
    return json(QJsonDocument(answer));
}

// Asignatura carries the full name and Abreviatura the code. The code is what idList() expects
// back in its asignatura parameter. Preguntas counts the questions of all difficulties together.
SampleService::Answer SampleService::subjectList() const {
    QJsonArray array;
    for (const SampleBank::Subject& subject : m_bank.subjects()) {
        array.append(QJsonObject{{u"Asignatura"_qs, subject.name},
                                 {u"Abreviatura"_qs, subject.code},
                                 {u"Preguntas"_qs, m_bank.questionCount(subject.code)}});
    }
    return json(QJsonDocument(array));
}

SampleService::Answer SampleService::picture(const QString& name) const {
    // A renamed picture is the bank's first one under the name every question gives.
    const std::optional<QByteArray> png =
        !m_misbehaviour.pictureName.isEmpty() && name == m_misbehaviour.pictureName ? m_bank.firstPicture()
                                                                                    : m_bank.picture(name);
    // Covers both a name the bank lacks and a picture that failed to render.
    if (!png)
        return error(404, QStringLiteral("no such picture"));
    return Answer{Misbehaviour::Kind::Picture, 200, {}, QByteArrayLiteral("image/png"), *png};
}

// The kind stays Any here; whoever labels the answer must do so after this call, or faults limited
// to one kind will miss it.
SampleService::Answer SampleService::json(const QJsonDocument& document, int status) {
    return Answer{Misbehaviour::Kind::Any, status, {}, kJsonType, document.toJson(QJsonDocument::Compact)};
}

SampleService::Answer SampleService::error(int status, const QString& message) {
    return json(QJsonDocument(QJsonObject{{u"error"_qs, message}}), status);
}

// Used for wrong credentials and, through spoiled(), for sign-ins turned down on purpose, so it
// sets the kind itself. The token form looks like a successful sign-in, but its value is written
// in here and does not come from issueToken().
SampleService::Answer SampleService::refusal() const {
    Answer answer = m_misbehaviour.refusalAnswer == Misbehaviour::RefusalAnswer::Token
                        ? json(QJsonDocument(QJsonObject{{u"resultado"_qs, u"t"_qs}}))
                        : error(401, QStringLiteral("unknown user name or password"));
    answer.headers.append({refusalHeaderName(), QByteArrayLiteral("Basic realm=\"campus\"")});
    answer.kind = Misbehaviour::Kind::SignIn;
    return answer;
}

QByteArray SampleService::refusalHeaderName() const {
    switch (m_misbehaviour.refusalHeader) {
    case Misbehaviour::RefusalHeader::Lower:
        return QByteArrayLiteral("www-authenticate");
    case Misbehaviour::RefusalHeader::Upper:
        return QByteArrayLiteral("WWW-AUTHENTICATE");
    // Leaves the switch for the spelling returned after it.
    case Misbehaviour::RefusalHeader::Mixed:
        break;
    }
    return QByteArrayLiteral("Www-Authenticate");
}

// Changes the counters, so it must be called exactly once for each answer. With faultOn List,
// faultSkip 2 and faultTimes 1, the first two lists are good, the third is spoiled and later ones
// are good again; answers of other kinds do not count. A negative faultTimes never reaches 0 and
// so never runs out.
bool SampleService::misbehavesFor(Misbehaviour::Kind kind) const {
    if (m_misbehaviour.faultOn != Misbehaviour::Kind::Any && m_misbehaviour.faultOn != kind)
        return false;
    if (m_goodLeft > 0) {
        --m_goodLeft;
        return false;
    }
    if (m_faultsLeft == 0)
        return false;
    if (m_faultsLeft > 0)
        --m_faultsLeft;
    return true;
}

namespace {

// Rebuilds the value from the inside out: arrays and objects keep their structure and only the
// plain values in them change. StringsForNumbers turns {"id":7,"x":["a",2]} into
// {"id":"7","x":["a","2"]}. MissingMembers is the exception, as it empties the outermost container
// and goes no deeper.
QJsonValue reshaped(const QJsonValue& value, Misbehaviour::Shape shape) {
    using Shape = Misbehaviour::Shape;
    if (value.isArray()) {
        if (shape == Shape::MissingMembers)
            return QJsonArray();
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(reshaped(element, shape));
        return array;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject changed;
        if (shape == Shape::MissingMembers)
            return changed;
        for (auto it = object.begin(); it != object.end(); ++it)
            changed.insert(it.key(), reshaped(it.value(), shape));
        return changed;
    }
    switch (shape) {
    case Shape::NullMembers:
        return QJsonValue::Null;
    case Shape::StringsForNumbers:
        // Seventeen significant digits are enough to keep any double exact, and whole numbers of
        // that length come out without an exponent: 1200 gives "1200".
        return value.isDouble() ? QJsonValue(QString::number(value.toDouble(), 'g', 17)) : value;
    case Shape::OutOfRange:
        return value.isDouble() ? QJsonValue(1e300) : value;
    case Shape::FractionalNumbers:
        return value.isDouble() ? QJsonValue(value.toDouble() + 0.5) : value;
    default:
        return value;
    }
}

QByteArray reshapedBody(const QByteArray& body, Misbehaviour::Shape shape) {
    using Shape = Misbehaviour::Shape;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // An empty body or one that is no JSON has nothing to reshape and goes back as it came.
    if (document.isNull())
        return body;
    QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // Only the outermost value is wrapped: [3,5] becomes {"ids":[3,5]}. When the body already has
    // the other type, reshaped() leaves its values as they are.
    if (shape == Shape::ObjectForArray && value.isArray())
        value = QJsonObject{{u"ids"_qs, value}};
    else if (shape == Shape::ArrayForObject && value.isObject())
        value = QJsonArray{value};
    else
        value = reshaped(value, shape);
    const QJsonDocument out =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return out.toJson(QJsonDocument::Compact);
}

} // namespace

// The steps run in a fixed order and later ones win. A redirect overrides the status 200 of an
// empty body, a forced status replaces the whole answer along with any Location header, and the
// JSON damage comes last so that it reaches a forced error's body too.
SampleService::Answer SampleService::spoiled(Answer answer) const {
    using Kind = Misbehaviour::Kind;
    // Taken from the answer as it came in and not updated when a step below changes the status.
    const bool ok = answer.status >= 200 && answer.status < 300;
    if (ok && answer.kind == Kind::List && m_misbehaviour.listNotArray)
        answer.body = reshapedBody(answer.body, Misbehaviour::Shape::ObjectForArray);
    if (ok && answer.contentType == kJsonType && m_misbehaviour.shape != Misbehaviour::Shape::Intact)
        answer.body = reshapedBody(answer.body, m_misbehaviour.shape);
    if (answer.kind == Kind::SignIn && m_misbehaviour.refuse)
        answer = refusal();
    if (ok && answer.kind == Kind::Picture && m_misbehaviour.badPicture)
        answer.body = QByteArrayLiteral("these bytes are no picture");
    if (ok && answer.kind == Kind::Picture && m_misbehaviour.truncatedPicture)
        answer.body.truncate(answer.body.size() / 2);
    if (answer.kind == Kind::List && m_misbehaviour.mensaje) {
        // Removes the notice idList() may have added, so that the client sees one Mensaje header
        // and not two.
        answer.headers.removeIf([](const auto& header) { return header.first == "Mensaje"; });
        answer.headers.append({QByteArrayLiteral("Mensaje"), *m_misbehaviour.mensaje});
    }
    // The blanks go in after the opening bracket, where JSON allows them, so the body grows by
    // 6291456 bytes and still parses.
    if (m_misbehaviour.hugeBody && answer.contentType == kJsonType && !answer.body.isEmpty())
        answer.body.insert(1, QByteArray(6 * 1024 * 1024, ' '));
    if (m_misbehaviour.emptyBody) {
        answer.status = 200;
        answer.body.clear();
    }
    if (m_misbehaviour.redirect) {
        // 307 makes a client repeat the same method, so a sign-in stays a POST. No route serves
        // /moved, so the missing handler answers it with a 404.
        answer.status = 307;
        answer.headers.append({QByteArrayLiteral("Location"), QByteArrayLiteral("/moved")});
        answer.body.clear();
    }
    if (m_misbehaviour.forcedStatus != 0)
        answer = error(m_misbehaviour.forcedStatus, QStringLiteral("the service is out of order"));
    if (answer.contentType == kJsonType && !answer.body.isEmpty()) {
        switch (m_misbehaviour.json) {
        case Misbehaviour::Json::Malformed:
            // Closing braces after a complete value break the JSON at its very end, so a parser
            // reads the whole body before it fails.
            answer.body.append("}}");
            break;
        case Misbehaviour::Json::Truncated:
            answer.body.truncate(answer.body.size() / 2);
            break;
        case Misbehaviour::Json::Intact:
            break;
        }
    }
    return answer;
}

// Answers from the routes all pass through here, which keeps the counters to one step per answer.
// The delay applies only to answers picked for misbehaving; the others go out at once.
void SampleService::respond(QHttpServerResponder&& responder, Answer answer) const {
    const bool faulty = misbehavesFor(answer.kind);
    if (faulty)
        answer = spoiled(std::move(answer));
    const bool drop = faulty && m_misbehaviour.dropMidBody;
    if (!faulty || m_misbehaviour.delayMs <= 0) {
        write(responder, answer, drop);
        return;
    }
    // The client may give up first; then its socket is gone and nothing is written.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // QPointer turns null when the socket is deleted, so the timer can tell a vanished client from
    // a waiting one without touching freed memory.
    QPointer<QTcpSocket> socket = held->socket();
    // Waiting on a timer leaves the event loop free for other requests. With this as its context,
    // the timer does not fire once the service is gone.
    QTimer::singleShot(m_misbehaviour.delayMs, this, [held, socket, answer, drop] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*held, answer, drop);
    });
}

// Content-Type and Content-Length are written here, so answer.headers must not hold them as well.
// The order is fixed by HTTP: status line, headers, body.
void SampleService::write(QHttpServerResponder& responder, const Answer& answer, bool dropMidBody) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
    if (!dropMidBody) {
        responder.writeStatusLine(status);
        for (const auto& [name, value] : answer.headers)
            responder.writeHeader(name, value);
        responder.writeHeader("Content-Type", answer.contentType);
        responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
        responder.writeBody(answer.body);
        return;
    }
    // Announce the whole body, send half of it, then hang up.
    QTcpSocket* socket = responder.socket();
    responder.writeStatusLine(status);
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Type", answer.contentType);
    // The extra 64 keeps the promise larger than what is sent even for an empty body. A body of
    // 100 bytes is announced as 164 and 50 are sent.
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size() + 64));
    responder.writeBody(answer.body.left(answer.body.size() / 2));
    socket->flush();
    // Closes only after pending bytes are written, so the client does receive the first half
    // before the connection ends.
    socket->disconnectFromHost();
}

} // namespace lumeth::sample
