#include "commands/ChangeConfigCommand.h"

#include "dto/PravikConfig.h"
#include "messages/ChangeConfigMessage.h"
#include "model/PravikModel.h"

namespace lumeth {

void ChangeConfigCommand::execute(const ChangeConfigMessage& message) {
    // Settings exist from start-up on; a change that arrives before them has nowhere to go.
    if (const PravikConfigPtr config = pravikModel->pravikConfig())
        config->setField(message.property, message.value);
}

} // namespace lumeth
