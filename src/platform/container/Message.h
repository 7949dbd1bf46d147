#pragma once

namespace lumeth {

// The base of every message sent through the dispatch function. Receivers are chosen by the
// message's dynamic class, so every message type derives from this one polymorphic base.
class Message {
public:
    virtual ~Message() = default;

protected:
    Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
};

} // namespace lumeth
