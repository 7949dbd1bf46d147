#pragma once

namespace lumeth {

class Container;

// What every edition's container holds: the shared model, the encrypted store, the long-lived
// commands and the message-to-command mappings (the application object adds the view types).
class CommonConfiguration {
public:
    virtual ~CommonConfiguration() = default;

    // Adds this configuration's objects and mappings to a container not yet built.
    virtual void configure(Container& container) const;

protected:
    // Adds the store of the remembered credentials, found by type as an EncryptedLocalStore: the
    // device's secret store. Tests put an in-memory store in its place.
    virtual void addLocalStore(Container& container) const;

private:
    void addExamMappings(Container& container) const;
};

} // namespace lumeth
