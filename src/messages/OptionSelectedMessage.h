#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// The student picked an option of the shown slot.
class OptionSelectedMessage final : public Message {
public:
    OptionSelectedMessage(double newIndex, double oldIndex)
        : newIndex(newIndex)
        , oldIndex(oldIndex) {}

    // 0-based position of the option picked now.
    double newIndex;
    // 0-based position of the option chosen before, -1 for none.
    double oldIndex;
};

} // namespace lumeth
