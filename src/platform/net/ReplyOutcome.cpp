#include "platform/net/ReplyOutcome.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace lumeth::net_detail {

bool hasStatus(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isTransportFailure(const QNetworkReply* reply) {
    if (!hasStatus(reply))
        return true;
    const QNetworkReply::NetworkError error = reply->error();
    // Network-layer errors (connection closed, time-out, cancel, ...) lie below 100; a status was
    // seen but the body did not arrive whole. A protocol breakdown is no answer either.
    const bool networkLayer = error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
    return networkLayer || error == QNetworkReply::ProtocolFailure;
}

QString failureReason(const QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return QStringLiteral("The transfer timed out");
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    return QStringLiteral("HTTP status %1").arg(statusOf(reply));
}

HttpHeaders headersOf(const QNetworkReply* reply) {
    QList<HttpHeaders::Entry> entries;
    const auto pairs = reply->rawHeaderPairs();
    entries.reserve(pairs.size());
    for (const auto& pair : pairs)
        entries.append({pair.first, pair.second});
    return HttpHeaders(std::move(entries));
}

QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request, int transferTimeoutMs) {
    QNetworkRequest networkRequest{QUrl(request.url, QUrl::StrictMode)};
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    networkRequest.setTransferTimeout(transferTimeoutMs);
    if (request.method == HttpRequest::Method::Get)
        return manager.get(networkRequest);
    QNetworkReply* reply = manager.post(networkRequest, request.body);
    // Qt starts a request with a body only when this thread's event loop next runs, which can be a
    // whole screen later (at start, the stored sign-in waited for the login screen to be made and
    // painted before its connection was even opened). Started here, its connection is made while the
    // caller goes on; Qt still takes the body from this thread at its next event. A GET starts at once.
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    return reply;
}

void discard(QNetworkReply* reply, const QObject* listener) {
    reply->disconnect(listener);
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace lumeth::net_detail
