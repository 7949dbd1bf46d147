/*
 * Exercises the registry that ties event types to command classes and runs them when such an event
 * is dispatched on the shared channel. The commands used here write to a global log, and the tests
 * compare that log with the expected order and number of runs. The channel outlives each test, so
 * a test's subscriptions have to end with its registry or be removed by hand; otherwise they would
 * be heard in later tests.
 */
#include "korvframework/controller/KorvController.h"
#include "korvframework/event/KorvEvent.h"
#include "korvframework/event/KorvEventDispatcher.h"
#include "korvframework/exception/KorvException.h"

#include <QTest>

#include <functional>

using namespace lumeth;

namespace registrytest {

QStringList commandLog;
int made = 0;
// Called from within First's execute(), so that a test can change the registry in the middle of a
// dispatch.
std::function<void()> onFirstExecute;

// Each object logs its class, the serial number of its making and the event's type.
template <int N> struct Logged : IKorvCommand {
    // The initializer runs once per constructed object, so a number that repeats in the log would
    // mean an object was reused. "2#3 t" reads: class 2, third object made since init(), event
    // type t.
    const int serial = ++made;
    void execute(KorvEvent& event) override {
        commandLog.append(QStringLiteral("%1#%2 %3").arg(N).arg(serial).arg(event.type()));
        if (N == 1 && onFirstExecute)
            onFirstExecute();
    }
};
using First = Logged<1>;
using Second = Logged<2>;

// Logs before it throws, so the log shows that the command was reached.
struct Throws : IKorvCommand {
    void execute(KorvEvent&) override {
        commandLog.append("throws");
        throw KorvException(KorvException::COMMAND_NOT_FOUND, "x");
    }
};

// Opens the protected parts of the registry.
struct Registry : KorvController {
    using KorvController::commands;
    using KorvController::getCommand;

    // Lists the classes in the order in which the registry holds them. getCommand() throws for a
    // type without classes, so ask only for types that have one.
    [[nodiscard]] QStringList classNames(const QString& type) const {
        QStringList names;
        for (const KorvCommandClass& commandClass : getCommand(type))
            names.append(commandClass.name());
        return names;
    }
};

} // namespace registrytest

using namespace registrytest;

class tst_KorvController : public QObject {
    Q_OBJECT

private slots:
    void init();
    void registersModifyViewAtConstruction();
    void channelSubscriptionsAreStrongUnlessAskedOtherwise();
    void runsFreshObjectsInRegistrationOrder();
    void refusals_data();
    void refusals();
    void removingLastClassEndsSubscription();
    void classAddedDuringDispatchRunsFromNextEvent();
    void commandExceptionStopsLaterClasses();

private:
    const QString type = QStringLiteral("t");
    // Removal goes by class name, so the names are taken from KorvCommandClass itself and not
    // spelled out here.
    const QString firstName = KorvCommandClass::of<First>().name();
    const QString secondName = KorvCommandClass::of<Second>().name();
};

// Qt Test calls this before each test function and each data row, so serial numbers start at 1
// every time.
void tst_KorvController::init() {
    commandLog.clear();
    made = 0;
    onFirstExecute = nullptr;
}

// The subscription must live exactly as long as the registry. The first check also needs that no
// other registry is alive in the process.
void tst_KorvController::registersModifyViewAtConstruction() {
    auto& channel = KorvEventDispatcher::getInstance();
    QVERIFY(!channel.hasEventListener("modifyView"));
    {
        Registry registry;
        QCOMPARE(registry.classNames("modifyView"), QStringList{"lumeth::ChangeViewCommand"});
        QCOMPARE(registry.commands.size(), 1);
        QVERIFY(channel.hasEventListener("modifyView"));
    }
    QVERIFY(!channel.hasEventListener("modifyView"));
}

void tst_KorvController::channelSubscriptionsAreStrongUnlessAskedOtherwise() {
    auto& channel = KorvEventDispatcher::getInstance();
    int heard = 0;
    auto owner = std::make_unique<ListenerOwner>();
    channel.addEventListener(type, owner.get(), "probe", [&heard](Event&) { ++heard; });
    // Only the gone owner's address names its subscription now.
    const volatile quintptr address = reinterpret_cast<quintptr>(owner.get());
    // The listener must still be called after its owner is destroyed: a strong subscription does
    // not end with the owner.
    owner.reset();
    QVERIFY(channel.hasEventListener(type));
    KorvEvent(type).dispatch();
    QCOMPARE(heard, 1);
    // Without this removal the channel would keep a lambda that refers to the local counter.
    channel.removeEventListener(type, reinterpret_cast<ListenerOwner*>(quintptr(address)), "probe");
    QVERIFY(!channel.hasEventListener(type));

    // Asked for, a subscription is weak.
    owner = std::make_unique<ListenerOwner>();
    channel.addEventListener(
        type, owner.get(), "probe", [&heard](Event&) { ++heard; }, false, 0, true);
    // No removal call follows: the weak subscription has to be gone once its owner is.
    owner.reset();
    QVERIFY(!channel.hasEventListener(type));
}

void tst_KorvController::runsFreshObjectsInRegistrationOrder() {
    Registry registry;
    // Second is registered before First, so the expected log can only come from registration
    // order, not from class numbers.
    registry.addCommand<Second>(type);
    registry.addCommand<First>(type);
    QVERIFY(KorvEvent(type).dispatch());
    KorvEvent(type).dispatch();
    QCOMPARE(commandLog, (QStringList{"2#1 t", "1#2 t", "2#3 t", "1#4 t"}));

    // An event that nobody listens for still reports success and runs no command.
    QVERIFY(KorvEvent("nobody").dispatch());
    QCOMPARE(commandLog.size(), 4);
}

// Each row makes one call that must throw, against a registry that already holds First for "t".
// The expected message is the template, then the same text with {0} filled in; without a
// placeholder both halves are equal.
void tst_KorvController::refusals_data() {
    QTest::addColumn<std::function<void(Registry&)>>("call");
    QTest::addColumn<QString>("message");

    using F = std::function<void(Registry&)>;
    const QString nameNull =
        "The 'commandName' argument cannot be null: The 'commandName' argument cannot be null";
    QTest::newRow("add without name") << F([](Registry& r) { r.addCommand<Second>(QString()); }) << nameNull;
    QTest::newRow("add without class")
        << F([](Registry& r) { r.addCommand("t", KorvCommandClass()); })
        << "The 'commandRef' argument cannot be null: The 'commandRef' argument cannot be null";
    // Both arguments are bad here, so the message tells which one is checked first.
    QTest::newRow("name checked before class")
        << F([](Registry& r) { r.addCommand(QString(), KorvCommandClass()); }) << nameNull;
    QTest::newRow("class already registered for the type")
        << F([](Registry& r) { r.addCommand<First>("t"); })
        << "Command already registered for {0}: Command already registered for t";
    QTest::newRow("remove without name")
        << F([](Registry& r) { r.removeCommand(QString(), "x"); }) << nameNull;
    QTest::newRow("remove from a type without classes")
        << F([](Registry& r) { r.removeCommand("u", "x"); })
        << "Command not registered for {0}: Command not registered for u";
    QTest::newRow("classes of a type without classes")
        << F([](Registry& r) { (void)r.getCommand("u"); })
        << "Command not found for {0}: Command not found for u";
}

void tst_KorvController::refusals() {
    QFETCH(std::function<void(Registry&)>, call);
    QFETCH(QString, message);

    Registry registry;
    registry.addCommand<First>(type);
    try {
        call(registry);
        // Reached only if the call did not throw.
        QFAIL("not refused");
    } catch (const KorvException& refusal) {
        QCOMPARE(refusal.message(), message);
    }
    // A refusal leaves the registry as it was.
    QCOMPARE(registry.classNames(type), QStringList{firstName});
    // The two types are modifyView, registered by the constructor, and "t".
    QCOMPARE(registry.commands.size(), 2);
    QVERIFY(!KorvEventDispatcher::getInstance().hasEventListener("u"));
    KorvEvent(type).dispatch();
    // A single entry shows that the refused second registration of First did not make it run
    // twice.
    QCOMPARE(commandLog, QStringList{"1#1 t"});
}

void tst_KorvController::removingLastClassEndsSubscription() {
    auto& channel = KorvEventDispatcher::getInstance();
    Registry registry;
    registry.addCommand<First>(type);
    registry.addCommand<Second>(type);

    // An unknown class name is ignored when the type has classes; only a type without classes
    // makes removal throw.
    registry.removeCommand(type, "no such class");
    QCOMPARE(registry.classNames(type), (QStringList{firstName, secondName}));

    registry.removeCommand(type, firstName);
    QCOMPARE(registry.classNames(type), QStringList{secondName});
    QVERIFY(channel.hasEventListener(type));

    registry.removeCommand(type, secondName);
    // Removing the last class must drop the type's entry as well, not leave an empty list behind.
    QVERIFY(!registry.commands.contains(type));
    QVERIFY(!channel.hasEventListener(type));
    QVERIFY(KorvEvent(type).dispatch());
    QVERIFY(commandLog.isEmpty());

    registry.addCommand<First>(type);
    QVERIFY(channel.hasEventListener(type));
    KorvEvent(type).dispatch();
    // Serial 1 shows that neither adding nor removing classes constructs a command object.
    QCOMPARE(commandLog, QStringList{"1#1 t"});
}

// The running dispatch keeps to the classes it started with: Second, added while First executes,
// is missing from the first log and appears as "2#3 t" after the next event.
void tst_KorvController::classAddedDuringDispatchRunsFromNextEvent() {
    Registry registry;
    registry.addCommand<First>(type);
    onFirstExecute = [&] {
        onFirstExecute = nullptr;
        registry.addCommand<Second>(type);
    };
    KorvEvent(type).dispatch();
    QCOMPARE(commandLog, QStringList{"1#1 t"});
    KorvEvent(type).dispatch();
    QCOMPARE(commandLog, (QStringList{"1#1 t", "1#2 t", "2#3 t"}));
}

// The exception passes through dispatch() to the caller, and Second, registered after the throwing
// class, does not run.
void tst_KorvController::commandExceptionStopsLaterClasses() {
    Registry registry;
    registry.addCommand<First>(type);
    registry.addCommand<Throws>(type);
    registry.addCommand<Second>(type);
    QVERIFY_THROWS_EXCEPTION(KorvException, KorvEvent(type).dispatch());
    QCOMPARE(commandLog, (QStringList{"1#1 t", "throws"}));
    // The registry goes on working for the next event.
    QVERIFY_THROWS_EXCEPTION(KorvException, KorvEvent(type).dispatch());
    // Two entries per dispatch, First and Throws, make four.
    QCOMPARE(commandLog.size(), 4);
}

// No application object is created, so these tests cannot rely on a running event loop.
QTEST_APPLESS_MAIN(tst_KorvController)
#include "tst_KorvController.moc"
