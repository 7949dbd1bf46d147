#pragma once

namespace lumeth {

class Container;

// What every edition's container holds: the shared model, the long-lived commands, the
// message-to-command mappings and the view types.
class CommonConfiguration {
public:
    virtual ~CommonConfiguration() = default;

    // Adds this configuration's objects, mappings and view types to a container not yet built.
    virtual void configure(Container& container) const;

protected:
    // The device's encrypted store, found by type as an EncryptedLocalStore. Tests put another
    // store in its place.
    virtual void addEncryptedLocalStore(Container& container) const;
};

} // namespace lumeth
