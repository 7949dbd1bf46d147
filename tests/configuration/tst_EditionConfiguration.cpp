#include "configuration/EditionConfiguration.h"

#include "ExamFixtures.h"
#include "messages/LoadConfigMessage.h"
#include "platform/store/CachedLocalStore.h"
#include "platform/store/KeychainLocalStore.h"
#include "TestServer.h"
#include "utils/ISpecificConstants.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace lumeth;
using namespace lumeth::testing;
using lumeth::testing::jsonAnswer;
using lumeth::testing::TestServer;

namespace {

const QString kUser = QStringLiteral("ana.student");
const QString kPassword = QStringLiteral("pässword ñ & more");

// Set by scripts/with-keyring, whose keyring is made for the run and thrown away after it: only
// there may the test write the app's own items, and there a secret store that does not answer is
// a fault, not a reason to skip.
bool keyringRequired() {
    return qEnvironmentVariableIsSet("LUMETH_REQUIRE_KEYRING");
}

// The device's secret store as the app uses it: on the secret store's thread, which every keychain
// job of the process must come from. Nothing read ahead; a read waits for its answer.
std::unique_ptr<CachedLocalStore> deviceStore() {
    return std::make_unique<CachedLocalStore>(std::make_unique<KeychainLocalStore>(), QStringList{});
}

void removeStoredCredentials() {
    const std::unique_ptr<CachedLocalStore> store = deviceStore();
    store->removeItem(QStringLiteral("user"));
    store->removeItem(QStringLiteral("password"));
}

} // namespace

class tst_EditionConfiguration : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void appContainer();
    void startReadsTheDeviceStore_data();
    void startReadsTheDeviceStore();
};

void tst_EditionConfiguration::cleanup() {
    if (keyringRequired())
        removeStoredCredentials();
}

// The app's own container: the shared model, the edition constants and the device's secret store.
void tst_EditionConfiguration::appContainer() {
    Container container;
    EditionConfiguration().configure(container);
    container.build();

    auto* model = container.get<PravikModel>();
    QVERIFY(model);
    QCOMPARE(container.get<PravikModel>("pravikModel"), model);
    auto* constants = container.get<ISpecificConstants>("specificConstants");
    QVERIFY(constants);
    QVERIFY(constants->IS_LOGIN_ENABLED());
    // The device's secret store, its credential items read once and then served from memory.
    auto* cached = dynamic_cast<CachedLocalStore*>(container.get<EncryptedLocalStore>());
    QVERIFY(cached);
    QVERIFY(dynamic_cast<KeychainLocalStore*>(&cached->backing()));
}

void tst_EditionConfiguration::startReadsTheDeviceStore_data() {
    QTest::addColumn<QStringList>("stored"); // the items written to the device store before the start
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("signsIn");

    QTest::newRow("nothing stored") << QStringList() << QStringList{"navigate vm/login"} << false;
    QTest::newRow("user and password stored")
        << QStringList{"user", "password"}
        << QStringList{QStringLiteral("login '%1' '%2' persist").arg(kUser, kPassword), "navigate vm/login"}
        << true;
    QTest::newRow("user without password")
        << QStringList{"user"} << QStringList{"navigate vm/login"} << false;
}

// The start reads the credentials from the device's secret store, through the app's own
// container, and signs in with them at the account service.
void tst_EditionConfiguration::startReadsTheDeviceStore() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, sent);
    QFETCH(bool, signsIn);

    if (!keyringRequired())
        QSKIP("writes the app's own keyring items: run under scripts/with-keyring");

    TestServer server;
    QVERIFY(server.isListening());
    server.answer = [](const QHttpServerRequest&) {
        return jsonAnswer(R"({"error":"refused"})", {{"Www-Authenticate", "Basic realm=\"campus\""}},
                          QHttpServerResponse::StatusCode::Unauthorized);
    };
    // What an earlier run left in the device's secret store.
    {
        const std::unique_ptr<CachedLocalStore> device = deviceStore();
        device->setItem(QStringLiteral("user"), QByteArrayLiteral("probe"));
        // Read back through a store of its own, not from the first one's memory.
        QVERIFY2(deviceStore()->item(QStringLiteral("user")) == QByteArrayLiteral("probe"),
                 "the device's secret store keeps nothing, though scripts/with-keyring provides one");
        device->removeItem(QStringLiteral("user"));
        device->removeItem(QStringLiteral("password"));
        if (stored.contains("user"))
            device->setItem(QStringLiteral("user"), kUser.toUtf8());
        if (stored.contains("password"))
            device->setItem(QStringLiteral("password"), kPassword.toUtf8());
    }
    Container container;
    EditionConfiguration(server.baseUrl()).configure(container);
    container.build();
    CommandMessages recorder;
    container.wire(recorder);
    auto* model = container.get<PravikModel>();
    auto* cached = dynamic_cast<CachedLocalStore*>(container.get<EncryptedLocalStore>());
    QVERIFY(cached);
    QVERIFY(dynamic_cast<KeychainLocalStore*>(&cached->backing()));
    // As the app does: the start once the items have arrived.
    QTRY_VERIFY(cached->isPreloaded());

    container.dispatcher().dispatch(LoadConfigMessage());
    QCOMPARE(recorder.sent, sent);
    QCOMPARE(model->pravikConfig()->numQuestions(), 50.0);
    QCOMPARE(model->loading(), signsIn);
    if (!signsIn) {
        QVERIFY(server.requests.isEmpty());
        return;
    }

    QTRY_VERIFY_WITH_TIMEOUT(!model->loading(), 10000);
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().path, QString("/campus/Account"));
    QCOMPARE(QJsonDocument::fromJson(server.requests.first().body).object(),
             (QJsonObject{{"UserName", kUser}, {"Password", kPassword}}));
    // A refusal keeps what was stored.
    const std::unique_ptr<CachedLocalStore> device = deviceStore();
    QCOMPARE(device->item(QStringLiteral("user")), std::optional<QByteArray>(kUser.toUtf8()));
    QCOMPARE(device->item(QStringLiteral("password")), std::optional<QByteArray>(kPassword.toUtf8()));
}

QTEST_GUILESS_MAIN(tst_EditionConfiguration)
#include "tst_EditionConfiguration.moc"
