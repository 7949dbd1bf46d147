#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Ends the running exam and shows its summary.
class FinishExamMessage final : public Message {};

} // namespace lumeth
