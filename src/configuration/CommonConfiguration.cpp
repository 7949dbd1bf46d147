#include "configuration/CommonConfiguration.h"

#include "commands/ChangeConfigCommand.h"
#include "commands/FinishExamCommand.h"
#include "commands/LoadConfigCommand.h"
#include "commands/LoadImageCommand.h"
#include "commands/LoadQuestionsCommand.h"
#include "commands/LoadSubjectsCommand.h"
#include "commands/LoginCommand.h"
#include "commands/LogoutCommand.h"
#include "commands/ObtainQuestionCommand.h"
#include "commands/OptionSelectedCommand.h"
#include "commands/RepeatExamCommand.h"
#include "commands/ReviseQuestionCommand.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadConfigMessage.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LogoutMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/store/CachedLocalStore.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/KeychainLocalStore.h"
#include "utils/ISpecificConstants.h"

#include <memory>

namespace lumeth {

CommonConfiguration::CommonConfiguration() = default;

CommonConfiguration::~CommonConfiguration() = default;

void CommonConfiguration::configure(Container& container) const {
    container.add(std::make_unique<PravikModel>(), "pravikModel");
    addLocalStore(container);

    container.add(std::make_unique<LoginCommand>());
    container.add(std::make_unique<LoadQuestionsCommand>());
    container.add(std::make_unique<LoadImageCommand>());

    addExamMappings(container);
    container.map<LogoutMessage, LogoutCommand>();
    container.map<ObtainQuestionMessage, ObtainQuestionCommand>();
    container.map<LoadSubjectsMessage, LoadSubjectsCommand>();

    // The view types (the screens and the result-list row) live above this library; the application
    // object adds them.
}

void CommonConfiguration::addLocalStore(Container& container) const {
    std::unique_ptr<CachedLocalStore> store = std::move(m_startedStore);
    if (!store) {
        // Asked for now, so that they have arrived when the start reads them.
        const auto* constants = container.get<ISpecificConstants>(QStringLiteral("specificConstants"));
        store = makeCachedStore(constants && constants->IS_LOGIN_ENABLED());
    }
    container.add<CachedLocalStore, EncryptedLocalStore>(std::move(store));
}

void CommonConfiguration::startLocalStore(bool signIn) {
    if (!m_startedStore)
        m_startedStore = makeCachedStore(signIn);
}

// On the secret store's own thread; an edition without sign-in reads no item.
std::unique_ptr<CachedLocalStore> CommonConfiguration::makeCachedStore(bool signIn) const {
    QStringList preloaded;
    if (signIn)
        preloaded = QStringList{LoadConfigCommand::USER_ITEM, LoadConfigCommand::PASSWORD_ITEM};
    return std::make_unique<CachedLocalStore>(makeLocalStore(), preloaded);
}

std::unique_ptr<EncryptedLocalStore> CommonConfiguration::makeLocalStore() const {
    return std::make_unique<KeychainLocalStore>();
}

// Start-up, settings, answers, finish, repeat and revision: synchronous commands, one per message.
void CommonConfiguration::addExamMappings(Container& container) const {
    container.map<LoadConfigMessage, LoadConfigCommand>();
    container.map<ChangeConfigMessage, ChangeConfigCommand>();
    container.map<OptionSelectedMessage, OptionSelectedCommand>();
    container.map<FinishExamMessage, FinishExamCommand>();
    container.map<ReviseQuestionMessage, ReviseQuestionCommand>();
    container.map<RepeatExamMessage, RepeatExamCommand>();
}

} // namespace lumeth
