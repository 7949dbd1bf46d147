#pragma once

#include "platform/container/Message.h"

namespace lumeth {

// Shows one slot of the exam: from memory when its content was fetched, otherwise fetched.
class ObtainQuestionMessage final : public Message {
public:
    explicit ObtainQuestionMessage(double questionIndex)
        : questionIndex(questionIndex) {}

    // 0-based slot.
    double questionIndex;
};

} // namespace lumeth
