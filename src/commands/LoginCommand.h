#pragma once

#include "commands/BaseCommand.h"

#include <QString>

#include <memory>

namespace lumeth {

class EncryptedLocalStore;
class HttpHeaders;
class HttpLoader;
class HttpService;
class ISpecificConstants;
class LoginMessage;

// Signs a student in with the account service and, when accepted, moves the app to the signed-in
// state: the user marker, the token, the members' question path with its authorisation header, the
// credentials remembered or forgotten, and the set-up screen. Long-lived: one loader serves every
// sign-in, and a new sign-in abandons the one still under way.
class LoginCommand : public BaseCommand {
public:
    LoginCommand();
    ~LoginCommand() override;

    void wire(Injector& injector) override;

    void execute(const LoginMessage& message);

    // The loader's three events for the newest sign-in.
    void onResponseStatus(int status, const HttpHeaders& headers);
    void onComplete(const QString& body);
    void onIOError(const QString& reason);

    // Inside an acceptance: writes the kept credentials to the encrypted store when the student
    // asked to be remembered, else removes them.
    void storeUser();

protected:
    HttpService* loginService = nullptr;
    HttpService* questionsService = nullptr;
    ISpecificConstants* specificConstants = nullptr;
    EncryptedLocalStore* encryptedLocalStore = nullptr;

private:
    void refuse();

    QString m_user;
    QString m_password;
    bool m_persist = false;
    int m_status = 0;
    std::unique_ptr<HttpLoader> m_loader;
};

} // namespace lumeth
