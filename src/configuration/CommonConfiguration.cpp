#include "configuration/CommonConfiguration.h"

#include "model/PravikModel.h"
#include "platform/container/Container.h"

#include <memory>

namespace lumeth {

void CommonConfiguration::configure(Container& container) const {
    container.add(std::make_unique<PravikModel>(), "pravikModel");
}

} // namespace lumeth
