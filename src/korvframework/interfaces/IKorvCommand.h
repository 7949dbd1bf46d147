#pragma once

namespace lumeth {

class KorvEvent;

// A framework command: made anew for each event it handles, executed once, then discarded.
class IKorvCommand {
public:
    virtual ~IKorvCommand() = default;
    virtual void execute(KorvEvent& event) = 0;
};

} // namespace lumeth
