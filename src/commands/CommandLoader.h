#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpLoader.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumeth {

// The reusable loader of a long-lived command, its three events attached once to the command's
// onResponseStatus, onComplete and onIOError. The command owns the loader, so nothing is delivered
// after the command is gone.
template <class Command> std::unique_ptr<HttpLoader> makeCommandLoader(Command* command) {
    auto loader = std::make_unique<HttpLoader>();
    HttpLoader* raw = loader.get();
    QObject::connect(
        raw, &HttpLoader::responseStatus, raw,
        [command](int status, const HttpHeaders& headers) { command->onResponseStatus(status, headers); });
    QObject::connect(raw, &HttpLoader::complete, raw,
                     [command](const QString& body) { command->onComplete(body); });
    QObject::connect(raw, &HttpLoader::ioError, raw,
                     [command](const QString& reason) { command->onIOError(reason); });
    return loader;
}

} // namespace lumeth
