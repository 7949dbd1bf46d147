#pragma once

#include "configuration/EditionConfiguration.h"
#include "platform/container/Container.h"
#include "platform/store/MemoryLocalStore.h"

#include <memory>

namespace lumeth::testing {

// The edition's container with an in-memory credential store in place of the device's keychain.
class TestConfiguration : public EditionConfiguration {
public:
    using EditionConfiguration::EditionConfiguration;

protected:
    void addLocalStore(Container& container) const override {
        container.add<MemoryLocalStore, EncryptedLocalStore>(std::make_unique<MemoryLocalStore>());
    }
};

} // namespace lumeth::testing
