/*
 * Keeps user accounts with salted PBKDF2 hashes and a set of issued tokens. load() reads the
 * accounts from a JSON file and has parse() check each hash; verify() derives a key from the
 * password offered and compares it with the stored one. hashPassword() writes the text form that
 * parse() accepts, so the two must change together. Tokens are separate from accounts:
 * issueToken() records a token without a user, and isLiveToken() only looks it up.
 */
#include "AccountBook.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace lumeth::sample {

namespace {

// The count for new hashes. Stored hashes carry their own, so raising it leaves existing ones
// usable; it must not fall below the 1000 that parse() demands.
constexpr int kIterations = 20000;
// In bytes. parse() insists on this length, so changing it rejects the hashes already in a file.
constexpr int kKeyLength = 32;
constexpr int kSaltLength = 16;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyLength);
}

QByteArray randomBytes(int count) {
    // Left uninitialised because the loop overwrites each byte.
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// Same time whatever the content, so a guess learns nothing from how long the answer took.
bool equalInConstantTime(const QByteArray& a, const QByteArray& b) {
    // Lengths are compared openly; in verify() both sides have kKeyLength bytes, so this return is
    // not taken there.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Differing bits are collected with OR and the loop never stops early: 0x41 against 0x43
    // leaves 0x02, which later equal bytes cannot clear.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

// Reads four parts separated by colons: scheme, iterations, salt and key, the last two in hex.
// With the lengths used here that is 32 hex digits of salt and 64 of key.
std::optional<AccountBook::StoredHash> AccountBook::parse(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 4 || parts[0] != u"pbkdf2-sha256")
        return std::nullopt;
    bool ok = false;
    StoredHash hash;
    hash.iterations = parts[1].toInt(&ok);
    // fromHex() skips invalid characters instead of reporting them, so damaged text shows up
    // through the length checks below.
    hash.salt = QByteArray::fromHex(parts[2].toLatin1());
    hash.key = QByteArray::fromHex(parts[3].toLatin1());
    if (!ok || hash.iterations < 1000 || hash.salt.size() < 8 || hash.key.size() != kKeyLength)
        return std::nullopt;
    return hash;
}

// All or nothing: one bad account rejects the whole file. The error pointer is written without a
// check, so it must not be null; on success it is left untouched. A file without an accounts array
// loads as a book with no accounts.
std::optional<AccountBook> AccountBook::load(const QString& file, QString* error) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the accounts file %1").arg(file);
        return std::nullopt;
    }
    // Text that is not valid JSON gives a null document, so it ends in the same error as JSON of
    // another type.
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll());
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object").arg(file);
        return std::nullopt;
    }
    AccountBook book;
    for (const QJsonValue& value : document.object().value(u"accounts").toArray()) {
        const QJsonObject account = value.toObject();
        const QString user = account.value(u"user").toString();
        const std::optional<StoredHash> hash = parse(account.value(u"passwordHash").toString());
        if (user.isEmpty() || !hash) {
            *error = QStringLiteral("an account in %1 has no user name or no valid password hash").arg(file);
            return std::nullopt;
        }
        book.m_accounts.insert(user, *hash);
    }
    return book;
}

// A new salt is drawn per call, so the same password gives a different string each time. Hex
// digits contain no colon, which keeps the four parts separable.
QString AccountBook::hashPassword(const QString& password) {
    const QByteArray salt = randomBytes(kSaltLength);
    return QStringLiteral("pbkdf2-sha256:%1:%2:%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(derive(password, salt, kIterations).toHex()));
}

bool AccountBook::verify(const QString& user, const QString& password) const {
    const auto it = m_accounts.constFind(user);
    if (it == m_accounts.cend()) {
        // Spend the same work on an unknown name as on a wrong password.
        (void)derive(password, QByteArrayLiteral("unknown-account"), kIterations);
        return false;
    }
    // Uses the salt and count stored with the account, not the constants above.
    return equalInConstantTime(derive(password, it->salt, it->iterations), it->key);
}

QString AccountBook::issueToken(bool numeric) {
    QString token;
    do {
        // The upper bound is exclusive, so numeric tokens run from 100000000 to 999999998 and have
        // nine digits. In the other form, 24 bytes make 32 URL-safe characters without padding, as
        // 24 is divisible by 3. A token already in the set is drawn again.
        token = numeric ? QString::number(QRandomGenerator::system()->bounded(100000000, 999999999))
                        : QString::fromLatin1(randomBytes(24).toBase64(QByteArray::Base64UrlEncoding));
    } while (m_tokens.contains(token));
    m_tokens.insert(token);
    return token;
}

bool AccountBook::isLiveToken(const QString& token) const {
    return m_tokens.contains(token);
}

} // namespace lumeth::sample
