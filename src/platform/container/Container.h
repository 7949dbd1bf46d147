#pragma once

#include "platform/container/Dispatcher.h"
#include "platform/container/Injector.h"
#include "platform/container/Message.h"
#include "platform/container/PendingRequest.h"

#include <QString>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace lumeth {

namespace detail {

template <class T>
concept Wireable = requires(T& object, Injector& injector) {
    object.wire(injector);
};

template <class T>
concept HasInit = requires(T& object) {
    object.init();
};

// How to wire one object: wire(Injector&) where the class has it, then init() where it has one.
struct Wiring {
    std::function<void(Injector&)> wire;
    std::function<void()> init;
};

template <class T> Wiring wiringOf(T* object) {
    Wiring wiring;
    if constexpr (Wireable<T>)
        wiring.wire = [object](Injector& injector) { object->wire(injector); };
    if constexpr (HasInit<T>)
        wiring.init = [object] { object->init(); };
    return wiring;
}

// A command made for one message, with its operations type-erased.
struct CommandInstance {
    std::shared_ptr<void> object;
    std::function<PendingRequest*(const Message&)> execute;
    std::function<void()> complete;             // result without text, where the class has a result
    std::function<void(const QString&)> result; // result(text), for commands that return a request
    std::function<void(const QString&)> error;  // error(failure), where the class has it
};

// The key under which an object's wiring is kept: a QObject by its QObject address, so that a view
// is the same key whether it is met as a widget or as its own class.
template <class T> const void* wiringKey(const T* object) {
    if constexpr (std::is_base_of_v<QObject, T>)
        return static_cast<const QObject*>(object);
    else
        return object;
}

struct ObjectType {
    std::type_index type;
    void* pointer;
};

} // namespace detail

// The dependency-injection container and message bus.
//
//  - Objects, added with add<T>(), are owned by the container, wired by build() in the order they
//    were added (wire(Injector&) of each, then init() of each) and destroyed in reverse order with it.
//  - map<M, C>() makes a fresh C for every message of class M, wires it and calls execute(message).
//    execute returns void, or a PendingRequest*: the command then stays alive until the request
//    ends, and gets result(text) on success or error(failure) on failure, also when result throws.
//    A command that returns no request is complete at once and gets its result without text:
//    result() where it has that, else result(QString()) where it has result(text).
//  - addViewType<V>() and watchDisplay(root): a widget of a view type is wired when it arrives in
//    root's widget tree and unwired at the next turn of the event loop after it left it.
//  - A receiver that throws ends only its own work on the message; the dispatch goes on.
class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Adds an object found by its class T, by every type in Also (bases of T, such as interfaces)
    // and, when id is not empty, by id. T's wire() and init() are the ones run. Added after build(),
    // it is wired at once.
    template <class T, class... Also> T& add(std::unique_ptr<T> object, const QString& id = {}) {
        static_assert((std::is_base_of_v<Also, T> && ...), "an object is found only under its own bases");
        T* pointer = object.get();
        std::vector<detail::ObjectType> types{{typeid(T), pointer}};
        (types.push_back({typeid(Also), static_cast<Also*>(pointer)}), ...);
        addObject(std::shared_ptr<void>(std::move(object)), std::move(types), id, detail::wiringKey(pointer),
                  detail::wiringOf(pointer));
        return *pointer;
    }

    template <class M, class C> void map() {
        static_assert(std::is_base_of_v<Message, M>, "messages derive from lumeth::Message");
        static_assert(std::default_initializable<C>, "a mapped command is made fresh for each message");
        using Returned = decltype(std::declval<C&>().execute(std::declval<const M&>()));
        constexpr bool returnsRequest = std::is_convertible_v<Returned, PendingRequest*>;
        static_assert(std::is_void_v<Returned> || returnsRequest,
                      "execute returns nothing or the PendingRequest* of a request");
        if constexpr (returnsRequest) {
            static_assert(
                requires(C & c, const QString& text) {
                    c.result(text);
                    c.error(text);
                },
                "a command that returns a request has result(text) and error(failure)");
        }
        addMapping(typeid(M), [](Injector& injector) {
            auto command = std::make_shared<C>();
            C* c = command.get();
            const detail::Wiring wiring = detail::wiringOf(c);
            if (wiring.wire)
                wiring.wire(injector);
            if (wiring.init)
                wiring.init();
            detail::CommandInstance instance;
            instance.object = command;
            instance.execute = [c](const Message& message) -> PendingRequest* {
                if constexpr (returnsRequest) {
                    return c->execute(static_cast<const M&>(message));
                } else {
                    c->execute(static_cast<const M&>(message));
                    return nullptr;
                }
            };
            if constexpr (requires { c->result(); })
                instance.complete = [c] { c->result(); };
            else if constexpr (requires(const QString& text) { c->result(text); })
                instance.complete = [c] { c->result(QString()); };
            if constexpr (requires(const QString& text) { c->result(text); })
                instance.result = [c](const QString& text) { c->result(text); };
            if constexpr (requires(const QString& text) { c->error(text); })
                instance.error = [c](const QString& failure) { c->error(failure); };
            return instance;
        });
    }

    // Widgets of class V (or derived from it) are wired while they are in the watched display.
    template <class V> void addViewType() {
        static_assert(std::is_base_of_v<QWidget, V>, "views are widgets");
        static_assert(detail::Wireable<V> || detail::HasInit<V>, "a view type has wire() or init()");
        addView([](QWidget* widget) -> std::optional<detail::Wiring> {
            if (auto* view = dynamic_cast<V*>(widget))
                return detail::wiringOf(view);
            return std::nullopt;
        });
    }

    // Wires every object added so far, then runs their init hooks. Runs once.
    void build();

    // Wires an object that the container does not own (the application object). It stays wired
    // until unwire(), or until it is destroyed when it is a QObject.
    template <class T> void wire(T& object) {
        QObject* qobject = nullptr;
        if constexpr (std::is_base_of_v<QObject, T>)
            qobject = &object;
        wireExternal(detail::wiringKey(&object), qobject, detail::wiringOf(&object));
    }
    template <class T> void unwire(const T& object) { unwireKey(detail::wiringKey(&object)); }
    template <class T> [[nodiscard]] bool isWired(const T& object) const {
        return isWiredKey(detail::wiringKey(&object));
    }

    // The application object: views are wired when they arrive in its widget tree (pop-up windows
    // are trees of their own) and unwired one event-loop turn after they left it.
    void watchDisplay(QWidget* root);

    template <class T> [[nodiscard]] T* get() const { return static_cast<T*>(find(typeid(T), nullptr)); }
    template <class T> [[nodiscard]] T* get(const QString& id) const {
        return static_cast<T*>(find(typeid(T), &id));
    }

    // A dispatch function that is not tied to a wiring; it works as long as the container lives.
    [[nodiscard]] Dispatcher dispatcher() const;

private:
    void addObject(std::shared_ptr<void> object, std::vector<detail::ObjectType> types, const QString& id,
                   const void* key, detail::Wiring wiring);
    void addMapping(const std::type_info& type, std::function<detail::CommandInstance(Injector&)> factory);
    void addView(std::function<std::optional<detail::Wiring>(QWidget*)> match);
    void wireExternal(const void* key, QObject* qobject, detail::Wiring wiring);
    void unwireKey(const void* key);
    [[nodiscard]] bool isWiredKey(const void* key) const;
    [[nodiscard]] void* find(const std::type_info& type, const QString* id) const;

    std::shared_ptr<detail::ContainerCore> m_core;
};

} // namespace lumeth
