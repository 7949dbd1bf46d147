/*
 * Posts the credentials as JSON and signs the student in when the answer carries a token.
 * execute() keeps user, password and persist flag in members because storeUser() needs them only
 * once the answer is in. onResponseStatus() records the status that onComplete() tests before it
 * reads the body. Success leads to the set-up screen, a refusal to an information alert and a
 * transport failure to the generic alert; each of these ends the busy state.
 */
#include "commands/LoginCommand.h"

#include "commands/CommandLoader.h"
#include "commands/JsonValues.h"
#include "dto/User.h"
#include "messages/ErrorMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/i18n/ResourceBundle.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/HttpService.h"
#include "platform/store/EncryptedLocalStore.h"
#include "utils/Constants.h"
#include "utils/ISpecificConstants.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumeth {

namespace {

// Both names must stay equal to LoadConfigCommand's USER_ITEM and PASSWORD_ITEM, which read back
// at start what is written here.
const QString kUserItem = QStringLiteral("user");
const QString kPasswordItem = QStringLiteral("password");

// The token of an accepted sign-in: a text or a number that is not empty. A reply whose
// "resultado" is null, empty, a list or an object carries no token to sign in with.
QString tokenOf(const QJsonValue& resultado) {
    // Without this test a flag would pass for a token, since textOf() turns it into "true" or
    // "false". A number is accepted: 12345 becomes "12345".
    if (!resultado.isString() && !resultado.isDouble())
        return QString();
    return JsonValues::textOf(resultado);
}

} // namespace

LoginCommand::LoginCommand() = default;
LoginCommand::~LoginCommand() = default;

void LoginCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    loginService = injector.get<HttpService>(QStringLiteral("loginService"));
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
    specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    encryptedLocalStore = injector.get<EncryptedLocalStore>();
    injector.handle<LoginMessage>(this, &LoginCommand::execute);
}

void LoginCommand::execute(const LoginMessage& message) {
    pravikModel->setLoading(true);
    m_user = message.user;
    m_password = message.password;
    m_persist = message.persist;
    // 0 lies outside 200 to 299, so a status left from an earlier attempt cannot make this one
    // count as accepted.
    m_status = 0;

    if (!m_loader)
        m_loader = makeCommandLoader(this);

    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = loginService->url();
    request.headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("UserName"), m_user},
                                             {QStringLiteral("Password"), m_password}})
                       .toJson(QJsonDocument::Compact);
    m_loader->setTransferTimeout(loginService->transferTimeout());
    m_loader->load(request);
}

void LoginCommand::onResponseStatus(int status, const HttpHeaders& headers) {
    m_status = status;
    for (const auto& [name, value] : headers.entries()) {
        // The header alone decides, whatever the status: a 200 that carries it is refused too.
        if (name.compare("Www-Authenticate", Qt::CaseInsensitive) == 0) {
            // The refusal is this request's one outcome: its body, or a failure after it, must not
            // raise a second alert or forget the stored credentials.
            m_loader->abandon();
            refuse();
            return;
        }
    }
}

void LoginCommand::onComplete(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    const bool answered = m_status >= 200 && m_status < 300;
    // A status of 500, a body that is no JSON object and a missing "resultado" all leave the token
    // empty and end in refuse().
    const QString token = answered && document.isObject()
                              ? tokenOf(document.object().value(QStringLiteral("resultado")))
                              : QString();
    if (token.isEmpty()) {
        refuse();
        return;
    }

    pravikModel->setUser(std::make_shared<User>());
    // Address and token are set before the navigation message, so a request made from the set-up
    // screen on already goes out as a member's.
    questionsService->setUrl(specificConstants->QUESTIONS_ALUMNS_SERVICE_URL());
    pravikModel->setAuthorizationToken(QStringLiteral("Basic ") + token);
    // The service's own header serves requests made through send(), as in LoadSubjectsCommand;
    // commands that build their headers themselves take the token from the model.
    questionsService->setHeader(QStringLiteral("Authorization"), pravikModel->authorizationToken());
    storeUser();
    pravikModel->setLoading(false);
    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
}

void LoginCommand::onIOError(const QString& reason) {
    Q_UNUSED(reason)
    pravikModel->setLoading(false);
    if (encryptedLocalStore) {
        encryptedLocalStore->removeItem(kUserItem);
        encryptedLocalStore->removeItem(kPasswordItem);
    }
    dispatcher.dispatch(ErrorMessage());
}

void LoginCommand::storeUser() {
    if (!encryptedLocalStore)
        return;
    if (m_persist) {
        encryptedLocalStore->setItem(kUserItem, m_user.toUtf8());
        encryptedLocalStore->setItem(kPasswordItem, m_password.toUtf8());
    } else {
        // A sign-in without the persist flag also clears a pair kept by an earlier one, so the
        // next start finds nothing to send.
        encryptedLocalStore->removeItem(kUserItem);
        encryptedLocalStore->removeItem(kPasswordItem);
    }
}

// Shared by the header path and by an answer without a token. It leaves the stored items and the
// model's user and token as they are.
void LoginCommand::refuse() {
    dispatcher.dispatch(ErrorMessage(Constants::ALERT_INFO, uiText("erroralert.login.failure")));
    pravikModel->setLoading(false);
}

} // namespace lumeth
