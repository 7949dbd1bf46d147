/*
 * Sends GET requests whose outcomes each come back through a PendingRequest of their own, so
 * several can run side by side. send() builds the request from the address, headers and time-out
 * held at that moment; later setter calls leave it alone. The finished handler then settles the
 * pending object by transport outcome first and status second.
 */
#include "platform/net/HttpService.h"

#include "platform/container/PendingRequest.h"
#include "platform/net/ReplyOutcome.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace lumeth {

using namespace net_detail;

HttpService::HttpService(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {}

HttpService::HttpService(const QString& url, const HttpHeaderMap& headers, QObject* parent)
    : HttpService(parent) {
    m_url = url;
    m_headers = headers;
}

void HttpService::setUrl(const QString& url) {
    m_url = url;
}

void HttpService::setHeaders(const HttpHeaderMap& headers) {
    m_headers = headers;
}

void HttpService::setHeader(const QString& name, const QString& value) {
    m_headers.insert(name, value);
}

void HttpService::setTransferTimeout(int milliseconds) {
    m_transferTimeoutMs = milliseconds;
}

PendingRequest* HttpService::send(const HttpParameters& parameters) {
    auto* pending = new PendingRequest(this);
    const HttpRequest request{
        HttpRequest::Method::Get, HttpQuery::withQuery(m_url, parameters), m_headers, {}};
    QNetworkReply* reply = start(*m_manager, request, m_transferTimeoutMs);
    // The reply belongs to pending, so deleting pending early takes the transfer with it.
    reply->setParent(pending);
    connect(reply, &QNetworkReply::finished, pending, [pending, reply] {
        // If pending is destroyed during finish() or fail(), guard turns null and deleteLater() is
        // skipped.
        const QPointer<PendingRequest> guard(pending);
        if (isTransportFailure(reply)) {
            pending->fail(failureReason(reply));
        } else {
            const int status = statusOf(reply);
            if (status >= 200 && status < 300)
                pending->finish(QString::fromUtf8(reply->readAll()));
            else
                pending->fail(failureReason(reply));
        }
        if (guard)
            pending->deleteLater();
    });
    return pending;
}

} // namespace lumeth
