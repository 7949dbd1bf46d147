#pragma once

#include "AccountBook.h"
#include "SampleBank.h"

#include <optional>
#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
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
    // Question lists drawn from a generator seeded with this, so that runs repeat one another (0: not).
    quint32 seed = 0;
    int forcedStatus = 0;     // answer every request with this status (0: off)
    Json json = Json::Intact; // spoil every JSON answer
    SignInAnswer signIn = SignInAnswer::Token;
    RefusalHeader refusalHeader = RefusalHeader::Mixed;
    RefusalAnswer refusalAnswer = RefusalAnswer::Error;
    // The answers that the misbehaviours below (and the delay, status and JSON ones above) touch.
    enum class Kind { Any, SignIn, List, Content, Subjects, Picture };
    // JSON answers of another shape than the one the clients expect.
    enum class Shape {
        Intact,
        ObjectForArray, // an array comes wrapped in an object
        ArrayForObject, // an object comes inside an array
        StringsForNumbers,
        MissingMembers,   // objects and arrays come empty
        NullMembers,      // every member and element is null
        OutOfRange,       // every number is 1e300
        FractionalNumbers // every number has a half added
    };

    bool listNotArray = false;     // the id list comes as an object
    bool badPicture = false;       // pictures come as bytes that are no image
    bool truncatedPicture = false; // pictures come cut in half
    bool dropMidBody = false;      // every answer announces its full length, sends half and hangs up
    bool emptyBody = false;        // answers come with status 200 and no body at all
    bool hugeBody = false;         // JSON answers come padded with blanks to several megabytes
    bool redirect = false;         // answers send the client on to another path, where nothing is
    bool refuse = false;           // sign-ins are refused whatever the credentials
    bool fillLists = false;        // lists: the matching ids in bank order, repeated up to the count
    Shape shape = Shape::Intact;
    std::optional<QByteArray> mensaje; // every question list carries this "Mensaje" header
    QString comment;                   // every question's comment, when not empty
    QString pictureName;               // every question's picture, when not empty
    Kind faultOn = Kind::Any;
    int faultSkip = 0;   // answer this many of that kind well before misbehaving
    int faultTimes = -1; // misbehave for this many answers of that kind, then behave (-1: always)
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
        Misbehaviour::Kind kind = Misbehaviour::Kind::Any;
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
    Answer refusal() const;
    [[nodiscard]] bool misbehavesFor(Misbehaviour::Kind kind) const;
    Answer spoiled(Answer answer) const;

    void respond(QHttpServerResponder&& responder, Answer answer) const;
    static void write(QHttpServerResponder& responder, const Answer& answer, bool dropMidBody);

    QHttpServer m_server;
    SampleBank m_bank;
    AccountBook m_accounts;
    Misbehaviour m_misbehaviour;
    mutable QRandomGenerator m_draw;
    mutable int m_goodLeft = 0;
    mutable int m_faultsLeft = -1;
};

} // namespace lumeth::sample
