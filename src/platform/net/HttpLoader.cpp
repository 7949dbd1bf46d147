/*
 * Runs one HTTP exchange at a time and turns Qt's reply signals into responseStatus, complete and
 * ioError. m_reply marks the request that counts: load() drops the old one first, and a signal
 * from another reply is ignored. The status goes out when the headers arrive or, failing that,
 * from onFinished just before the body.
 */
#include "platform/net/HttpLoader.h"

#include "platform/net/ReplyOutcome.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

namespace lumeth {

using namespace net_detail;

HttpLoader::HttpLoader(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {}

HttpLoader::~HttpLoader() {
    abandon();
}

void HttpLoader::setTransferTimeout(int milliseconds) {
    m_transferTimeoutMs = milliseconds;
}

void HttpLoader::load(const HttpRequest& request) {
    abandon();
    m_statusReported = false;
    m_reply = start(*m_manager, request, m_transferTimeoutMs);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpLoader::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::finished, this, &HttpLoader::onFinished);
}

bool HttpLoader::isPending() const {
    return !m_reply.isNull();
}

void HttpLoader::abandon() {
    if (!m_reply)
        return;
    discard(std::exchange(m_reply, nullptr), this);
}

void HttpLoader::onMetaDataChanged() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply != m_reply || !hasStatus(reply))
        return;
    // A redirect that Qt is about to follow is not the answer.
    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;
    reportStatus();
}

bool HttpLoader::reportStatus() {
    if (m_statusReported)
        return true;
    // Set before the emit, because a listener may call load(), which clears the flag for its own
    // request.
    m_statusReported = true;
    QNetworkReply* reply = m_reply;
    const QPointer<HttpLoader> guard(this);
    emit responseStatus(statusOf(reply), headersOf(reply));
    // guard is tested first: a listener may have deleted this loader, and then m_reply must not be
    // read.
    return guard && m_reply == reply;
}

void HttpLoader::onFinished() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply != m_reply)
        return;
    if (isTransportFailure(reply)) {
        const QString reason = failureReason(reply);
        // Cleared before the signal, so that a listener sees isPending() false and can call load()
        // at once.
        m_reply = nullptr;
        reply->deleteLater();
        emit ioError(reason);
        return;
    }
    if (!reportStatus())
        return;
    const QString body = QString::fromUtf8(reply->readAll());
    m_reply = nullptr;
    reply->deleteLater();
    emit complete(body);
}

} // namespace lumeth
