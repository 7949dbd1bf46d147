#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Starts an exam with the current settings.
class LoadQuestionsMessage final : public Message {};

} // namespace lumeth
