#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Sent once at start: stores the settings and shows the first screen.
class LoadConfigMessage final : public Message {};

} // namespace lumeth
