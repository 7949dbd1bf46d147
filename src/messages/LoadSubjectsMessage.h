#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Fetches the subject list.
class LoadSubjectsMessage final : public Message {};

} // namespace lumeth
