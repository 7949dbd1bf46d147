#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// The subject list has been stored in the model.
class SubjectsLoadedMessage final : public Message {};

} // namespace lumeth
