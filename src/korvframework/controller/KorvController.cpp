/*
 * Connects event types on the channel to lists of command classes. The first class added for a
 * type subscribes executeCommand to it, later ones only join the list, and removing the last one
 * ends the subscription. When an event arrives, its type is looked up and each listed class gets a
 * new object that lives just for that one call.
 */
#include "korvframework/controller/KorvController.h"

#include "korvframework/command/ChangeViewCommand.h"
#include "korvframework/event/KorvEvent.h"
#include "korvframework/event/KorvEventDispatcher.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "korvframework/exception/KorvException.h"

#include <algorithm>

namespace lumeth {

KorvController::KorvController() {
    addCommand<ChangeViewCommand>(QString::fromLatin1(ViewStateChangeEvent::MODIFY_VIEW));
}

// Ends the subscription of each type still in the registry, using the same listener that
// addCommand subscribed.
KorvController::~KorvController() {
    for (auto it = commands.cbegin(); it != commands.cend(); ++it)
        KorvEventDispatcher::getInstance().removeEventListener(it.key(), this,
                                                               &KorvController::executeCommand);
}

void KorvController::addCommand(const QString& commandName, const KorvCommandClass& commandRef, bool weak) {
    if (commandName.isNull())
        throw KorvException(KorvException::COMMAND_NAME_NULL);
    if (commandRef.isNull())
        throw KorvException(KorvException::COMMAND_REF_NULL);
    // KorvCommandClass::of() only accepts IKorvCommand classes, so
    // COMMAND_SHOULD_IMPLEMENT_ICOMMAND cannot arise here.
    const auto found = commands.constFind(commandName);
    // All checks come before the first change, so a refused call leaves both the registry and the
    // channel as they were.
    if (found != commands.cend() && found->contains(commandRef))
        throw KorvException(KorvException::COMMAND_ALREADY_REGISTERED, commandName);
    // Subscribing once per type matters: a second subscription would run the whole list twice for
    // one event. It also means that weak counts only for the first class of a type and is ignored
    // for those added later.
    if (found == commands.cend()) {
        KorvEventDispatcher::getInstance().addEventListener(commandName, this,
                                                            &KorvController::executeCommand, false, 0, weak);
    }
    commands[commandName].append(commandRef);
}

// An unknown event name throws, but a known name without that class returns quietly and changes
// nothing.
void KorvController::removeCommand(const QString& commandName, const QString& command) {
    if (commandName.isNull())
        throw KorvException(KorvException::COMMAND_NAME_NULL);
    const auto found = commands.find(commandName);
    if (found == commands.end())
        throw KorvException(KorvException::COMMAND_NOT_REGISTERED, commandName);
    const auto position =
        std::find_if(found->begin(), found->end(), [&command](const KorvCommandClass& commandClass) {
            return commandClass.name() == command;
        });
    if (position == found->end())
        return;
    found->erase(position);
    // An empty list must not stay behind: addCommand subscribes only when the name is missing, so
    // a class added later would never run.
    if (found->isEmpty()) {
        commands.erase(found);
        KorvEventDispatcher::getInstance().removeEventListener(commandName, this,
                                                               &KorvController::executeCommand);
    }
}

void KorvController::executeCommand(KorvEvent& event) {
    // The classes registered when the event arrived: one added meanwhile runs from the next event.
    const QList<KorvCommandClass> classes = getCommand(event.type());
    // Walks a copy of the list, so a command may add or remove classes while it runs. One removed
    // meanwhile still runs for this event. An exception from a command ends the loop, and the
    // classes after it do not run.
    for (const KorvCommandClass& commandClass : classes) {
        const std::unique_ptr<IKorvCommand> command = commandClass.create();
        command->execute(event);
    }
}

// Throws for a type without classes instead of returning an empty list.
QList<KorvCommandClass> KorvController::getCommand(const QString& type) const {
    const auto found = commands.constFind(type);
    if (found == commands.cend())
        throw KorvException(KorvException::COMMAND_NOT_FOUND, type);
    return *found;
}

} // namespace lumeth
