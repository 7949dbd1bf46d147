#pragma once

#include "platform/container/Message.h"

#include <QString>

#include <utility>

namespace lumeth {

// An alert for the student. Without fields it is the generic error alert; a sender that sets a
// severity sets Constants::ALERT_INFO together with a text. Absent fields are null texts.
class ErrorMessage final : public Message {
public:
    explicit ErrorMessage(QString severity = QString(), QString errorMessage = QString())
        : severity(std::move(severity))
        , errorMessage(std::move(errorMessage)) {}

    QString severity;
    QString errorMessage;
};

} // namespace lumeth
