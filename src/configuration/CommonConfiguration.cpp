#include "configuration/CommonConfiguration.h"

#include "commands/LoadQuestionsCommand.h"
#include "commands/LoadSubjectsCommand.h"
#include "commands/LoginCommand.h"
#include "commands/LogoutCommand.h"
#include "commands/ObtainQuestionCommand.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LogoutMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/store/KeychainLocalStore.h"

#include <memory>

namespace lumeth {

void CommonConfiguration::configure(Container& container) const {
    container.add(std::make_unique<PravikModel>(), "pravikModel");
    addEncryptedLocalStore(container);

    container.add(std::make_unique<LoginCommand>());
    container.add(std::make_unique<LoadQuestionsCommand>());

    container.map<LogoutMessage, LogoutCommand>();
    container.map<ObtainQuestionMessage, ObtainQuestionCommand>();
    container.map<LoadSubjectsMessage, LoadSubjectsCommand>();
}

void CommonConfiguration::addEncryptedLocalStore(Container& container) const {
    container.add<KeychainLocalStore, EncryptedLocalStore>(std::make_unique<KeychainLocalStore>());
}

} // namespace lumeth
