#pragma once

#include <memory>

namespace lumeth {

// The marker of a signed-in student: its presence in the model is all that it says.
class User final {};

using UserPtr = std::shared_ptr<User>;

} // namespace lumeth
