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

QByteArray headerValue(const QHttpServerRequest& request, QByteArrayView name) {
    for (const auto& [key, value] : request.headers()) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Whole decimal numbers only: no sign, blanks, fractions or exponents.
std::optional<int> parseCount(const QString& text, int minimum, int maximum) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

SampleService::SampleService(SampleBank bank, AccountBook accounts, Misbehaviour misbehaviour,
                             QObject* parent)
    : QObject(parent)
    , m_bank(std::move(bank))
    , m_accounts(std::move(accounts))
    , m_misbehaviour(misbehaviour) {
    m_server.route("/campus/Account", QHttpServerRequest::Method::Post,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       respond(std::move(responder), signIn(request));
                   });
    m_server.route("/kovda/DruvelDemo", QHttpServerRequest::Method::Get,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       respond(std::move(responder), questions(request, false));
                   });
    m_server.route("/kovda/DruvelAlumnos", QHttpServerRequest::Method::Get,
                   [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       respond(std::move(responder), questions(request, true));
                   });
    m_server.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        respond(std::move(responder), error(404, QStringLiteral("no such resource")));
    });
}

quint16 SampleService::listen(quint16 port) {
    // A client that asks for a whole exam's questions at once opens that many connections; the
    // listening socket's default queue holds 50, and a connection dropped from a full queue is
    // tried again by its client only a second later. The HTTP server takes the socket over.
    auto* socket = new QTcpServer();
    socket->setListenBacklogSize(kListenBacklog);
    if (!socket->listen(QHostAddress::LocalHost, port)) {
        delete socket;
        return 0;
    }
    m_server.bind(socket);
    return socket->serverPort();
}

SampleService::Answer SampleService::signIn(const QHttpServerRequest& request) {
    const QJsonDocument document = QJsonDocument::fromJson(request.body());
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.value(u"UserName").isString() ||
        !object.value(u"Password").isString())
        return error(400, QStringLiteral("expected {\"UserName\": text, \"Password\": text}"));

    if (!m_accounts.verify(object.value(u"UserName").toString(), object.value(u"Password").toString())) {
        Answer refusal = m_misbehaviour.refusalAnswer == Misbehaviour::RefusalAnswer::Token
                             ? json(QJsonDocument(QJsonObject{{u"resultado"_qs, u"t"_qs}}))
                             : error(401, QStringLiteral("unknown user name or password"));
        refusal.headers.append({refusalHeaderName(), QByteArrayLiteral("Basic realm=\"campus\"")});
        return refusal;
    }

    using Kind = Misbehaviour::SignInAnswer;
    switch (m_misbehaviour.signIn) {
    case Kind::Token:
        return json(QJsonDocument(QJsonObject{{u"resultado"_qs, m_accounts.issueToken(false)}}));
    case Kind::NumericToken:
        return json(QJsonDocument(QJsonObject{{u"resultado"_qs, m_accounts.issueToken(true).toLongLong()}}));
    case Kind::NoResultado:
        return json(QJsonDocument(QJsonObject{{u"token"_qs, m_accounts.issueToken(false)}}));
    case Kind::Array:
        return json(QJsonDocument(QJsonArray{m_accounts.issueToken(false)}));
    case Kind::Text:
        return Answer{200, {}, QByteArrayLiteral("text/plain"), m_accounts.issueToken(false).toLatin1()};
    case Kind::Empty:
        return Answer{200, {}, kJsonType, {}};
    }
    return error(500, QStringLiteral("unexpected sign-in answer"));
}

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
        return picture(names.first());
    }

    if (members) {
        static const QRegularExpression basic(QStringLiteral("^Basic (\\S+)$"));
        const QRegularExpressionMatch match =
            basic.match(QString::fromLatin1(headerValue(request, "Authorization")));
        if (!match.hasMatch() || !m_accounts.isLiveToken(match.captured(1))) {
            Answer refusal = error(401, QStringLiteral("sign in first"));
            refusal.headers.append(
                {QByteArrayLiteral("Www-Authenticate"), QByteArrayLiteral("Basic realm=\"kovda\"")});
            return refusal;
        }
    }

    if (keys.isEmpty())
        return subjectList();
    if (keys == QSet<QString>{u"id"_qs}) {
        const QStringList ids = query.allQueryItemValues(u"id"_qs, QUrl::FullyDecoded);
        if (ids.size() != 1)
            return error(400, QStringLiteral("one id expected"));
        return content(ids.first());
    }
    if (keys == QSet<QString>{u"nPreguntas"_qs, u"dificultad"_qs} ||
        keys == QSet<QString>{u"nPreguntas"_qs, u"dificultad"_qs, u"asignatura"_qs})
        return idList(request);
    return error(400, QStringLiteral("unsupported query"));
}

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
    std::shuffle(ids.begin(), ids.end(), *QRandomGenerator::global());
    const bool fewer = ids.size() < *asked;
    if (!fewer)
        ids.resize(*asked);

    QJsonArray array;
    for (int id : ids)
        array.append(id);
    Answer answer = m_misbehaviour.listNotArray ? json(QJsonDocument(QJsonObject{{u"ids"_qs, array}}))
                                                : json(QJsonDocument(array));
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
    return json(QJsonDocument(question->answer));
}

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
    const QByteArray* png = m_bank.picture(name);
    if (!png)
        return error(404, QStringLiteral("no such picture"));
    if (m_misbehaviour.badPicture)
        return Answer{
            200, {}, QByteArrayLiteral("image/png"), QByteArrayLiteral("these bytes are no picture")};
    return Answer{200, {}, QByteArrayLiteral("image/png"), *png};
}

SampleService::Answer SampleService::json(const QJsonDocument& document, int status) {
    return Answer{status, {}, kJsonType, document.toJson(QJsonDocument::Compact)};
}

SampleService::Answer SampleService::error(int status, const QString& message) {
    return json(QJsonDocument(QJsonObject{{u"error"_qs, message}}), status);
}

QByteArray SampleService::refusalHeaderName() const {
    switch (m_misbehaviour.refusalHeader) {
    case Misbehaviour::RefusalHeader::Lower:
        return QByteArrayLiteral("www-authenticate");
    case Misbehaviour::RefusalHeader::Upper:
        return QByteArrayLiteral("WWW-AUTHENTICATE");
    case Misbehaviour::RefusalHeader::Mixed:
        break;
    }
    return QByteArrayLiteral("Www-Authenticate");
}

SampleService::Answer SampleService::spoiled(Answer answer) const {
    if (m_misbehaviour.forcedStatus != 0)
        answer = error(m_misbehaviour.forcedStatus, QStringLiteral("the service is out of order"));
    if (answer.contentType == kJsonType && !answer.body.isEmpty()) {
        switch (m_misbehaviour.json) {
        case Misbehaviour::Json::Malformed:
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

void SampleService::respond(QHttpServerResponder&& responder, Answer answer) const {
    answer = spoiled(std::move(answer));
    if (m_misbehaviour.delayMs <= 0) {
        write(responder, answer, m_misbehaviour.dropMidBody);
        return;
    }
    // The client may give up first; then its socket is gone and nothing is written.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QPointer<QTcpSocket> socket = held->socket();
    const bool drop = m_misbehaviour.dropMidBody;
    QTimer::singleShot(m_misbehaviour.delayMs, this, [held, socket, answer, drop] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*held, answer, drop);
    });
}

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
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size() + 64));
    responder.writeBody(answer.body.left(answer.body.size() / 2));
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace lumeth::sample
