#include "NavigationModelTestAccess.h"

#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/KorvEventDispatcher.h"
#include "korvframework/event/StateInfoChangeEvent.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "korvframework/model/NavigationModel.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace lumeth;

namespace {

const char* const kFreshProcess = "LUMETH_NAVIGATION_MODEL_FRESH_PROCESS";

} // namespace

class tst_NavigationModel : public QObject {
    Q_OBJECT

private slots:
    void pathChangeBeforeModelIsLost();
    void raisingDropsLaterFlags();
    void flagNotifiesOnlyWhenItChanges();
};

void tst_NavigationModel::pathChangeBeforeModelIsLost() {
    // The model lives for the whole process, so this runs in a fresh process of this test, where
    // nothing has made it yet, whatever ran before here.
    if (!qEnvironmentVariableIsSet(kFreshProcess)) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFreshProcess), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("pathChangeBeforeModelIsLost")});
        QVERIFY2(fresh.waitForFinished(60000), "the fresh process did not end");
        const QByteArray output = fresh.readAll();
        QVERIFY2(fresh.exitStatus() == QProcess::NormalExit && fresh.exitCode() == 0, output.constData());
        return;
    }

    const QString modifyView = ViewStateChangeEvent::MODIFY_VIEW;
    QVERIFY(!KorvEventDispatcher::getInstance().hasEventListener(modifyView));
    QVERIFY(ViewStateChangeEvent(modifyView, {"vm", "login"}).dispatch());

    NavigationModel& model = NavigationModel::getInstance();
    QVERIFY(KorvEventDispatcher::getInstance().hasEventListener(modifyView));
    QVERIFY(model.currentState().isEmpty());
    QVERIFY(model.navigationFlags().isEmpty());
    QCOMPARE(&NavigationModel::getInstance(), &model);
}

void tst_NavigationModel::raisingDropsLaterFlags() {
    NavigationModelTestAccess::reset();
    NavigationModel& model = NavigationModel::getInstance();
    const QString changesChanged = StateInfoChangeEvent::CHANGES_CHANGED;
    QCOMPARE(model.getNewIndex(), 0u);
    QCOMPARE(model.getNewIndex(), 1u);
    QCOMPARE(model.getNewIndex(), 2u);
    const auto dropped = model.navigationFlags().at(2);
    QVERIFY(dropped->hasEventListener(changesChanged));

    model.navigationFlags().at(1)->setChanges(true);
    QCOMPARE(model.navigationFlags().size(), 2);
    QVERIFY(!dropped->hasEventListener(changesChanged));

    QCOMPARE(model.getNewIndex(), 2u);
    QVERIFY(model.navigationFlags().at(2) != dropped);
}

void tst_NavigationModel::flagNotifiesOnlyWhenItChanges() {
    const QString changesChanged = StateInfoChangeEvent::CHANGES_CHANGED;
    StateControlInfo flag;
    QList<bool> seen;
    auto owner = std::make_unique<ListenerOwner>();
    flag.addEventListener(changesChanged, owner.get(), "probe", [&](Event& event) {
        auto& change = static_cast<StateInfoChangeEvent&>(event);
        QCOMPARE(change.stateControlInfo(), &flag);
        seen.append(change.stateControlInfo()->changes());
    });

    flag.setChanges(false);
    flag.setChanges(true);
    flag.setChanges(true);
    flag.setChanges(false);
    QCOMPARE(seen, (QList<bool>{true, false}));

    // Subscriptions to a flag are weak unless asked otherwise.
    owner.reset();
    QVERIFY(!flag.hasEventListener(changesChanged));
    flag.setChanges(true);
    QCOMPARE(seen.size(), 2);

    const StateInfoChangeEvent original(changesChanged, &flag, true, true);
    const std::unique_ptr<Event> copy = original.clone();
    auto* typed = dynamic_cast<StateInfoChangeEvent*>(copy.get());
    QVERIFY(typed);
    QCOMPARE(typed->type(), changesChanged);
    QCOMPARE(typed->stateControlInfo(), &flag);
    QVERIFY(typed->bubbles() && typed->cancelable());
}

QTEST_GUILESS_MAIN(tst_NavigationModel)
#include "tst_NavigationModel.moc"
