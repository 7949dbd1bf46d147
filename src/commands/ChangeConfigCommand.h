#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class ChangeConfigMessage;

// Stores one exam setting, named by the message's property, in the model's settings record. A
// name outside the three settings, or a value of the wrong kind, changes nothing.
class ChangeConfigCommand : public BaseCommand {
public:
    ChangeConfigCommand() = default;

    void execute(const ChangeConfigMessage& message);
};

} // namespace lumeth
