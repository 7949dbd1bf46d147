#pragma once

#include "dto/QuestionData.h"
#include "platform/container/Message.h"

#include <utility>

namespace lumeth {

// Opens one slot of the result list for review.
class ReviseQuestionMessage final : public Message {
public:
    explicit ReviseQuestionMessage(QuestionDataPtr questionData)
        : questionData(std::move(questionData)) {}

    // The slot itself, not a copy.
    QuestionDataPtr questionData;
};

} // namespace lumeth
