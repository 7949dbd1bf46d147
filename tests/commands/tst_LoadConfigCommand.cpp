/*
 * Dispatches LoadConfigMessage in a small hand-built container and checks which messages follow
 * and which settings record is left in the model. The edition constants and the local store are
 * test doubles, so each row decides whether sign-in is enabled and which credentials are stored.
 * With sign-in enabled, a complete pair of credentials yields a login message before the
 * navigation to the login screen. With it disabled, the set-up screen follows directly and the
 * store is not read.
 */
#include "commands/LoadConfigCommand.h"

#include "ExamFixtures.h"
#include "messages/LoadConfigMessage.h"
#include "utils/Constants.h"
#include "utils/ISpecificConstants.h"
#include "utils/LumethSpecificConstants.h"

#include <QTest>

#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

using StoredItems = QMap<QString, QByteArray>;

// An edition whose sign-in switch and default count the test chooses.
class EditionConstants final : public LumethSpecificConstants {
public:
    EditionConstants(bool loginEnabled, double defaultCount)
        : m_loginEnabled(loginEnabled)
        , m_defaultCount(defaultCount) {}

    [[nodiscard]] double DEFAULT_NUM_QUESTIONS() const override { return m_defaultCount; }
    [[nodiscard]] bool IS_LOGIN_ENABLED() const override { return m_loginEnabled; }

private:
    bool m_loginEnabled;
    double m_defaultCount;
};

// An in-memory store that writes down every item it is asked for.
class RecordingStore final : public MemoryLocalStore {
public:
    // The name is noted before the lookup, so requests for missing items are recorded too, while
    // the caller still gets the real result.
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        reads << name;
        return MemoryLocalStore::item(name);
    }

    QStringList reads;
};

} // namespace

class tst_LoadConfigCommand : public QObject {
    Q_OBJECT

private slots:
    void start_data();
    void start();
};

void tst_LoadConfigCommand::start_data() {
    QTest::addColumn<bool>("loginEnabled");
    QTest::addColumn<StoredItems>("stored");
    QTest::addColumn<QStringList>("expectedSent");

    const QByteArray user = "alice";
    const QByteArray password = "s3cret";
    const QString toLogin = "navigate vm/login";

    QTest::newRow("no credentials") << true << StoredItems{} << QStringList{toLogin};
    QTest::newRow("both items: sign in, then the login screen")
        << true << StoredItems{{"user", user}, {"password", password}}
        << QStringList{"login 'alice' 's3cret' persist", toLogin};
    // Half a pair of credentials must not lead to a login message, whichever half is missing.
    QTest::newRow("user without password") << true << StoredItems{{"user", user}} << QStringList{toLogin};
    QTest::newRow("password without user")
        << true << StoredItems{{"password", password}} << QStringList{toLogin};
    // Characters such as "€" take several bytes in UTF-8, so reading the items as Latin-1 would
    // produce a different login line.
    QTest::newRow("items are UTF-8 text without framing")
        << true
        << StoredItems{{"user", QString("Zoë Ñúñez").toUtf8()}, {"password", QString("pä€ss wörd").toUtf8()}}
        << QStringList{"login 'Zoë Ñúñez' 'pä€ss wörd' persist", toLogin};
    // Credentials are stored on purpose here: the missing login message is then due to the switch
    // and not to an empty store.
    QTest::newRow("sign-in disabled: set-up screen, store unread")
        << false << StoredItems{{"user", user}, {"password", password}} << QStringList{"navigate vm/config"};
}

void tst_LoadConfigCommand::start() {
    QFETCH(bool, loginEnabled);
    QFETCH(StoredItems, stored);
    QFETCH(QStringList, expectedSent);

    Container container;
    container.add(std::make_unique<PravikModel>(), "pravikModel");
    // Registered under the interface type. The count of 25 differs from the 50 that the other
    // tests load, so the check at the end shows that it comes from these constants.
    container.add<EditionConstants, ISpecificConstants>(std::make_unique<EditionConstants>(loginEnabled, 25),
                                                        "specificConstants");
    // The container owns the store; the reference serves to fill it before the dispatch and to
    // inspect its reads afterwards.
    auto& store = container.add<RecordingStore, EncryptedLocalStore>(std::make_unique<RecordingStore>());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        store.setItem(it.key(), it.value());
    container.map<LoadConfigMessage, LoadConfigCommand>();
    container.build();
    CommandMessages recorder;
    container.wire(recorder);

    container.dispatcher().dispatch(LoadConfigMessage());

    QCOMPARE(recorder.sent, expectedSent);
    if (!loginEnabled)
        QCOMPARE(store.reads, QStringList());
    // These checks hold for every row: the record is created whether or not sign-in is enabled,
    // with no subject choice made yet.
    const PravikConfigPtr config = container.get<PravikModel>()->pravikConfig();
    QVERIFY(config);
    QCOMPARE(config->numQuestions(), 25.0);
    QCOMPARE(config->difficulty(), Constants::DEFAULT_DIFFICULTY);
    QVERIFY(!config->selectedSubjects());
}

// No application object is created, so there is no event loop to wait on: the results are checked
// as soon as the dispatch returns.
QTEST_APPLESS_MAIN(tst_LoadConfigCommand)
#include "tst_LoadConfigCommand.moc"
