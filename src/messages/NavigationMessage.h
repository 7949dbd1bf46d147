#pragma once

#include "platform/container/Message.h"

#include <QStringList>

#include <utility>

namespace lumeth {

// Shows the screen at a path such as Constants::NAVIGATION_QUESTION_VIEW.
class NavigationMessage final : public Message {
public:
    explicit NavigationMessage(QStringList navigationString)
        : navigationString(std::move(navigationString)) {}

    QStringList navigationString;
};

} // namespace lumeth
