#pragma once

#include "commands/BaseCommand.h"

namespace lumeth {

class EncryptedLocalStore;
class ISpecificConstants;
class LoadConfigMessage;

// Runs once at start: makes the exam settings with the edition's defaults and shows the first
// screen. An edition with sign-in starts on the login screen and, when both credential items are
// stored, signs in with them first; an edition without it starts on the set-up screen and never
// reads the store.
class LoadConfigCommand : public BaseCommand {
public:
    // The encrypted store's items that hold the remembered credentials, each the UTF-8 bytes of
    // its text and nothing else.
    static inline const QString USER_ITEM = QStringLiteral("user");
    static inline const QString PASSWORD_ITEM = QStringLiteral("password");

    LoadConfigCommand() = default;

    void wire(Injector& injector) override;
    void execute(const LoadConfigMessage& message);

protected:
    ISpecificConstants* specificConstants = nullptr;
    EncryptedLocalStore* localStore = nullptr;

private:
    void sendStoredLogin();
};

} // namespace lumeth
