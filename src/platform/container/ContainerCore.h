#pragma once

// Inside of the container; included only by the container's own sources.

#include "platform/container/Container.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lumeth::detail {

// One wiring of one owner. Handlers and dispatch functions handed out by it work while it lasts.
struct WiringState {
    bool wired = true;
};

class ContainerCore;

// Watches the display for views arriving and leaving, and parents the keepers of commands that wait
// for a request.
class ViewTracker : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewTracker)

public:
    explicit ViewTracker(ContainerCore& core);

    void setRoot(QWidget* root);
    // Unwires the object, without calling it, when it is destroyed.
    void track(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool inDisplay(const QWidget* widget) const;
    void arrive(QWidget* widget);
    void leave(QWidget* widget);
    void watch(QWidget* widget);
    void scheduleFlush();
    void flush();

    ContainerCore& m_core;
    QPointer<QWidget> m_root;
    QSet<QObject*> m_watched;
    QSet<QObject*> m_tracked;
    QList<QPointer<QWidget>> m_leaving;
    QList<QPointer<QWidget>> m_recheck;
    bool m_flushScheduled = false;
};

class ContainerCore : public std::enable_shared_from_this<ContainerCore> {
public:
    ContainerCore();
    ~ContainerCore();
    ContainerCore(const ContainerCore&) = delete;
    ContainerCore& operator=(const ContainerCore&) = delete;

    struct Object {
        std::shared_ptr<void> holder;
        std::vector<ObjectType> types;
        QString id;
        const void* key;
        Wiring wiring;
    };
    struct Handler {
        std::shared_ptr<WiringState> owner;
        std::function<void(const Message&)> call;
    };
    using CommandFactory = std::function<CommandInstance(Injector&)>;

    [[nodiscard]] void* find(const std::type_info& type, const QString* id) const;

    // Wiring: wire(Injector&), then (unless deferred) init(). An owner already wired is left as it is.
    std::shared_ptr<WiringState> wire(const void* key, const Wiring& wiring, bool runInit = true);
    void init(const void* key, const Wiring& wiring);
    void unwire(const void* key);
    void unwire(const std::shared_ptr<WiringState>& state);
    [[nodiscard]] bool isWired(const void* key) const { return m_wired.count(key) != 0; }

    void addHandler(const std::shared_ptr<WiringState>& owner, const std::type_info& type,
                    std::function<void(const Message&)> call);
    void dispatch(const Message& message);
    [[nodiscard]] Dispatcher dispatcherFor(std::shared_ptr<const WiringState> owner);

    [[nodiscard]] std::optional<Wiring> viewWiring(QWidget* widget) const;
    void wireView(QWidget* widget);

    // Runs `work`; a failure inside ends only that work and is logged without its content.
    static bool contained(const char* role, const std::type_info* messageType,
                          const std::function<void()>& work);
    enum class Outcome { Complete, Finished, Failed };
    // The command's result (without text when it made no request, or with the reply body), or its
    // error(failure); also error when result throws.
    static void settle(const CommandInstance& command, Outcome outcome, const QString& text,
                       const std::type_info& messageType);

    std::vector<Object> objects;
    std::unordered_map<std::type_index, CommandFactory> mappings;
    std::vector<std::function<std::optional<Wiring>(QWidget*)>> viewTypes;
    bool built = false;
    std::unique_ptr<ViewTracker> tracker;

private:
    void runCommand(const CommandFactory& factory, const Message& message);

    bool m_closing = false;
    std::unordered_map<const void*, std::shared_ptr<WiringState>> m_wired;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Handler>>> m_handlers;
};

// Keeps a mapped command alive until its request ends, then hands it the outcome.
class CommandKeeper : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandKeeper)

public:
    CommandKeeper(ContainerCore& core, CommandInstance command, std::shared_ptr<WiringState> owner,
                  PendingRequest* request, const std::type_info& messageType);
    ~CommandKeeper() override;

private:
    void end(bool failed, const QString& text);

    ContainerCore& m_core;
    CommandInstance m_command;
    std::shared_ptr<WiringState> m_owner;
    const std::type_info& m_messageType;
    bool m_ended = false;
};

} // namespace lumeth::detail
