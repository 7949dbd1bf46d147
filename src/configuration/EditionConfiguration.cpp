#include "configuration/EditionConfiguration.h"

#include "platform/container/Container.h"
#include "utils/ISpecificConstants.h"
#include "utils/LumethSpecificConstants.h"

#include <memory>

namespace lumeth {

void EditionConfiguration::configure(Container& container) const {
    container.add<LumethSpecificConstants, ISpecificConstants>(std::make_unique<LumethSpecificConstants>(),
                                                               "specificConstants");
    CommonConfiguration::configure(container);
}

} // namespace lumeth
