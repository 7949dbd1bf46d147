#pragma once

#include "AccountBook.h"
#include "SampleBank.h"

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <utility>

class QHttpServerRequest;
class QHttpServerResponder;

namespace lumeth::sample {

// Ways to make the service misbehave, for the tests of its clients.
struct Misbehaviour {
    enum class Json { Intact, Malformed, Truncated };
    enum class SignInAnswer { Token, NumericToken, NoResultado, Array, Text, Empty };
    enum class RefusalHeader { Mixed, Lower, Upper };
    // What comes beside the refusal header: a 401 with an error object, or a 200 whose body alone
    // would sign in, so that only the header tells the refusal.
    enum class RefusalAnswer { Error, Token };

    int delayMs = 0;          // wait this long before every answer
    int forcedStatus = 0;     // answer every request with this status (0: off)
    Json json = Json::Intact; // spoil every JSON answer
    SignInAnswer signIn = SignInAnswer::Token;
    RefusalHeader refusalHeader = RefusalHeader::Mixed;
    RefusalAnswer refusalAnswer = RefusalAnswer::Error;
    bool listNotArray = false; // the id list comes as an object
    bool badPicture = false;   // pictures come as bytes that are no image
    bool dropMidBody = false;  // every answer announces its full length, sends half and hangs up
};

class SampleService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SampleService)

public:
    SampleService(SampleBank bank, AccountBook accounts, Misbehaviour misbehaviour,
                  QObject* parent = nullptr);

    // Connections that may wait to be accepted at once.
    static constexpr int kListenBacklog = 1024;

    // Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 listen(quint16 port);

private:
    struct Answer {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray contentType;
        QByteArray body;
    };

    Answer signIn(const QHttpServerRequest& request);
    Answer questions(const QHttpServerRequest& request, bool members);
    Answer idList(const QHttpServerRequest& request);
    Answer content(const QString& id) const;
    Answer subjectList() const;
    Answer picture(const QString& name) const;

    static Answer json(const QJsonDocument& document, int status = 200);
    static Answer error(int status, const QString& message);
    QByteArray refusalHeaderName() const;
    Answer spoiled(Answer answer) const;

    void respond(QHttpServerResponder&& responder, Answer answer) const;
    static void write(QHttpServerResponder& responder, const Answer& answer, bool dropMidBody);

    QHttpServer m_server;
    SampleBank m_bank;
    AccountBook m_accounts;
    Misbehaviour m_misbehaviour;
};

} // namespace lumeth::sample
