#pragma once

#include "platform/container/Dispatcher.h"

#include <QString>

namespace lumeth {

class Injector;
class PravikModel;

// The base of every command: the shared model and the dispatch function, both injected, and the
// common failure of a request.
class BaseCommand {
public:
    virtual ~BaseCommand() = default;

    virtual void wire(Injector& injector);

    // A request failed, or its answer could not be read: the busy indicator goes and the student
    // sees the generic error alert. What went wrong is not shown.
    virtual void error(const QString& failure);

protected:
    BaseCommand() = default;
    BaseCommand(const BaseCommand&) = delete;
    BaseCommand& operator=(const BaseCommand&) = delete;

    PravikModel* pravikModel = nullptr;
    Dispatcher dispatcher;
};

} // namespace lumeth
