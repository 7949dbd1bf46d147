#include "commands/LogoutCommand.h"

#include "messages/LogoutMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/net/HttpService.h"
#include "utils/Constants.h"
#include "utils/ISpecificConstants.h"

namespace lumeth {

void LogoutCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
    specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
}

void LogoutCommand::execute(const LogoutMessage& message) {
    Q_UNUSED(message)
    pravikModel->setUser(nullptr);
    pravikModel->setAuthorizationToken(QString());
    if (const PravikConfigPtr config = pravikModel->pravikConfig())
        config->setSelectedSubjects(std::nullopt);
    questionsService->setUrl(specificConstants->QUESTIONS_SERVICE_URL());
    questionsService->setHeaders({{QStringLiteral("Accept"), QStringLiteral("application/json")}});
    dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_LOGIN_VIEW));
}

} // namespace lumeth
