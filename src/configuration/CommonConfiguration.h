#pragma once

#include <memory>

namespace lumeth {

class Container;
class EncryptedLocalStore;

// What every edition's container holds: the shared model, the encrypted store, the long-lived
// commands and the message-to-command mappings (the application object adds the view types).
class CommonConfiguration {
public:
    virtual ~CommonConfiguration() = default;

    // Adds this configuration's objects and mappings to a container not yet built.
    virtual void configure(Container& container) const;

protected:
    // Adds the store of the remembered credentials, found by type as an EncryptedLocalStore: the
    // store of makeLocalStore() on the secret store's thread, whose two credential items (where the
    // edition constants, added before, have sign-in) are asked for now and served from memory
    // afterwards. Tests put an in-memory store in its place.
    virtual void addLocalStore(Container& container) const;
    // The device's secret store.
    [[nodiscard]] virtual std::unique_ptr<EncryptedLocalStore> makeLocalStore() const;

private:
    void addExamMappings(Container& container) const;
};

} // namespace lumeth
