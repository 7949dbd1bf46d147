#pragma once

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace lumeth::sample {

// The accounts that may sign in, read from a data file that holds a salted, slow hash of each
// password (never the password), and the tokens of the sign-ins made since the service started.
class AccountBook {
public:
    // {"accounts": [{"user": "...", "passwordHash": "pbkdf2-sha256:<iterations>:<salt hex>:<key hex>"}]}
    static std::optional<AccountBook> load(const QString& file, QString* error);

    // A new stored form of a password, with a fresh random salt.
    [[nodiscard]] static QString hashPassword(const QString& password);

    [[nodiscard]] bool verify(const QString& user, const QString& password) const;

    // A fresh random token for a sign-in; numeric tokens are decimal digits only.
    QString issueToken(bool numeric);
    [[nodiscard]] bool isLiveToken(const QString& token) const;

private:
    struct StoredHash {
        int iterations = 0;
        QByteArray salt;
        QByteArray key;
    };

    static std::optional<StoredHash> parse(const QString& text);

    QHash<QString, StoredHash> m_accounts;
    QSet<QString> m_tokens;
};

} // namespace lumeth::sample
