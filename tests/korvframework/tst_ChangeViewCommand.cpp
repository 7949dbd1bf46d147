/*
 * Checks how a MODIFY_VIEW event changes the navigation model's path and which one level, if any,
 * is raised for it. Each data row holds an old path, the state and index that the event carries,
 * and the path and level expected afterwards. The model is a shared singleton, so it is reset
 * before each row. The test then claims levels, puts a probe listener on each, dispatches the
 * event and reads the outcome back from the model.
 */
#include "NavigationModelTestAccess.h"

#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/StateInfoChangeEvent.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "korvframework/model/NavigationModel.h"

#include <QTest>

using namespace lumeth;

class tst_ChangeViewCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void raisesOneLevel_data();
    void raisesOneLevel();
};

void tst_ChangeViewCommand::init() {
    NavigationModelTestAccess::reset();
}

// Level n is raised when the old and new paths first differ at position n + 1: {vm, a, b} and {vm,
// a, c, d} differ at 2, so level 1 is raised. A difference at 0 raises nothing, unless the old
// path was empty.
void tst_ChangeViewCommand::raisesOneLevel_data() {
    QTest::addColumn<QStringList>("oldPath");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("newPath");
    QTest::addColumn<int>("raised"); // -1: none

    using L = QStringList;
    QTest::newRow("empty new path") << L{"vm", "a"} << L{} << 0 << L{} << -1;
    QTest::newRow("first path") << L{} << L{"vm", "login"} << 0 << L{"vm", "login"} << 0;
    QTest::newRow("first difference at 0") << L{"vm", "a"} << L{"x", "a"} << 0 << L{"x", "a"} << -1;
    QTest::newRow("first difference at 1")
        << L{"vm", "login"} << L{"vm", "config"} << 0 << L{"vm", "config"} << 0;
    QTest::newRow("first difference at 2")
        << L{"vm", "a", "b"} << L{"vm", "a", "c", "d"} << 0 << L{"vm", "a", "c", "d"} << 1;
    QTest::newRow("same path") << L{"vm", "a"} << L{"vm", "a"} << 0 << L{"vm", "a"} << -1;
    QTest::newRow("grown") << L{"vm", "a"} << L{"vm", "a", "b"} << 0 << L{"vm", "a", "b"} << 1;
    QTest::newRow("grown from one name") << L{"vm"} << L{"vm", "a"} << 0 << L{"vm", "a"} << 0;
    QTest::newRow("shrunk") << L{"vm", "a", "b"} << L{"vm", "a"} << 0 << L{"vm", "a"} << 1;
    QTest::newRow("shrunk to one name") << L{"vm", "login"} << L{"vm"} << 0 << L{"vm"} << 0;
    QTest::newRow("index 1 keeps the first name") << L{"vm", "x"} << L{"title"} << 1 << L{"vm", "title"} << 0;
    QTest::newRow("index 2 keeps two names") << L{"vm", "a", "b"} << L{"c"} << 2 << L{"vm", "a", "c"} << 1;
    QTest::newRow("index equal to the length appends")
        << L{"vm", "x"} << L{"y"} << 2 << L{"vm", "x", "y"} << 1;
    QTest::newRow("index past the length appends") << L{"vm", "x"} << L{"y"} << 5 << L{"vm", "x", "y"} << 1;
    // The paths first differ at position 5, which would be level 4, but the test claims only
    // levels 0 to 3.
    QTest::newRow("level that has not registered")
        << L{"vm", "a", "b", "c", "d"} << L{"vm", "a", "b", "c", "d", "e"} << 0
        << L{"vm", "a", "b", "c", "d", "e"} << -1;
}

void tst_ChangeViewCommand::raisesOneLevel() {
    QFETCH(QStringList, oldPath);
    QFETCH(QStringList, state);
    QFETCH(int, index);
    QFETCH(QStringList, newPath);
    QFETCH(int, raised);

    NavigationModel& model = NavigationModel::getInstance();
    model.setCurrentState(oldPath);
    const int levels = 4;
    QList<int> raisedLevels;
    for (int level = 0; level < levels; ++level) {
        // Levels are handed out in sequence, so this also fails if the reset did not bring the
        // count back to 0.
        QCOMPARE(model.getNewIndex(), unsigned(level));
        model.navigationFlags().at(level)->addEventListener(
            StateInfoChangeEvent::CHANGES_CHANGED, nullptr, "probe", [&raisedLevels, level](Event& event) {
                // An event whose changes() is false does not count as a raise.
                if (static_cast<StateInfoChangeEvent&>(event).stateControlInfo()->changes())
                    raisedLevels.append(level);
            });
    }

    QVERIFY(ViewStateChangeEvent(ViewStateChangeEvent::MODIFY_VIEW, state, index).dispatch());

    QCOMPARE(model.currentState(), newPath);
    QCOMPARE(model.oldState(), oldPath);
    // Comparing whole lists also catches a level raised twice or a second level raised along with
    // the right one.
    QCOMPARE(raisedLevels, raised < 0 ? QList<int>{} : QList<int>{raised});
    // Raising a level makes the levels after it obsolete.
    QCOMPARE(model.navigationFlags().size(), raised < 0 ? levels : raised + 1);
}

QTEST_APPLESS_MAIN(tst_ChangeViewCommand)
#include "tst_ChangeViewCommand.moc"
