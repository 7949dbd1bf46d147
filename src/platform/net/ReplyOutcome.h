#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequest.h"

#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace lumeth::net_detail {

[[nodiscard]] bool hasStatus(const QNetworkReply* reply);
[[nodiscard]] int statusOf(const QNetworkReply* reply);
// A finished reply is an answer when it came with an HTTP status (a 401 or 500 included, which Qt
// also reports as errors) and its body arrived whole; otherwise it is a transport failure: no
// connection, a connection that broke off, or a transfer that stayed silent past its time-out.
[[nodiscard]] bool isTransportFailure(const QNetworkReply* reply);
[[nodiscard]] QString failureReason(const QNetworkReply* reply);
[[nodiscard]] HttpHeaders headersOf(const QNetworkReply* reply);

// Starts the request with its transfer time-out; its connection is on its way when this returns,
// whatever the caller's thread does next.
[[nodiscard]] QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request,
                                   int transferTimeoutMs);

// Cuts a pending reply off from listener and aborts it. May be called from inside one of the
// reply's own signals, where Qt does not allow an abort, so the abort comes a moment later; the
// reply reports to nobody any more by then.
void discard(QNetworkReply* reply, const QObject* listener);

} // namespace lumeth::net_detail
