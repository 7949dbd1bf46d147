#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Back to the guest state and the login screen.
class LogoutMessage final : public Message {};

} // namespace lumeth
