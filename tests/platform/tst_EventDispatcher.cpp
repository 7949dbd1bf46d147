/*
 * Checks in which order, in which phases and for how long listeners are called when an event is
 * dispatched. Nearly every test subscribes listeners that append their names to a shared
 * QStringList, dispatches on the same thread and compares the log straight after dispatchEvent()
 * returns. Listeners come either as a member function of an owner or as a callable with an id and
 * an optional owner, and owners are either QObjects or ListenerOwners. The later tests change the
 * dispatcher, its listeners or their owners while a dispatch is still running.
 */
#include "platform/events/EventDispatcher.h"

#include <QTest>

#include <memory>
#include <optional>

using lumeth::Event;
using lumeth::EventDispatcher;
using lumeth::ListenerOwner;

namespace {

const QString kType = QStringLiteral("ping");

// Records which listeners ran, in order.
struct Recorder : QObject {
    // Borrowed from the test function, whose list must outlive any dispatch that reaches this
    // recorder.
    QStringList* log;
    QString name;
    Recorder(QStringList* log, QString name)
        : log(log)
        , name(std::move(name)) {}
    void onEvent(Event&) { log->append(name); }
    // A second member of the same signature, so that tests can tell subscriptions of one owner
    // apart by the member function alone.
    void onOther(Event&) { log->append(name + "/other"); }
};

// An owner that is not a QObject, so its end can't be noticed through QObject's own means and has
// to come from ListenerOwner.
struct TokenRecorder : ListenerOwner {
    QStringList* log;
    explicit TokenRecorder(QStringList* log)
        : log(log) {}
    void onEvent(Event&) { log->append("token"); }
};

// A dispatcher with a parent, for the capture and bubbling phases.
class ChainedDispatcher : public EventDispatcher {
public:
    explicit ChainedDispatcher(EventDispatcher* parent = nullptr)
        : m_parent(parent) {}
    EventDispatcher* eventParent() const override { return m_parent; }

private:
    // Not owned. The parent has to outlive its children's dispatches, so phases() declares it
    // before the child.
    EventDispatcher* m_parent;
};

} // namespace

class tst_EventDispatcher : public QObject {
    Q_OBJECT

private slots:
    void runsByPriority_data();
    void runsByPriority();
    void phases_data();
    void phases();
    void removesTheListenerAdded();
    void ownerLifetime_data();
    void ownerLifetime();
    void newOwnerAtAGoneOwnersAddress();
    void changesDuringDispatch_data();
    void changesDuringDispatch();
    void reentrantDispatch();
    void listenerExceptionReachesCaller();
    void cancelResult_data();
    void cancelResult();
};

void tst_EventDispatcher::runsByPriority_data() {
    QTest::addColumn<QList<int>>("priorities"); // in subscription order; listener i is named "i"
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("equal priorities in subscription order")
        << QList<int>{0, 0, 0} << QStringList{"0", "1", "2"};
    QTest::newRow("higher first") << QList<int>{1, 5, 3} << QStringList{"1", "2", "0"};
    QTest::newRow("negative after default") << QList<int>{-1, 0} << QStringList{"1", "0"};
    // Priorities 2, 0, 2, 0 put listeners 0 and 2 ahead of 1 and 3, and each pair keeps the order
    // in which it subscribed.
    QTest::newRow("ties keep order among higher ones")
        << QList<int>{2, 0, 2, 0} << QStringList{"0", "2", "1", "3"};
}

void tst_EventDispatcher::runsByPriority() {
    QFETCH(QList<int>, priorities);
    QFETCH(QStringList, expected);

    QStringList log;
    EventDispatcher dispatcher;
    // A QObject can't be copied or moved, and the dispatcher holds its address. The unique_ptr
    // keeps each recorder in place while the vector grows.
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (int i = 0; i < priorities.size(); ++i) {
        recorders.push_back(std::make_unique<Recorder>(&log, QString::number(i)));
        dispatcher.addEventListener(kType, recorders.back().get(), &Recorder::onEvent, false,
                                    priorities.at(i));
    }
    Event event(kType);
    QVERIFY(dispatcher.dispatchEvent(event));
    QCOMPARE(log, expected);
}

void tst_EventDispatcher::phases_data() {
    QTest::addColumn<bool>("onParent");
    QTest::addColumn<bool>("useCapture");
    QTest::addColumn<bool>("bubbles");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("phase");

    const int capturing = int(Event::Phase::Capturing);
    const int atTarget = int(Event::Phase::AtTarget);
    const int bubbling = int(Event::Phase::Bubbling);
    QTest::newRow("target, plain") << false << false << false << true << atTarget;
    // A capture listener is skipped on the target itself and runs only on an ancestor. The phase 0
    // is a filler: phases() compares the phase only when the listener runs.
    QTest::newRow("target, capture: not at target") << false << true << true << false << 0;
    QTest::newRow("parent, capture") << true << true << false << true << capturing;
    QTest::newRow("parent, plain, bubbling event") << true << false << true << true << bubbling;
    QTest::newRow("parent, plain, event that does not bubble") << true << false << false << false << 0;
}

void tst_EventDispatcher::phases() {
    QFETCH(bool, onParent);
    QFETCH(bool, useCapture);
    QFETCH(bool, bubbles);
    QFETCH(bool, runs);
    QFETCH(int, phase);

    ChainedDispatcher parent;
    ChainedDispatcher child(&parent);
    EventDispatcher& listened = onParent ? static_cast<EventDispatcher&>(parent) : child;
    QList<int> phases;
    QList<EventDispatcher*> currentTargets;
    // A null owner ties the subscription to no lifetime. It is then known by type, id and capture
    // flag, which is what the removals below have to repeat.
    listened.addEventListener(
        kType, nullptr, "listener",
        [&](Event& event) {
            phases.append(int(event.eventPhase()));
            currentTargets.append(event.currentTarget());
            // The target stays the child even when the parent's listener runs; only
            // currentTarget() moves along the chain.
            QCOMPARE(event.target(), &child);
        },
        useCapture);

    // willTrigger() looks through the parents as well and is true in all five rows, even where the
    // phase or a missing bubble keeps the listener from running. hasEventListener() answers for
    // the child alone, hence false when the parent holds the listener.
    QCOMPARE(child.willTrigger(kType), true);
    QCOMPARE(child.hasEventListener(kType), !onParent);

    Event event(kType, bubbles);
    child.dispatchEvent(event);
    QCOMPARE(phases.size(), runs ? 1 : 0);
    if (runs) {
        QCOMPARE(phases.first(), phase);
        QCOMPARE(currentTargets.first(), &listened);
    }

    // The capture flag is part of the subscription's identity.
    listened.removeEventListener(kType, nullptr, "listener", !useCapture);
    QVERIFY(listened.hasEventListener(kType));
    listened.removeEventListener(kType, nullptr, "listener", useCapture);
    QVERIFY(!listened.hasEventListener(kType));
    QVERIFY(!child.willTrigger(kType));
}

void tst_EventDispatcher::removesTheListenerAdded() {
    QStringList log;
    EventDispatcher dispatcher;
    Recorder a(&log, "a");
    Recorder b(&log, "b");
    dispatcher.addEventListener(kType, &a, &Recorder::onEvent);
    // Adding an equal subscription has no effect: "a" appears once in the log, and a single
    // removal further down is enough to silence it.
    dispatcher.addEventListener(kType, &a, &Recorder::onEvent); // the same subscription again
    dispatcher.addEventListener(kType, &a, &Recorder::onOther);
    dispatcher.addEventListener(kType, &b, &Recorder::onEvent);
    // A lambda can't be compared with another one, so a callable is recognised by its owner and
    // id.
    dispatcher.addEventListener(kType, &a, "id", [&](Event&) { log.append("a/id"); });
    Event first(kType);
    dispatcher.dispatchEvent(first);
    QCOMPARE(log, (QStringList{"a", "a/other", "b", "a/id"}));

    dispatcher.removeEventListener(kType, &a, &Recorder::onEvent);
    dispatcher.removeEventListener(kType, &b, "id"); // another owner's id: nothing
    // The owner and member match but the type doesn't, so b stays subscribed to kType and still
    // appears in the second log.
    dispatcher.removeEventListener(QStringLiteral("other"), &b, &Recorder::onEvent);
    log.clear();
    Event second(kType);
    dispatcher.dispatchEvent(second);
    QCOMPARE(log, (QStringList{"a/other", "b", "a/id"}));

    dispatcher.removeEventListener(kType, &a, &Recorder::onOther);
    dispatcher.removeEventListener(kType, &b, &Recorder::onEvent);
    dispatcher.removeEventListener(kType, &a, "id");
    // With the last of the four subscriptions gone, the type counts as having no listener.
    QVERIFY(!dispatcher.hasEventListener(kType));
}

void tst_EventDispatcher::ownerLifetime_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("weak");
    QTest::addColumn<bool>("runsAfterOwnerIsGone");

    // A member function can't run without its object, so its subscription ends with the owner
    // whether weak or strong. For a callable the weak flag decides: weak ends with the owner,
    // strong goes on.
    QTest::newRow("member of a QObject, weak") << "qobject member" << true << false;
    QTest::newRow("member of a QObject, strong") << "qobject member" << false << false;
    QTest::newRow("member of a ListenerOwner, weak") << "token member" << true << false;
    QTest::newRow("member of a ListenerOwner, strong") << "token member" << false << false;
    QTest::newRow("callable owned by a QObject, weak") << "qobject callable" << true << false;
    QTest::newRow("callable owned by a QObject, strong") << "qobject callable" << false << true;
    QTest::newRow("callable owned by a ListenerOwner, weak") << "token callable" << true << false;
    QTest::newRow("callable owned by a ListenerOwner, strong") << "token callable" << false << true;
}

void tst_EventDispatcher::ownerLifetime() {
    QFETCH(QString, form);
    QFETCH(bool, weak);
    QFETCH(bool, runsAfterOwnerIsGone);

    QStringList log;
    EventDispatcher dispatcher;
    auto object = std::make_unique<Recorder>(&log, "member");
    auto token = std::make_unique<TokenRecorder>(&log);
    // Captures only the log and never an owner, so the strong form can still run after both owners
    // are destroyed.
    const auto callable = [&log](Event&) { log.append("callable"); };
    if (form == "qobject member")
        dispatcher.addEventListener(kType, object.get(), &Recorder::onEvent, false, 0, weak);
    else if (form == "token member")
        dispatcher.addEventListener(kType, token.get(), &TokenRecorder::onEvent, false, 0, weak);
    else if (form == "qobject callable")
        dispatcher.addEventListener(kType, object.get(), "id", callable, false, 0, weak);
    else
        dispatcher.addEventListener(kType, token.get(), "id", callable, false, 0, weak);

    Event before(kType);
    dispatcher.dispatchEvent(before);
    QCOMPARE(log.size(), 1);

    // Both are destroyed in each row, though only one of them owns the subscription under test.
    object.reset();
    token.reset();
    // Asked before another dispatch takes place, so an ended subscription must already be left out
    // of the answer at this point.
    QCOMPARE(dispatcher.hasEventListener(kType), runsAfterOwnerIsGone);
    Event after(kType);
    dispatcher.dispatchEvent(after);
    QCOMPARE(log.size(), runsAfterOwnerIsGone ? 2 : 1);
}

void tst_EventDispatcher::newOwnerAtAGoneOwnersAddress() {
    QStringList log;
    EventDispatcher dispatcher;
    // An optional keeps its value inside itself, so emplace() destroys the first owner and builds
    // the second in the same storage. That makes the reuse of an address certain instead of a
    // matter of luck with the heap.
    std::optional<TokenRecorder> owner(std::in_place, &log);
    const ListenerOwner* address = &*owner;
    dispatcher.addEventListener(kType, &*owner, "id", [&log](Event&) { log.append("gone owner's"); });
    owner.emplace(&log); // the same storage: the same address
    // Confirms the condition the test rests on: with two different addresses the rest would prove
    // nothing.
    QCOMPARE(static_cast<const ListenerOwner*>(&*owner), address);
    // Same type, same id, same address, but another owner. If owners were told apart by address
    // alone, this would count as a repeat and be dropped.
    dispatcher.addEventListener(kType, &*owner, "id", [&log](Event&) { log.append("new owner's"); });

    Event both(kType);
    dispatcher.dispatchEvent(both);
    QCOMPARE(log, (QStringList{"gone owner's", "new owner's"}));

    log.clear();
    // Removes only the subscription of the living owner. The older one is strong by default and
    // goes on running.
    dispatcher.removeEventListener(kType, &*owner, "id");
    Event after(kType);
    dispatcher.dispatchEvent(after);
    QCOMPARE(log, QStringList{"gone owner's"});
}

void tst_EventDispatcher::changesDuringDispatch_data() {
    QTest::addColumn<QString>("change"); // what the first listener does during the first dispatch
    QTest::addColumn<QStringList>("firstDispatch");
    QTest::addColumn<QStringList>("secondDispatch");

    // A third listener after the one changed: a removal skips that one only, not the rest.
    QTest::newRow("removes a later listener")
        << "remove later" << QStringList{"first", "third"} << QStringList{"first", "third"};
    QTest::newRow("removes itself") << "remove itself" << QStringList{"first", "second", "third"}
                                    << QStringList{"second", "third"};
    // A listener added during a dispatch waits for the next one. The following row shows that this
    // holds even when its priority would place it ahead of the listener now running.
    QTest::newRow("adds a listener") << "add" << QStringList{"first", "second", "third"}
                                     << QStringList{"first", "second", "third", "added"};
    QTest::newRow("adds a listener of higher priority")
        << "add first" << QStringList{"first", "second", "third"}
        << QStringList{"added", "first", "second", "third"};
    QTest::newRow("destroys a later listener's owner")
        << "destroy later owner" << QStringList{"first", "third"} << QStringList{"first", "third"};
    // The listeners not yet reached are dropped along with the dispatcher. The second list is
    // empty because nothing is left to dispatch on.
    QTest::newRow("destroys the dispatcher") << "destroy dispatcher" << QStringList{"first"} << QStringList{};
}

void tst_EventDispatcher::changesDuringDispatch() {
    QFETCH(QString, change);
    QFETCH(QStringList, firstDispatch);
    QFETCH(QStringList, secondDispatch);

    QStringList log;
    auto dispatcher = std::make_unique<EventDispatcher>();
    // Held by pointer so that the first listener can destroy this owner in the middle of the
    // dispatch.
    auto second = std::make_unique<Recorder>(&log, "second");
    Recorder third(&log, "third");
    Recorder added(&log, "added");
    bool changed = false;
    dispatcher->addEventListener(kType, nullptr, "first", [&](Event&) {
        log.append("first");
        if (changed)
            return;
        // The change is made once, so the second dispatch shows its lasting effect without
        // repeating it. The flag is set before the change because the row that destroys the
        // dispatcher also gives up the subscription this lambda belongs to.
        changed = true;
        if (change == "remove later")
            dispatcher->removeEventListener(kType, second.get(), &Recorder::onEvent);
        else if (change == "remove itself")
            dispatcher->removeEventListener(kType, nullptr, "first");
        else if (change == "add")
            dispatcher->addEventListener(kType, &added, &Recorder::onEvent);
        else if (change == "add first")
            dispatcher->addEventListener(kType, &added, &Recorder::onEvent, false, 1);
        else if (change == "destroy later owner")
            second.reset();
        else if (change == "destroy dispatcher")
            dispatcher.reset();
    });
    dispatcher->addEventListener(kType, second.get(), &Recorder::onEvent);
    dispatcher->addEventListener(kType, &third, &Recorder::onEvent);

    Event first(kType);
    // The call goes through a plain pointer because the first listener may reset the unique_ptr
    // while dispatchEvent() is still running.
    EventDispatcher* target = dispatcher.get();
    target->dispatchEvent(first);
    QCOMPARE(log, firstDispatch);

    log.clear();
    // Null after the row that destroys the dispatcher; the log then stays empty, as that row
    // expects.
    if (dispatcher) {
        Event again(kType);
        dispatcher->dispatchEvent(again);
    }
    QCOMPARE(log, secondDispatch);
}

void tst_EventDispatcher::reentrantDispatch() {
    QStringList log;
    EventDispatcher dispatcher;
    const QString inner = QStringLiteral("inner");
    dispatcher.addEventListener(kType, nullptr, "outer", [&](Event&) {
        log.append("outer begins");
        // The nested dispatch has its own Event and finishes before the outer listener goes on, so
        // "inner" falls between the two outer entries. The outer dispatch then continues with
        // "after".
        Event nested(inner);
        dispatcher.dispatchEvent(nested);
        log.append("outer ends");
    });
    dispatcher.addEventListener(kType, nullptr, "after", [&](Event&) { log.append("after"); });
    dispatcher.addEventListener(inner, nullptr, "inner", [&](Event&) { log.append("inner"); });
    Event event(kType);
    dispatcher.dispatchEvent(event);
    QCOMPARE(log, (QStringList{"outer begins", "inner", "outer ends", "after"}));
}

void tst_EventDispatcher::listenerExceptionReachesCaller() {
    QStringList log;
    EventDispatcher dispatcher;
    dispatcher.addEventListener(kType, nullptr, "throws", [&](Event&) {
        log.append("throws");
        // The dispatcher doesn't catch this: it leaves dispatchEvent() at once, and the listener
        // after it is not called.
        throw std::runtime_error("refused");
    });
    dispatcher.addEventListener(kType, nullptr, "later", [&](Event&) { log.append("later"); });
    Event event(kType);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dispatcher.dispatchEvent(event));
    QCOMPARE(log, QStringList{"throws"});
    Event again(kType);
    // The first exception leaves the dispatcher usable and the subscription in place: the same
    // listener runs and throws again, and "later" is still not reached.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, dispatcher.dispatchEvent(again));
    QCOMPARE(log, (QStringList{"throws", "throws"}));
}

void tst_EventDispatcher::cancelResult_data() {
    QTest::addColumn<bool>("cancelable");
    QTest::addColumn<bool>("listenerCancels");
    QTest::addColumn<bool>("result");

    // The result is false only when the event can be cancelled and a listener did cancel it.
    QTest::newRow("cancelable, cancelled") << true << true << false;
    QTest::newRow("cancelable, not cancelled") << true << false << true;
    QTest::newRow("not cancelable, cancel ignored") << false << true << true;
}

void tst_EventDispatcher::cancelResult() {
    QFETCH(bool, cancelable);
    QFETCH(bool, listenerCancels);
    QFETCH(bool, result);

    EventDispatcher dispatcher;
    bool laterRan = false;
    dispatcher.addEventListener(kType, nullptr, "cancel", [&](Event& event) {
        if (listenerCancels)
            event.preventDefault();
    });
    dispatcher.addEventListener(kType, nullptr, "later", [&](Event&) { laterRan = true; });
    // The second argument is bubbling and the third is whether the event can be cancelled.
    Event event(kType, false, cancelable);
    QCOMPARE(dispatcher.dispatchEvent(event), result);
    QCOMPARE(event.isDefaultPrevented(), !result);
    QVERIFY(laterRan); // cancelling stops no listener

    // This event could be cancelled, but with no listener for its type nobody does, so the result
    // is true.
    Event unheard(QStringLiteral("nobody listens"), false, true);
    QVERIFY(dispatcher.dispatchEvent(unheard));
}

// Dispatching is an ordinary synchronous call that needs no event loop, so the tests run without
// an application object.
QTEST_APPLESS_MAIN(tst_EventDispatcher)
#include "tst_EventDispatcher.moc"
