#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequest.h"

#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumeth::net_detail {

// Whether a reply that arrived with an HTTP status should be handed on: a reply with a status is
// an answer (a 401 or 500 included, which Qt also reports as errors), unless the connection broke
// or timed out on the way.
[[nodiscard]] bool hasStatus(const QNetworkReply* reply);
[[nodiscard]] int statusOf(const QNetworkReply* reply);
[[nodiscard]] bool isTransportFailure(const QNetworkReply* reply);
[[nodiscard]] QString failureReason(const QNetworkReply* reply);
[[nodiscard]] HttpHeaders headersOf(const QNetworkReply* reply);

// Starts the request with its transfer time-out.
[[nodiscard]] QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request,
                                   int transferTimeoutMs);

} // namespace lumeth::net_detail
