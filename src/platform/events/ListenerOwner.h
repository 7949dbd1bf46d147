#pragma once

#include <memory>

namespace lumeth {

// Gives an object that is not a QObject a lifetime that event subscriptions can follow: a
// subscription owned by it ends when it is destroyed. Derive from it or hold it as a member.
// A copy is a new owner; it does not take over the subscriptions of the original.
class ListenerOwner {
public:
    ListenerOwner() = default;
    ListenerOwner(const ListenerOwner&) {}
    ListenerOwner& operator=(const ListenerOwner&) { return *this; }
    ~ListenerOwner() = default;

    [[nodiscard]] std::weak_ptr<const void> lifeToken() const { return m_life; }

private:
    std::shared_ptr<const char> m_life = std::make_shared<const char>('\0');
};

} // namespace lumeth
