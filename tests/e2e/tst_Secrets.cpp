// No secret in the clear: a student signs in with "remember" ticked, signs out, the app starts again
// and signs in by itself from the device's secret store (the real keyring under
// scripts/with-keyring), and signs out again. Afterwards no file under HOME, the runtime folder or
// the build folder holds the password or a token the service gave, and no log line (Qt's logging
// at debug for the whole run) does.
#include "Input.h"
#include "SampleServiceProcess.h"
#include "ScreenInput.h"
#include "ShellFixture.h"

#include "model/PravikModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/CachedLocalStore.h"
#include "platform/store/KeychainLocalStore.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "view/LoginView.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

QStringList& logLines() {
    static QStringList lines;
    return lines;
}

QtMessageHandler g_previous = nullptr;

// Every message, debug included, is kept for the scan; the default output shows warnings and worse.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logLines() << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""),
                                               message);
    if (type != QtDebugMsg && type != QtInfoMsg && g_previous)
        g_previous(type, context, message);
}

// The forms a secret could take in a file or a line: as text, and as UTF-16 (as a QString's bytes).
QList<QByteArray> formsOf(const QString& secret) {
    QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
    return {secret.toUtf8(), utf16, secret.toUtf8().toBase64()};
}

} // namespace

class tst_Secrets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rememberedSignInLeavesNoSecret();

private:
    void startApp();
    [[nodiscard]] QStringList filesHolding(const QString& folder, const QList<QByteArray>& secrets,
                                           const QDateTime& since) const;

    SampleServiceProcess m_service;
    QTemporaryDir m_accounts;
    std::unique_ptr<ShellFixture> m_shell;
    QString m_user = QStringLiteral("secret.student");
    QString m_password;
};

void tst_Secrets::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        if (qEnvironmentVariableIsSet("LUMETH_REQUIRE_KEYRING"))
            QFAIL("no session bus, though the keyring is required (LUMETH_REQUIRE_KEYRING)");
        QSKIP("no session bus: run under scripts/with-keyring");
    }
    g_previous = qInstallMessageHandler(keepMessage);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    DeviceInfo::setDensityOverride(240);
    DeviceInfo::setApplicationSizeOverride(QSize(480, 800));
    // A password of this run only, so that a match can come from nowhere else.
    m_password = QStringLiteral("pw-%1-%2")
                     .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                     .arg(QStringLiteral("ñ"));
    QVERIFY(m_accounts.isValid());
    const QString accounts = m_accounts.filePath(QStringLiteral("accounts.json"));
    QVERIFY(SampleServiceProcess::writeAccounts(accounts, m_user, m_password));
    QVERIFY(m_service.start({QStringLiteral("--accounts"), accounts}));
    // The first start finds nothing stored, also after an earlier run in the same keyring (the last
    // start of a run leaves the sign-in remembered). Gone, the store has removed them.
    CachedLocalStore device(std::make_unique<KeychainLocalStore>(), {});
    device.removeItem(QStringLiteral("user"));
    device.removeItem(QStringLiteral("password"));
}

void tst_Secrets::cleanupTestCase() {
    m_shell.reset();
    if (g_previous)
        qInstallMessageHandler(g_previous);
}

// The edition as it ships: the device's own secret store.
void tst_Secrets::startApp() {
    m_shell = std::make_unique<ShellFixture>(std::make_unique<EditionConfiguration>(m_service.baseUrl()),
                                             QSize(480, 800), Screens::Real);
    m_shell->start();
    m_shell->app->show();
    m_shell->app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_shell->app.get()));
}

QStringList tst_Secrets::filesHolding(const QString& folder, const QList<QByteArray>& secrets,
                                      const QDateTime& since) const {
    QStringList found;
    if (folder.isEmpty())
        return found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only what was written during the run can hold what the run made up.
        if (since.isValid() && it.fileInfo().lastModified() < since)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        for (const QByteArray& secret : secrets) {
            if (bytes.contains(secret))
                found << path;
        }
    }
    return found;
}

void tst_Secrets::rememberedSignInLeavesNoSecret() {
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    QStringList tokens;

    // Typed, with "remember" ticked; then the back key on the set-up screen signs out.
    startApp();
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    auto* login = qobject_cast<LoginView*>(m_shell->app->vm()->screen(QStringLiteral("login")));
    QVERIFY(login);
    typeInto(login->userTI(), m_user);
    typeInto(login->passwordTI(), m_password);
    tap(login->persistChkBox());
    QVERIFY(login->persistChkBox()->isSelected());
    tap(login->loginButton());
    QTRY_COMPARE(m_shell->current(), QStringLiteral("config"));
    tokens << m_shell->app->pravikModel()->authorizationToken().mid(6);
    QTest::keyClick(m_shell->app.get(), Qt::Key_Escape);
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    QVERIFY(m_shell->app->pravikModel()->authorizationToken().isEmpty());
    m_shell.reset();

    // The next start signs in from the store by itself.
    startApp();
    QTRY_COMPARE_WITH_TIMEOUT(m_shell->current(), QStringLiteral("config"), 15000);
    tokens << m_shell->app->pravikModel()->authorizationToken().mid(6);
    QVERIFY(!tokens.last().isEmpty() && tokens.last() != tokens.first());
    QTest::keyClick(m_shell->app.get(), Qt::Key_Escape);
    QTRY_COMPARE(m_shell->current(), QStringLiteral("login"));
    m_shell.reset();

    QList<QByteArray> secrets = formsOf(m_password);
    for (const QString& token : std::as_const(tokens))
        secrets << formsOf(token);
    QStringList holding;
    holding << filesHolding(qEnvironmentVariable("HOME"), secrets, {})
            << filesHolding(qEnvironmentVariable("XDG_RUNTIME_DIR"), secrets, {})
            << filesHolding(QStringLiteral(LUMETH_BUILD_FOLDER), secrets, started);
    QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u'\n')));

    QVERIFY(logLines().size() > 10); // debug logging was on
    QStringList lines;
    for (const QString& line : std::as_const(logLines())) {
        for (const QByteArray& secret : std::as_const(secrets)) {
            if (line.toUtf8().contains(secret))
                lines << line;
        }
    }
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
}

QTEST_MAIN(tst_Secrets)
#include "tst_Secrets.moc"
