/*
 * Puts a fresh settings record into the model, then picks the first screen by the edition's
 * sign-in flag. wire() must run before execute(), which uses the injected constants unchecked;
 * only the store is tested for null.
 */
#include "commands/LoadConfigCommand.h"

#include "dto/PravikConfig.h"
#include "messages/LoadConfigMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/store/EncryptedLocalStore.h"
#include "utils/Constants.h"
#include "utils/ISpecificConstants.h"

#include <memory>

namespace lumeth {

void LoadConfigCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    localStore = injector.get<EncryptedLocalStore>();
}

void LoadConfigCommand::execute(const LoadConfigMessage& message) {
    Q_UNUSED(message)
    auto config = std::make_shared<PravikConfig>();
    config->setNumQuestions(specificConstants->DEFAULT_NUM_QUESTIONS());
    config->setDifficulty(Constants::DEFAULT_DIFFICULTY);
    // Set before any message goes out, so whatever handles the login or navigation message already
    // finds settings in the model.
    pravikModel->setPravikConfig(config);

    if (specificConstants->IS_LOGIN_ENABLED()) {
        sendStoredLogin();
        // The login screen comes up whether or not a stored sign-in is under way.
        dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_LOGIN_VIEW));
    } else {
        dispatcher.dispatch(NavigationMessage(Constants::NAVIGATION_CONFIG_VIEW));
    }
}

void LoadConfigCommand::sendStoredLogin() {
    if (!localStore)
        return;
    // A user name without its password (or the reverse) is no stored sign-in.
    const std::optional<QByteArray> user = localStore->item(USER_ITEM);
    // Tests presence, not content: an item stored with zero bytes still counts and gives an empty
    // user name.
    if (!user)
        return;
    const std::optional<QByteArray> password = localStore->item(PASSWORD_ITEM);
    if (!password)
        return;
    // The true is the persist flag: LoginCommand writes both items again after an accepted
    // sign-in, where false would make it remove them.
    dispatcher.dispatch(LoginMessage(QString::fromUtf8(*user), QString::fromUtf8(*password), true));
}

} // namespace lumeth
