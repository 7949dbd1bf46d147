#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Starts the same exam again from slot 0, every answer cleared.
class RepeatExamMessage final : public Message {};

} // namespace lumeth
