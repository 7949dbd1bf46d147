#include "configuration/EditionConfiguration.h"

#include "../commands/ExamTestSupport.h"
#include "messages/LoadConfigMessage.h"
#include "platform/store/CachedLocalStore.h"
#include "platform/store/KeychainLocalStore.h"
#include "utils/ISpecificConstants.h"

#include <QTest>

using namespace lumeth;
using namespace lumeth::test;

class tst_EditionConfiguration : public QObject {
    Q_OBJECT

private slots:
    void appContainerStartsOnTheDeviceStore();
};

// The app's own container: the shared model, the edition constants and the device's secret store,
// through which a start without remembered credentials shows the login screen.
void tst_EditionConfiguration::appContainerStartsOnTheDeviceStore() {
    Container container;
    EditionConfiguration().configure(container);
    container.build();
    MessageRecorder recorder;
    container.wire(recorder);

    auto* model = container.get<PravikModel>();
    QVERIFY(model);
    QCOMPARE(container.get<PravikModel>("pravikModel"), model);
    auto* constants = container.get<ISpecificConstants>("specificConstants");
    QVERIFY(constants);
    QVERIFY(constants->IS_LOGIN_ENABLED());
    // The device's secret store, its credential items read once and then served from memory.
    auto* cached = dynamic_cast<CachedLocalStore*>(container.get<EncryptedLocalStore>());
    QVERIFY(cached);
    auto* store = dynamic_cast<KeychainLocalStore*>(&cached->backing());
    QVERIFY(store);
    if (store->item("user") && store->item("password"))
        QSKIP("this keyring remembers credentials of the app; the test wants a fresh one");

    container.dispatcher().dispatch(LoadConfigMessage());
    QCOMPARE(recorder.sent, QStringList{"navigate vm/login"});
    QCOMPARE(model->pravikConfig()->numQuestions(), constants->DEFAULT_NUM_QUESTIONS());
}

QTEST_GUILESS_MAIN(tst_EditionConfiguration)
#include "tst_EditionConfiguration.moc"
