#pragma once

#include "platform/container/Message.h"

#include <QString>

#include <utility>

namespace lumeth {

// Opens a question's picture.
class LoadImageMessage final : public Message {
public:
    explicit LoadImageMessage(QString image)
        : image(std::move(image)) {}

    // The picture name of a question.
    QString image;
};

} // namespace lumeth
