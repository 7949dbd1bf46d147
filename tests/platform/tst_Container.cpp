/*
 * Checks the container's contract: the wiring of objects, the delivery of messages, the life of
 * commands and the wiring of widgets as they enter and leave the display. The helper classes
 * append a line to one shared trace whenever they are wired, called or destroyed, and a test
 * passes when the trace equals the expected list. Order is thus checked together with content.
 * Contract rows carry a scenario function that fills a container and sends messages; view rows
 * carry a list of named steps. The shared state is reset before each row.
 */
#include "platform/container/Container.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace lumeth;

namespace {

// The log that the helpers write to and the tests compare. Rows that are not about wiring clear it
// after configure(), to drop the wiring lines.
QStringList trace;

struct Ping : Message {
    QString text;
    explicit Ping(QString t = {})
        : text(std::move(t)) {}
};
struct Pong : Message {};
// Has no receiver of its own. Sending one shows that a handler for Ping is not called for a class
// derived from it.
struct DerivedPing : Ping {};
struct Unheard : Message {};
struct Run : Message {};
// outcome: "pending"; "finished" or "failed" before execute returns; "cached" (no request);
// "orphan" (a request owned by `orphanage`, not by the command).
struct Fetch : Message {
    QString outcome;
    explicit Fetch(QString o = "pending")
        : outcome(std::move(o)) {}
};
struct Boom : Message {};

// Constants is registered under this interface, so that a lookup by interface can be told from one
// by concrete class.
class IConstants {
public:
    virtual ~IConstants() = default;
    [[nodiscard]] virtual int defaultCount() const = 0;
};

class Constants : public IConstants {
public:
    [[nodiscard]] int defaultCount() const override { return 50; }
};

class Model {
public:
    // Raised by SyncCommand. Because the model outlives the commands, it goes on counting while
    // their own counters start afresh.
    int counter = 0;
    void wire(Injector&) { trace << "model.wire"; }
    void init() { trace << "model.init"; }
};

// Long-lived: keeps its count between messages and sends Pong from inside its handler.
class Service {
public:
    // get() gives null for an object the container lacks, and the trace line allows for that:
    // without a model and constants it reads "model=no constants=0".
    void wire(Injector& injector) {
        m_model = injector.get<Model>();
        m_constants = injector.get<IConstants>("constants");
        m_dispatcher = injector.dispatcher();
        injector.handle<Ping>(this, &Service::onPing);
        trace << QString("service.wire model=%1 constants=%2")
                     .arg(m_model ? "yes" : "no")
                     .arg(m_constants ? m_constants->defaultCount() : 0);
    }
    void init() { trace << "service.init"; }
    // The Pong is sent between the two trace lines, so a "pong" between "ping a #1" and "ping a
    // done" proves that the nested message was handled before dispatch() returned.
    void onPing(const Ping& ping) {
        ++m_pings;
        trace << QString("ping %1 #%2").arg(ping.text).arg(m_pings);
        m_dispatcher.dispatch(Pong());
        trace << QString("ping %1 done").arg(ping.text);
    }

private:
    Model* m_model = nullptr;
    IConstants* m_constants = nullptr;
    Dispatcher m_dispatcher;
    int m_pings = 0;
};

// Sends a Ping from inside its handler of Ping ("outer" sends "inner").
class Relay {
public:
    void wire(Injector& injector) {
        m_dispatcher = injector.dispatcher();
        injector.handle<Ping>(this, &Relay::onPing);
    }
    void onPing(const Ping& ping) {
        trace << QString("relay %1 begins").arg(ping.text);
        // Only "outer" sends again; without this test the handler would call itself without end.
        if (ping.text == "outer")
            m_dispatcher.dispatch(Ping("inner"));
        trace << QString("relay %1 ends").arg(ping.text);
    }

private:
    Dispatcher m_dispatcher;
};

class Listener {
public:
    void wire(Injector& injector) {
        injector.handle<Pong>([](const Pong&) { trace << "pong"; });
        injector.handle<Boom>([](const Boom&) { trace << "listener boom"; });
    }
};

class Thrower {
public:
    void wire(Injector& injector) {
        // The exception text must stay out of the log: the warning expected in the containment row
        // ends right after the exception's type.
        injector.handle<Boom>([](const Boom&) {
            trace << "thrower boom";
            throw std::runtime_error("secret 1234");
        });
    }
};

// Numbers the commands of both classes in the order they are made, so that "#1" and "#2" in the
// trace tell instances apart. init() sets it back to 0.
int commandsMade = 0;

class SyncCommand {
public:
    SyncCommand()
        : m_number(++commandsMade) {}
    // The destructor's line shows when the container drops the command.
    ~SyncCommand() { trace << QString("~sync#%1").arg(m_number); }
    void wire(Injector& injector) {
        m_model = injector.get<Model>();
        m_dispatcher = injector.dispatcher();
    }
    // Returns nothing, so the command is complete when this returns and result() follows without
    // text. m_runs shows 1 for a fresh command, while the model's counter goes on rising. The
    // model is used without a null check, so rows that send Run must add one first.
    void execute(const Run&) {
        ++m_runs;
        trace << QString("execute#%1 runs=%2 model=%3").arg(m_number).arg(m_runs).arg(++m_model->counter);
        m_dispatcher.dispatch(Pong());
    }
    void result() { trace << QString("result()#%1").arg(m_number); }

private:
    int m_number;
    int m_runs = 0;
    Model* m_model = nullptr;
    Dispatcher m_dispatcher;
};

// Does not own the request. It goes stale when the command or orphanage that owns the request is
// destroyed, so use it only while that owner lives.
PendingRequest* lastRequest = nullptr;
bool throwInResult = false;
std::function<void()> afterResult; // run at the end of an AsyncCommand's result
// Has to be set before a Fetch("orphan") is sent. init() does not reset it, and it points to a
// local object of the row that set it.
QObject* orphanage = nullptr;      // owns the requests of Fetch("orphan")

class AsyncCommand {
public:
    AsyncCommand()
        : m_number(++commandsMade) {}
    ~AsyncCommand() { trace << QString("~async#%1").arg(m_number); }
    // The command owns its request, so it is dropped only after the request's signal returned.
    PendingRequest* execute(const Fetch& fetch) {
        trace << QString("execute#%1").arg(m_number);
        // Null means there is nothing to wait for; the container then calls result() with an empty
        // text.
        if (fetch.outcome == "cached")
            return nullptr;
        // With an owner outside the command, a row can destroy the request while the command
        // waits, or keep it beyond the life of the container.
        if (fetch.outcome == "orphan") {
            lastRequest = new PendingRequest(orphanage);
            return lastRequest;
        }
        m_request = std::make_unique<PendingRequest>();
        // The request ends before the container has received it, so its signal finds no listener
        // there. The container has to notice the outcome after execute() returns.
        if (fetch.outcome == "finished")
            m_request->finish("early body");
        else if (fetch.outcome == "failed")
            m_request->fail("early reason");
        lastRequest = m_request.get();
        return m_request.get();
    }
    // The call is logged before it can throw, so a failing result still leaves its line ahead of
    // the error line. afterResult comes last because it may delete the container that is making
    // this call.
    void result(const QString& text) {
        trace << QString("result(%1)#%2").arg(text).arg(m_number);
        if (throwInResult)
            throw std::runtime_error("unreadable");
        if (afterResult)
            afterResult();
    }
    void error(const QString& failure) { trace << QString("error(%1)#%2").arg(failure).arg(m_number); }

private:
    int m_number;
    std::unique_ptr<PendingRequest> m_request;
};

// Throws an int, which is no std::exception, so the log can only say "unknown exception". A throw
// from execute() does not lead to error(): the expected trace has no "command error".
class ThrowingCommand {
public:
    void execute(const Boom&) {
        trace << "command boom";
        throw 42;
    }
    void error(const QString&) { trace << "command error"; }
};

// Delivers the pending deferred deletions, then writes the mark. Commands dropped that way have
// their destructor line before the mark; a command still waiting has none.
void afterTurn(const QString& mark) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    trace << mark;
}

// A plain widget that the container wires while it is in the display.
class View : public QWidget {
public:
    using QWidget::QWidget;
    // Stores its dispatcher in a public field, so that a test can send through it after the view
    // has been unwired. wirings counts the calls, which shows a view wired twice or wired again.
    void wire(Injector& injector) {
        ++wirings;
        dispatcher = injector.dispatcher();
        injector.handle<Ping>([](const Ping&) { trace << "view ping"; });
        trace << "view.wire";
    }
    void init() { trace << "view.init"; }

    Dispatcher dispatcher;
    int wirings = 0;
};

} // namespace

using Scenario = std::function<void(Container&)>;
// Lets a std::function travel through a Qt Test data column, which stores its values by meta-type.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Scenario)

class tst_Container : public QObject {
    Q_OBJECT

private slots:
    void init();
    void contract_data();
    void contract();
    void viewWiring_data();
    void viewWiring();
};

// Qt Test calls this before every data row, so numbering and trace start afresh and a hook set by
// one row does not reach the next.
void tst_Container::init() {
    trace.clear();
    commandsMade = 0;
    lastRequest = nullptr;
    throwInResult = false;
    afterResult = nullptr;
}

void tst_Container::contract_data() {
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QStringList>("expected");

    // The scenarios capture this by value, because they run after contract_data() has returned.
    // The service needs the model and the constants, so all three are added before build() starts
    // the wiring.
    const auto configure = [](Container& c) {
        c.add(std::make_unique<Model>(), "model");
        c.add<Constants, IConstants>(std::make_unique<Constants>(), "constants");
        c.add(std::make_unique<Service>());
        c.add(std::make_unique<Listener>());
        c.map<Run, SyncCommand>();
        c.map<Fetch, AsyncCommand>();
        c.build();
    };

    // The init hooks form a second pass: "model.init" comes after "service.wire", so an init hook
    // can count on every object being wired.
    QTest::newRow("objects wired in order, then their init hooks")
        << Scenario(configure)
        << QStringList{"model.wire", "service.wire model=yes constants=50", "model.init", "service.init"};

    QTest::newRow("by type, by id, under an interface, ambiguous") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        // A second object of class Constants makes a lookup by that type alone ambiguous, while a
        // lookup by id still finds the right one.
        c.add(std::make_unique<Constants>(), "other");
        trace << QString("by id %1").arg(c.get<IConstants>("constants") == c.get<Constants>("constants"));
        // Has to be set before the call that warns. If the warning does not come, the row fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object \"constants\" of type .*Model"));
        trace << QString("wrong type %1").arg(c.get<Model>("constants") == nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("2 objects of type"));
        trace << QString("ambiguous %1").arg(c.get<Constants>() == nullptr);
    }) << QStringList{"by id 1", "wrong type 1", "ambiguous 1"};

    QTest::newRow("nested delivery: a message sent inside a receiver is handled first")
        << Scenario([=](Container& c) {
               // Expected: the receiver finishes completely, nested Pong included, before the
               // sender goes on.
               configure(c);
               trace.clear();
               c.dispatcher().dispatch(Ping("a"));
               trace << "sender goes on";
           })
        << QStringList{"ping a #1", "pong", "ping a done", "sender goes on"};

    QTest::newRow("nested delivery of the class being delivered: the inner one first")
        << Scenario([](Container& c) {
               // Only the relay listens here, so the trace holds nothing but the nesting: "inner"
               // begins and ends between the two lines of "outer".
               c.add(std::make_unique<Relay>());
               c.build();
               c.dispatcher().dispatch(Ping("outer"));
               trace << "sender goes on";
           })
        << QStringList{"relay outer begins", "relay inner begins", "relay inner ends", "relay outer ends",
                       "sender goes on"};

    QTest::newRow("receivers chosen by the dynamic class, a message without receiver dropped")
        << Scenario([=](Container& c) {
               configure(c);
               trace.clear();
               // Makes any warning fail the row, so the messages nobody receives have to be
               // dropped silently.
               QTest::failOnWarning(QRegularExpression(".*"));
               const Ping ping("b");
               // Sent through a base reference, the message must still reach the handler for Ping.
               const Message& asBase = ping;
               c.dispatcher()(asBase);
               c.dispatcher().dispatch(DerivedPing());
               c.dispatcher().dispatch(Unheard());
               // A Dispatcher made on its own is tied to no container, so even a class with a
               // handler elsewhere reaches no one.
               Dispatcher().dispatch(Ping("never"));
               trace << "done";
           })
        << QStringList{"ping b #1", "pong", "ping b done", "done"};

    // The same service object gets both messages, so its counter goes from #1 to #2.
    QTest::newRow("long-lived command keeps its state") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        c.dispatcher().dispatch(Ping("x"));
        c.dispatcher().dispatch(Ping("y"));
    }) << QStringList{"ping x #1", "pong", "ping x done", "ping y #2", "pong", "ping y done"};

    QTest::newRow("unwired owner receives nothing, its dispatch function reaches no one")
        << Scenario([](Container& c) {
               c.add(std::make_unique<Listener>());
               c.build();
               // Not owned by the container, only wired by it. Neither a model nor constants were
               // added, hence the two warnings and "model=no constants=0". wire() also runs
               // init().
               Service outside;
               QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object of type .*Model"));
               QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no object \"constants\""));
               c.wire(outside);
               c.dispatcher().dispatch(Ping("wired"));
               c.unwire(outside);
               trace << QString("wired %1").arg(c.isWired(outside));
               c.dispatcher().dispatch(Ping("unwired"));
               // Called directly, the handler still runs, and it counts #2 because the "unwired"
               // Ping never arrived. No "pong" follows, since unwiring cut off the stored
               // dispatcher.
               outside.onPing(Ping("direct")); // its own dispatcher no longer delivers Pong
           })
        << QStringList{"service.wire model=no constants=0",
                       "service.init",
                       "ping wired #1",
                       "pong",
                       "ping wired done",
                       "wired 0",
                       "ping direct #2",
                       "ping direct done"};

    QTest::newRow("a fresh command per message, result() after a synchronous execute")
        << Scenario([=](Container& c) {
               configure(c);
               trace.clear();
               // Both commands show runs=1, so each is a new object; model=1 and then model=2 show
               // that they share one model. Each is destroyed before the next dispatch starts.
               c.dispatcher().dispatch(Run());
               c.dispatcher().dispatch(Run());
           })
        << QStringList{"execute#1 runs=1 model=1", "pong", "result()#1", "~sync#1",
                       "execute#2 runs=1 model=2", "pong", "result()#2", "~sync#2"};

    QTest::newRow("a pending request keeps its command alive until result") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        c.dispatcher().dispatch(Fetch());
        // No "~async#1" may appear before this mark: the command has to survive the deferred
        // deletions while its request is pending.
        afterTurn("dispatch returned");
        lastRequest->finish("body");
        // Comes after "result(body)#1" but before "~async#1". The command owns the request that is
        // still signalling, so dropping it inside finish() would destroy the request during its
        // own signal.
        trace << "finished";
        afterTurn("next turn");
    }) << QStringList{"execute#1", "dispatch returned", "result(body)#1",
                      "finished",  "~async#1",          "next turn"};

    QTest::newRow("a failed request gets error") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        c.dispatcher().dispatch(Fetch());
        lastRequest->fail("refused");
        afterTurn("next turn");
    }) << QStringList{"execute#1", "error(refused)#1", "~async#1", "next turn"};

    QTest::newRow("error when result throws") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        // The failure of result() is passed to error() with the exception's text, "unreadable",
        // while the warning names only the exception's type.
        throwInResult = true;
        c.dispatcher().dispatch(Fetch());
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("a command's result failed on .*Fetch \\(std::runtime_error\\)"));
        lastRequest->finish("garbage");
        afterTurn("next turn");
    }) << QStringList{"execute#1", "result(garbage)#1", "error(unreadable)#1", "~async#1", "next turn"};

    QTest::newRow("a request that ended before execute returned") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        // No turn is needed here: the first command is gone before the second is made, because no
        // signal is running when the outcome is picked up.
        c.dispatcher().dispatch(Fetch("finished"));
        c.dispatcher().dispatch(Fetch("failed"));
    }) << QStringList{"execute#1", "result(early body)#1",  "~async#1",
                      "execute#2", "error(early reason)#2", "~async#2"};

    QTest::newRow("no request: complete at once, result without text") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        // The command is complete and destroyed before dispatch() returns, as the order of the
        // last two lines shows.
        c.dispatcher().dispatch(Fetch("cached"));
        trace << "dispatch returned";
    }) << QStringList{"execute#1", "result()#1", "~async#1", "dispatch returned"};

    QTest::newRow("a request destroyed without an outcome is a failure") << Scenario([=](Container& c) {
        configure(c);
        trace.clear();
        QObject owner;
        orphanage = &owner;
        c.dispatcher().dispatch(Fetch("orphan"));
        // Neither finish() nor fail() was called, so the command would wait forever unless
        // destruction counted as a failure. error() receives "request abandoned".
        delete lastRequest;
        afterTurn("deleted");
    }) << QStringList{"execute#1", "error(request abandoned)#1", "~async#1", "deleted"};

    QTest::newRow("the container goes while a command waits: dropped without an outcome")
        << Scenario([=](Container&) {
               {
                   // The inner block ends the container while the command still waits. The command
                   // is destroyed, but neither result() nor error() is called.
                   Container inner;
                   configure(inner);
                   trace.clear();
                   inner.dispatcher().dispatch(Fetch());
               }
               trace << "container gone";
           })
        << QStringList{"execute#1", "~async#1", "container gone"};

    QTest::newRow("a command's result may end the container") << Scenario([=](Container&) {
        QObject owner;
        orphanage = &owner;
        auto* inner = new Container;
        configure(*inner);
        trace.clear();
        inner->dispatcher().dispatch(Fetch("orphan"));
        // Deletes the container from inside the command's own result(). The command must outlive
        // that call, so "~async#1" appears only in the next turn, after "finished". The request
        // belongs to the local owner object and therefore survives the container.
        afterResult = [inner] { delete inner; };
        lastRequest->finish("body");
        trace << "finished";
        afterTurn("next turn");
    }) << QStringList{"execute#1", "result(body)#1", "finished", "~async#1", "next turn"};

    QTest::newRow("containment: a throwing receiver ends only its own work") << Scenario([](Container& c) {
        // The thrower is added first, so the lines after it prove that the other handler, the
        // command and the sender all carry on.
        c.add(std::make_unique<Thrower>());
        c.add(std::make_unique<Listener>());
        c.map<Boom, ThrowingCommand>();
        c.build();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("a message handler failed on .*Boom \\(std::runtime_error\\)$"));
        // The $ right after the type makes the row fail if anything more is added to the warning.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("a command failed on .*Boom \\(unknown exception\\)$"));
        c.dispatcher().dispatch(Boom());
        trace << "sender goes on";
    }) << QStringList{"thrower boom", "listener boom", "command boom", "sender goes on"};
}

void tst_Container::contract() {
    QFETCH(Scenario, scenario);
    QFETCH(QStringList, expected);

    {
        Container container;
        scenario(container);
        // Compared while the container is still alive, so lines traced by its destruction do not
        // count.
        QCOMPARE(trace, expected);
    }
}

void tst_Container::viewWiring_data() {
    // Steps: add / remove (the view to and from the root), box (the view into a box that then
    // joins the root), move (to a second parent inside the root), window (a separate window owned
    // by the root), made (the view made with the root as parent, then shown), destroy (the view
    // deleted; -1 wirings expects it gone), turn (one event-loop
    // turn), ping (a Ping to every receiver), send (a Pong through the view's own dispatcher).
    QTest::addColumn<QStringList>("steps");
    // A "|" follows each step, so the list shows in which step a line was written. A step without
    // effect leaves a bare "|".
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("wirings");

    QTest::newRow("wired on arrival, before the adding goes on")
        << QStringList{"add", "ping", "send"}
        << QStringList{"view.wire", "view.init", "|", "view ping", "|", "pong", "|"} << 1;
    QTest::newRow("wired inside a box that arrives")
        << QStringList{"box", "ping"} << QStringList{"view.wire", "view.init", "|", "view ping", "|"} << 1;
    QTest::newRow("made with its parent in the display")
        << QStringList{"made", "ping"} << QStringList{"view.wire", "view.init", "|", "view ping", "|"} << 1;
    // Removal takes effect only at the turn: the first ping still arrives, while the second ping
    // and the send leave bare bars.
    QTest::newRow("still wired until the next turn after removal")
        << QStringList{"add", "remove", "ping", "turn", "ping", "send"}
        << QStringList{"view.wire", "view.init", "|", "|", "view ping", "|", "|", "|", "|"} << 1;
    // Coming back before the turn cancels the unwiring, so no second "view.wire" appears.
    QTest::newRow("added again within the turn: not wired twice")
        << QStringList{"add", "remove", "add", "turn", "ping"}
        << QStringList{"view.wire", "view.init", "|", "|", "|", "|", "view ping", "|"} << 1;
    QTest::newRow("moved inside the display stays wired")
        << QStringList{"add", "move", "turn", "ping"}
        << QStringList{"view.wire", "view.init", "|", "|", "|", "view ping", "|"} << 1;
    QTest::newRow("added again after unwiring: wired again, init included")
        << QStringList{"add", "remove", "turn", "add", "ping"}
        << QStringList{"view.wire", "view.init", "|", "|",         "|",
                       "view.wire", "view.init", "|", "view ping", "|"}
        << 2;
    // Unlike removal, destruction takes effect at once: the ping right after it, before any turn,
    // already finds no view.
    QTest::newRow("destroyed while wired: its handlers go with it")
        << QStringList{"add", "destroy", "ping", "turn", "ping"}
        << QStringList{"view.wire", "view.init", "|", "|", "|", "|", "|"} << -1;
    QTest::newRow("a window of its own is not in the display")
        << QStringList{"window", "turn", "ping"} << QStringList{"|", "|", "|"} << 0;
}

void tst_Container::viewWiring() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, wirings);

    QWidget root;
    // Declared after root, so it is destroyed first. The "box" step makes it a child of root, and
    // root would otherwise delete an object that lives on the stack.
    QWidget box;
    QWidget* other = new QWidget(&root);
    // Becomes null when the view is deleted, whoever deletes it. The view starts without a parent,
    // outside the display.
    QPointer<View> view = new View;
    Container container;
    container.addViewType<View>();
    container.add(std::make_unique<Listener>());
    container.build();
    container.watchDisplay(&root);
    root.show();

    for (const QString& step : steps) {
        if (step == "add") {
            view->setParent(&root);
        } else if (step == "remove") {
            view->setParent(nullptr);
        } else if (step == "box") {
            // The view enters the box while the box is still outside; only the box then joins the
            // root. The container has to find the view inside what arrives.
            view->setParent(&box);
            box.setParent(&root);
        } else if (step == "move") {
            view->setParent(other);
        } else if (step == "window") {
            // The flag makes it a window of its own although root is its parent, so having a
            // parent in the display is not enough to be wired.
            view->setParent(&root, Qt::Window);
            view->show();
        } else if (step == "made") {
            delete view;
            // The parent is set while the base class is being constructed, when the object is not
            // yet a View. The step then shows the finished view and expects it wired by the end of
            // the step.
            view = new View(&root);
            view->show();
        } else if (step == "destroy") {
            delete view;
        } else if (step == "turn") {
            // Runs the events waiting in the queue, the point by which a removed view has to be
            // unwired.
            QCoreApplication::processEvents();
        } else if (step == "ping") {
            container.dispatcher().dispatch(Ping());
        } else if (step == "send") {
            // Goes through the view's stored dispatcher, so it needs a living view. After unwiring
            // it must reach no one.
            view->dispatcher.dispatch(Pong());
        }
        trace << "|";
    }
    QCOMPARE(trace, expected);
    // A negative count marks a row whose view is gone, so the test must end before the pointer is
    // used below.
    if (wirings < 0) {
        QVERIFY(view.isNull());
        return;
    }
    QCOMPARE(view->wirings, wirings);
    // A view outside any parent has no one else to delete it; otherwise its parent does.
    if (!view->parent())
        delete view;
}

QTEST_MAIN(tst_Container)
#include "tst_Container.moc"
