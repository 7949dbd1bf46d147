/*
 * Fills the model and dispatcher that derived commands work with, and turns a failed request into
 * the end of the busy state plus one default ErrorMessage.
 */
#include "commands/BaseCommand.h"

#include "messages/ErrorMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"

namespace lumeth {

void BaseCommand::wire(Injector& injector) {
    pravikModel = injector.get<PravikModel>();
    dispatcher = injector.dispatcher();
}

void BaseCommand::error(const QString& failure) {
    Q_UNUSED(failure)
    if (pravikModel)
        pravikModel->setLoading(false);
    dispatcher.dispatch(ErrorMessage());
}

} // namespace lumeth
