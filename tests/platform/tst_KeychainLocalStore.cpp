#include "platform/store/KeychainLocalStore.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using lumeth::KeychainLocalStore;

namespace {

const QString kService = QStringLiteral("LumethTest-%1").arg(QCoreApplication::applicationPid());
const QByteArray kSecret = QByteArrayLiteral("s3cret-\xc3\xb1-never-in-the-clear");

// Run in a child without a session bus: writes, reads and removes, and says what it read.
int runWithoutBus() {
    KeychainLocalStore store(kService);
    store.setItem("user", kSecret);
    store.setItem("password", kSecret);
    const bool present = store.item("user").has_value() || store.item("password").has_value();
    store.removeItem("user");
    std::fputs(present ? "present\n" : "absent\n", stdout);
    return 0;
}

} // namespace

class tst_KeychainLocalStore : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void withoutSecretStore();
};

void tst_KeychainLocalStore::roundTrip_data() {
    // Steps: "set name value", "remove name", "expect name value", "absent name". Nothing is waited
    // for between the steps, so a read must see every change asked for before it.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("write then read") << QStringList{"set user ana", "expect user ana"};
    QTest::newRow("overwrite") << QStringList{"set user ana", "set user bea", "expect user bea"};
    QTest::newRow("remove then read missing")
        << QStringList{"set user ana", "remove user", "absent user", "remove user", "absent user"};
    QTest::newRow("never written") << QStringList{"absent password"};
    QTest::newRow("changes kept in order")
        << QStringList{"set user a",      "remove user", "set user b",    "set password p",
                       "remove password", "set user c",  "expect user c", "absent password"};
    QTest::newRow("items apart") << QStringList{"set user u", "set password p", "remove user",
                                                "expect password p", "absent user"};
}

void tst_KeychainLocalStore::roundTrip() {
    QFETCH(QStringList, steps);
    // Without a session bus nothing can answer. scripts/with-keyring (so scripts/test) provides one
    // and says so; there a missing bus is a fault.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        if (qEnvironmentVariableIsSet("LUMETH_REQUIRE_KEYRING"))
            QFAIL("no session bus, though the keyring is required (LUMETH_REQUIRE_KEYRING)");
        QSKIP("no session bus: run under scripts/with-keyring");
    }

    KeychainLocalStore store(kService);
    store.removeItem("user");
    store.removeItem("password");
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        const QString& name = words.at(1);
        // A value holds bytes, not text: non-ASCII and a zero byte included.
        const QByteArray value =
            words.size() > 2 ? words.at(2).toUtf8() + QByteArray("\0\xff", 2) : QByteArray();
        if (words.first() == "set")
            store.setItem(name, value);
        else if (words.first() == "remove")
            store.removeItem(name);
        else if (words.first() == "expect")
            QCOMPARE(store.item(name), std::optional<QByteArray>(value));
        else
            QCOMPARE(store.item(name), std::nullopt);
    }
    store.removeItem("user");
    store.removeItem("password");
}

void tst_KeychainLocalStore::withoutSecretStore() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMETH_STORE_CHILD", "1");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    environment.insert("XDG_CACHE_HOME", home.filePath(".cache"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("absent\n"));
    // Every wait is bounded by the store's time-out; five of them at most.
    QVERIFY2(clock.elapsed() < 5 * KeychainLocalStore::kDefaultTimeoutMs,
             qPrintable(QString::number(clock.elapsed())));

    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(kSecret), qPrintable(file.fileName()));
    }
    // Nor did it reach the real store.
    KeychainLocalStore store(kService);
    QCOMPARE(store.item("user"), std::nullopt);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("LUMETH_STORE_CHILD"))
        return runWithoutBus();
    tst_KeychainLocalStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KeychainLocalStore.moc"
