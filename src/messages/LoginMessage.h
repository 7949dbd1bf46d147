#pragma once

#include "platform/container/Message.h"

#include <QString>

#include <utility>

namespace lumeth {

// Signs a student in.
class LoginMessage final : public Message {
public:
    LoginMessage(QString user, QString password, bool persist = false)
        : user(std::move(user))
        , password(std::move(password))
        , persist(persist) {}

    QString user;
    QString password;
    // Remember the credentials in the encrypted store.
    bool persist;
};

} // namespace lumeth
