/*
 * Connects registered objects, commands and views through messages. build wires the registered
 * objects, ViewTracker wires and unwires widgets as they enter and leave the watched display, and
 * dispatch hands a message to its handlers and then to the command mapped to its type. Handlers
 * share their owner's WiringState, so clearing its wired flag silences them at once, even during a
 * delivery. A command whose request is still running lives on in a CommandKeeper until the request
 * ends. Exceptions thrown by wiring, hooks, handlers and commands are caught and logged, so one
 * failing participant does not stop the others.
 */
#include "platform/container/Container.h"

#include "platform/container/ContainerCore.h"

#include <QChildEvent>
#include <QDebug>
#include <QTimer>

#include <cstdlib>
#include <exception>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace lumeth {

namespace {

QByteArray className(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangled name comes in a malloc'd buffer, so it is copied and released with free. If
    // demangling fails, the raw type name is used below.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && readable) {
        QByteArray name(readable);
        std::free(readable);
        return name;
    }
#endif
    return QByteArray(type.name());
}

// An exception_ptr cannot be inspected directly, so the failure is thrown again to reach its text.
// settle gives this text to the command's error callback; the log gets only the class.
QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace

namespace detail {

// --- ContainerCore ------------------------------------------------------------------------------

ContainerCore::ContainerCore()
    : tracker(std::make_unique<ViewTracker>(*this)) {}

ContainerCore::~ContainerCore() {
    // Set first, because destructors run below may still call wire or dispatch; both return at
    // once when the core is closing.
    m_closing = true;
    for (auto& [key, state] : m_wired)
        state->wired = false;
    m_wired.clear();
    m_handlers.clear();
    // Commands waiting for a request go first; objects in the reverse order of their adding.
    tracker.reset();
    // Removed singly from the back, since clearing a vector promises no order of destruction.
    while (!objects.empty())
        objects.pop_back();
}

// Looks for a registered type that is exactly the one asked for and succeeds only on a single
// match. Two objects listed under the same type give matches = 2 and nullptr, unless an id narrows
// them to one.
void* ContainerCore::find(const std::type_info& type, const QString* id) const {
    void* found = nullptr;
    int matches = 0;
    for (const Object& object : objects) {
        if (id && object.id != *id)
            continue;
        for (const ObjectType& candidate : object.types) {
            if (candidate.type == std::type_index(type)) {
                found = candidate.pointer;
                ++matches;
                // An object counts once, however often its list names the type.
                break;
            }
        }
    }
    if (matches == 1)
        return found;
    if (id)
        qWarning("Container: no object \"%s\" of type %s", qPrintable(*id), className(type).constData());
    else if (matches == 0)
        qWarning("Container: no object of type %s", className(type).constData());
    else
        qWarning("Container: %d objects of type %s; ask for one by id", matches, className(type).constData());
    return nullptr;
}

// Wires a key at most once; a repeated call returns the existing state and runs no init. If the
// wiring throws, the key stays wired with whatever was added up to then. A closing core returns an
// empty pointer.
std::shared_ptr<WiringState> ContainerCore::wire(const void* key, const Wiring& wiring, bool runInit) {
    if (m_closing)
        return {};
    if (const auto it = m_wired.find(key); it != m_wired.end())
        return it->second;
    auto state = std::make_shared<WiringState>();
    // Entered before the wiring runs, so that a nested call for the same key finds it and does not
    // wire the owner again.
    m_wired.emplace(key, state);
    if (wiring.wire) {
        Injector injector(*this, state);
        contained("wiring", nullptr, [&] { wiring.wire(injector); });
    }
    if (runInit)
        init(key, wiring);
    return state;
}

void ContainerCore::init(const void* key, const Wiring& wiring) {
    // The owner may have been unwired by its own wiring's side effects.
    if (wiring.init && isWired(key))
        contained("an init hook", nullptr, wiring.init);
}

void ContainerCore::unwire(const void* key) {
    const auto it = m_wired.find(key);
    if (it == m_wired.end())
        return;
    // Copied first, because the erase destroys the map's own pointer to the state.
    const std::shared_ptr<WiringState> state = it->second;
    m_wired.erase(it);
    unwire(state);
}

// Clears the flag, then removes the owner's handlers under every message type. Commands come here
// directly, as their states are not entered in m_wired under a key.
void ContainerCore::unwire(const std::shared_ptr<WiringState>& state) {
    if (!state)
        return;
    state->wired = false;
    for (auto& [type, handlers] : m_handlers) {
        std::erase_if(handlers,
                      [&](const std::shared_ptr<Handler>& handler) { return handler->owner == state; });
    }
}

void ContainerCore::addHandler(const std::shared_ptr<WiringState>& owner, const std::type_info& type,
                               std::function<void(const Message&)> call) {
    // An owner that is already unwired gets no handler: its clean-up has run, and nothing would
    // take the new entry out again.
    if (!owner || !owner->wired)
        return;
    m_handlers[std::type_index(type)].push_back(std::make_shared<Handler>(Handler{owner, std::move(call)}));
}

// Delivers by the message's exact dynamic type, so a handler registered for a base class is not
// called. Handlers run before the mapped command, which therefore sees their effects.
void ContainerCore::dispatch(const Message& message) {
    if (m_closing)
        return;
    const std::type_index type(typeid(message));
    if (const auto it = m_handlers.find(type); it != m_handlers.end()) {
        // A copy: receivers may wire and unwire others while the message is delivered.
        const std::vector<std::shared_ptr<Handler>> handlers = it->second;
        for (const std::shared_ptr<Handler>& handler : handlers) {
            // If the first of three handlers unwires the third, the third is still in the copy but
            // is skipped here. A handler added meanwhile receives only later messages.
            if (!handler->owner->wired)
                continue;
            contained("a message handler", &typeid(message), [&] { handler->call(message); });
        }
    }
    if (const auto it = mappings.find(type); it != mappings.end()) {
        // Copied so that a command that replaces its own mapping does not destroy the factory
        // while it runs.
        const CommandFactory factory = it->second;
        runCommand(factory, message);
    }
}

// Runs a new command under a WiringState of its own, so that unwiring this state withdraws what
// the command subscribed to. Without a request the command completes at once; with one, its
// outcome is delivered now or when the request ends.
void ContainerCore::runCommand(const CommandFactory& factory, const Message& message) {
    auto owner = std::make_shared<WiringState>();
    CommandInstance command;
    Injector injector(*this, owner);
    PendingRequest* request = nullptr;
    // The && keeps execute from running on a command whose factory threw. A throw in either step
    // ends the command without calling its error callback.
    const bool executed =
        contained("a command's wiring", &typeid(message), [&] { command = factory(injector); }) &&
        contained("a command", &typeid(message), [&] { request = command.execute(message); });
    if (!executed) {
        unwire(owner);
        return;
    }
    if (!request) {
        settle(command, Outcome::Complete, QString(), typeid(message));
        unwire(owner);
        return;
    }
    // An ended request has already emitted its signals, and a connection made now would wait in
    // vain, so the stored outcome is used.
    if (request->isEnded()) {
        if (request->hasFailed())
            settle(command, Outcome::Failed, request->reason(), typeid(message));
        else
            settle(command, Outcome::Finished, request->body(), typeid(message));
        unwire(owner);
        return;
    }
    new CommandKeeper(*this, std::move(command), std::move(owner), request, typeid(message));
}

// Calls the one callback that fits the outcome. When complete or result throws, the command also
// gets error: a result that throws std::runtime_error("bad reply") is logged by class, and error
// receives "bad reply".
void ContainerCore::settle(const CommandInstance& command, Outcome outcome, const QString& text,
                           const std::type_info& messageType) {
    QString failure = text;
    if (outcome != Outcome::Failed) {
        std::exception_ptr thrown;
        try {
            if (outcome == Outcome::Complete && command.complete)
                command.complete();
            else if (outcome == Outcome::Finished && command.result)
                command.result(text);
            return;
        } catch (...) {
            thrown = std::current_exception();
        }
        // Thrown again only to have contained log it; the exception was kept because failureText
        // needs it too.
        contained("a command's result", &messageType, [&] { std::rethrow_exception(thrown); });
        failure = failureText(thrown);
    }
    if (command.error)
        contained("a command's error", &messageType, [&] { command.error(failure); });
}

Dispatcher ContainerCore::dispatcherFor(std::shared_ptr<const WiringState> owner) {
    // A weak reference, so that an object holding a dispatcher does not keep the container that
    // owns it alive. It needs a core managed by a shared_ptr, as Container makes it.
    return Dispatcher(weak_from_this(), std::move(owner));
}

// The first match in the order of addView decides, so the order of registration matters when two
// entries accept the same widget.
std::optional<Wiring> ContainerCore::viewWiring(QWidget* widget) const {
    for (const auto& match : viewTypes) {
        if (std::optional<Wiring> wiring = match(widget))
            return wiring;
    }
    return std::nullopt;
}

void ContainerCore::wireView(QWidget* widget) {
    const void* key = wiringKey(widget);
    // Show, Polish and arrival may each lead here for the same widget; only the first successful
    // call wires it.
    if (isWired(key))
        return;
    if (const std::optional<Wiring> wiring = viewWiring(widget)) {
        // Tracked before wiring, so that the key is withdrawn even if the widget is destroyed by
        // its own wiring.
        tracker->track(widget);
        wire(key, *wiring);
    }
}

// Returns whether work ran to its end. runCommand depends on this to stop after a failure; other
// callers ignore it and carry on.
bool ContainerCore::contained(const char* role, const std::type_info* messageType,
                              const std::function<void()>& work) {
    const auto report = [&](const QByteArray& failure) {
        const QByteArray on = messageType ? " on " + className(*messageType) : QByteArray();
        qWarning("Container: %s failed%s (%s)", role, on.constData(), failure.constData());
    };
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        // The failure's text may carry what the student typed; only its class is logged.
        report(className(typeid(e)));
    } catch (...) {
        report("unknown exception");
    }
    return false;
}

// --- CommandKeeper ------------------------------------------------------------------------------

CommandKeeper::CommandKeeper(ContainerCore& core, CommandInstance command, std::shared_ptr<WiringState> owner,
                             PendingRequest* request, const std::type_info& messageType)
    : QObject(core.tracker.get())
    , m_core(core)
    , m_command(std::move(command))
    , m_owner(std::move(owner))
    , m_messageType(messageType) {
    // Several of these signals may arrive, such as finished and later destroyed; m_ended lets only
    // the first one count.
    connect(request, &PendingRequest::finished, this, [this](const QString& body) { end(false, body); });
    connect(request, &PendingRequest::failed, this, [this](const QString& reason) { end(true, reason); });
    // A request that goes away without an outcome has failed; the command must not wait for ever.
    connect(request, &QObject::destroyed, this, [this] { end(true, QStringLiteral("request abandoned")); });
}

CommandKeeper::~CommandKeeper() {
    // Reached without an outcome only when the container goes: the command is dropped unanswered,
    // and the end of a request that it owns, which dropping it brings about, must not reach it.
    m_ended = true;
    // Dropped here and not with the other members, while m_ended is still there for end to read.
    m_command = {};
}

void CommandKeeper::end(bool failed, const QString& text) {
    if (m_ended)
        return;
    m_ended = true;
    // The command's result or error may end the container; it goes only once this is done.
    const std::shared_ptr<ContainerCore> core = m_core.weak_from_this().lock();
    // The lock fails once the core is being destroyed; the command then gets no answer, and the
    // tracker, as parent, deletes this keeper.
    if (!core)
        return;
    ContainerCore::settle(m_command,
                          failed ? ContainerCore::Outcome::Failed : ContainerCore::Outcome::Finished, text,
                          m_messageType);
    // Unwired only after the callback, so the command keeps its subscriptions while it handles the
    // outcome.
    core->unwire(m_owner);
    // The request may belong to the command: drop both only after the request's signal returned,
    // also when the container, which would take this along, goes meanwhile.
    setParent(nullptr);
    deleteLater();
}

// --- ViewTracker --------------------------------------------------------------------------------

ViewTracker::ViewTracker(ContainerCore& core)
    : m_core(core) {}

// Wires the views already below root. With a null root nothing counts as displayed, so later
// events wire no view.
void ViewTracker::setRoot(QWidget* root) {
    m_root = root;
    if (root)
        arrive(root);
}

void ViewTracker::track(QObject* object) {
    if (m_tracked.contains(object))
        return;
    m_tracked.insert(object);
    // By now only the address is usable, the widget part being gone. Withdrawing the key matters
    // because a new object may get the same address and would otherwise pass for wired.
    connect(object, &QObject::destroyed, this, [this, object] {
        m_tracked.remove(object);
        m_watched.remove(object);
        m_core.unwire(wiringKey(object));
    });
}

bool ViewTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && watched->isWidgetType() && inDisplay(static_cast<QWidget*>(watched)))
            arrive(static_cast<QWidget*>(child));
        break;
    }
    case QEvent::ChildRemoved: {
        // A child being destroyed has left m_watched already (see track/watch).
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (m_watched.contains(child))
            leave(static_cast<QWidget*>(child));
        break;
    }
    case QEvent::Polish:
    case QEvent::Show:
        // A view made with its parent in the display is a plain widget at the time it is added.
        if (watched->isWidgetType() && inDisplay(static_cast<QWidget*>(watched)))
            m_core.wireView(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    // The filter only observes; returning false lets the event reach the widget.
    return false;
}

// isAncestorOf does not look across windows, so a dialog parented to the root is not in the
// display.
bool ViewTracker::inDisplay(const QWidget* widget) const {
    return m_root && widget && (widget == m_root || m_root->isAncestorOf(widget));
}

void ViewTracker::arrive(QWidget* widget) {
    if (!inDisplay(widget)) {
        // Its window flags may settle only after it was added; look again at the next turn.
        m_recheck.append(widget);
        scheduleFlush();
        return;
    }
    QList<QWidget*> subtree = widget->findChildren<QWidget*>();
    subtree.prepend(widget);
    // The whole subtree is watched before anything is wired, so that children added by a view's
    // wiring are noticed.
    for (QWidget* member : subtree) {
        if (inDisplay(member))
            watch(member);
    }
    // Wiring one view may delete or move others in the list: a deleted one turns into a null
    // QPointer, and a moved one fails the second inDisplay test.
    for (const QPointer<QWidget>& member : QList<QPointer<QWidget>>(subtree.begin(), subtree.end())) {
        if (member && inDisplay(member))
            m_core.wireView(member);
    }
    // The widget may still be under construction and not yet recognisable as its final type. It is
    // looked at once more in the next turn; flush does not queue it again.
    if (!m_core.isWired(wiringKey(widget))) {
        m_recheck.append(widget);
        scheduleFlush();
    }
}

// Stops watching the subtree but leaves the unwiring to flush. A view moved between two parents in
// the display gets ChildRemoved and then ChildAdded in one turn; flush finds it displayed again,
// and its wiring survives.
void ViewTracker::leave(QWidget* widget) {
    QList<QWidget*> subtree = widget->findChildren<QWidget*>();
    subtree.prepend(widget);
    for (QWidget* member : subtree) {
        if (!m_watched.remove(member))
            continue;
        member->removeEventFilter(this);
        if (m_core.isWired(wiringKey(member)))
            m_leaving.append(member);
    }
    scheduleFlush();
}

void ViewTracker::watch(QWidget* widget) {
    if (m_watched.contains(widget))
        return;
    // Comes first because its destroyed hook is what takes a dying widget out of m_watched.
    track(widget);
    m_watched.insert(widget);
    widget->installEventFilter(this);
}

void ViewTracker::scheduleFlush() {
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // A zero timer fires once control is back in the event loop, so all moves of the current turn
    // share one flush.
    QTimer::singleShot(0, this, &ViewTracker::flush);
}

void ViewTracker::flush() {
    // The flag is reset and both lists are swapped out before use, so that widgets queued by the
    // wiring below go into fresh lists and schedule a flush of their own.
    m_flushScheduled = false;
    const QList<QPointer<QWidget>> leaving = std::exchange(m_leaving, {});
    for (const QPointer<QWidget>& widget : leaving) {
        if (widget && !inDisplay(widget))
            m_core.unwire(wiringKey(widget.data()));
    }
    const QList<QPointer<QWidget>> recheck = std::exchange(m_recheck, {});
    for (const QPointer<QWidget>& widget : recheck) {
        if (widget && inDisplay(widget) && !m_core.isWired(wiringKey(widget.data()))) {
            watch(widget);
            m_core.wireView(widget);
        }
    }
}

} // namespace detail

// --- Container ----------------------------------------------------------------------------------

Container::Container()
    : m_core(std::make_shared<detail::ContainerCore>()) {}

Container::~Container() = default;

void Container::addObject(std::shared_ptr<void> object, std::vector<detail::ObjectType> types,
                          const QString& id, const void* key, detail::Wiring wiring) {
    // Recorded before it is wired, so that find can already return the object during its own
    // wiring. Before build it is only recorded.
    m_core->objects.push_back({std::move(object), std::move(types), id, key, wiring});
    if (m_core->built)
        m_core->wire(key, wiring);
}

void Container::addMapping(const std::type_info& type,
                           std::function<detail::CommandInstance(Injector&)> factory) {
    // A message type has one command: a second mapping replaces the first.
    m_core->mappings[std::type_index(type)] = std::move(factory);
}

// Does not look at widgets already displayed; they are matched at their next show, polish or
// arrival. View types are therefore best added before watchDisplay.
void Container::addView(std::function<std::optional<detail::Wiring>(QWidget*)> match) {
    m_core->viewTypes.push_back(std::move(match));
}

void Container::build() {
    if (m_core->built)
        return;
    // Set before the loops, so that an object added by a wiring or a hook is wired by addObject
    // itself; the copy below does not contain it. For objects A and B the order is wire A, wire B,
    // init A, init B.
    m_core->built = true;
    // Everyone is wired before any init hook runs, so that an init may already send messages.
    const std::vector<detail::ContainerCore::Object> objects = m_core->objects;
    for (const auto& object : objects)
        m_core->wire(object.key, object.wiring, false);
    for (const auto& object : objects)
        m_core->init(object.key, object.wiring);
}

// A QObject is tracked and unwired when it is destroyed. Without one nothing here notices the
// owner's end, so the caller has to call unwireKey before the owner goes.
void Container::wireExternal(const void* key, QObject* qobject, detail::Wiring wiring) {
    if (qobject)
        m_core->tracker->track(qobject);
    m_core->wire(key, wiring);
}

void Container::unwireKey(const void* key) {
    m_core->unwire(key);
}

bool Container::isWiredKey(const void* key) const {
    return m_core->isWired(key);
}

void Container::watchDisplay(QWidget* root) {
    m_core->tracker->setRoot(root);
}

void* Container::find(const std::type_info& type, const QString* id) const {
    return m_core->find(type, id);
}

Dispatcher Container::dispatcher() const {
    // No owner is given, so this dispatcher is tied to no wiring.
    return m_core->dispatcherFor(nullptr);
}

} // namespace lumeth
