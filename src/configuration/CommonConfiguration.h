#pragma once

#include <memory>

namespace lumeth {

class CachedLocalStore;
class Container;
class EncryptedLocalStore;

// What every edition's container holds: the shared model, the encrypted store, the long-lived
// commands and the message-to-command mappings (the application object adds the view types).
class CommonConfiguration {
public:
    CommonConfiguration();
    virtual ~CommonConfiguration();

    CommonConfiguration(const CommonConfiguration&) = delete;
    CommonConfiguration& operator=(const CommonConfiguration&) = delete;

    // Adds this configuration's objects and mappings to a container not yet built.
    virtual void configure(Container& container) const;
    // Asks the secret store for the stored items now, long before configure(), which then adds the
    // store that is reading them: the answer is slow, and comes while the window is being made. At
    // most once, before configure(). The common part knows of no sign-in, and reads nothing ahead.
    virtual void readStoredItemsAhead() {}

protected:
    // Adds the store of the remembered credentials, found by type as an EncryptedLocalStore: the
    // store of makeLocalStore() on the secret store's thread, whose two credential items (where the
    // edition constants, added before, have sign-in) are asked for now, unless
    // readStoredItemsAhead() has asked already, and served from memory afterwards. Tests put an
    // in-memory store in its place.
    virtual void addLocalStore(Container& container) const;
    // The device's secret store.
    [[nodiscard]] virtual std::unique_ptr<EncryptedLocalStore> makeLocalStore() const;
    // Makes the store that addLocalStore() adds now, reading the two credential items ahead where
    // signIn.
    void startLocalStore(bool signIn);

private:
    [[nodiscard]] std::unique_ptr<CachedLocalStore> makeCachedStore(bool signIn) const;
    void addExamMappings(Container& container) const;

    // Made by startLocalStore(), until configure() hands it to the container.
    mutable std::unique_ptr<CachedLocalStore> m_startedStore;
};

} // namespace lumeth
