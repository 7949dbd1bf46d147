#pragma once

#include "korvframework/interfaces/IKorvCommand.h"
#include "platform/events/ListenerOwner.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace lumeth {

class KorvEvent;

// A command class as the registry keeps it: its identity, its name and how to make an object of
// it. A default-constructed one stands for no class at all.
class KorvCommandClass {
public:
    KorvCommandClass() = default;

    template <class T> static KorvCommandClass of() {
        static_assert(std::is_base_of_v<IKorvCommand, T>, "a command class implements IKorvCommand");
        KorvCommandClass commandClass;
        commandClass.m_type = std::type_index(typeid(T));
        commandClass.m_name = QString::fromLatin1(QMetaType::fromType<T>().name());
        commandClass.m_create = []() -> std::unique_ptr<IKorvCommand> { return std::make_unique<T>(); };
        return commandClass;
    }

    [[nodiscard]] bool isNull() const { return !m_type.has_value(); }
    // The class's qualified name ("lumeth::ChangeViewCommand"), by which removeCommand finds it.
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] std::unique_ptr<IKorvCommand> create() const { return m_create ? m_create() : nullptr; }

    friend bool operator==(const KorvCommandClass& a, const KorvCommandClass& b) {
        return a.m_type == b.m_type;
    }

private:
    std::optional<std::type_index> m_type;
    QString m_name;
    std::unique_ptr<IKorvCommand> (*m_create)() = nullptr;
};

// The command registry: runs a fresh object of each command class registered for an event's
// type, in registration order, whenever such an event is dispatched on the channel.
class KorvController : public ListenerOwner {
public:
    KorvController();
    virtual ~KorvController();
    KorvController(const KorvController&) = delete;
    KorvController& operator=(const KorvController&) = delete;

    template <class T> void addCommand(const QString& commandName, bool weak = true) {
        addCommand(commandName, KorvCommandClass::of<T>(), weak);
    }
    // Refuses a null name, a null class and a class already registered for the name.
    void addCommand(const QString& commandName, const KorvCommandClass& commandRef, bool weak = true);
    // Removes the class called command (see KorvCommandClass::name()) from the name's list.
    void removeCommand(const QString& commandName, const QString& command);

protected:
    void executeCommand(KorvEvent& event);
    [[nodiscard]] QList<KorvCommandClass> getCommand(const QString& type) const;

    // Only types with at least one class are present; each of them has one channel subscription.
    QHash<QString, QList<KorvCommandClass>> commands;
};

} // namespace lumeth
