#include "platform/container/PendingRequest.h"

namespace lumeth {

PendingRequest::PendingRequest(QObject* parent)
    : QObject(parent) {}

void PendingRequest::finish(const QString& body) {
    if (m_ended)
        return;
    m_ended = true;
    m_body = body;
    emit finished(body);
}

void PendingRequest::fail(const QString& reason) {
    if (m_ended)
        return;
    m_ended = true;
    m_failed = true;
    m_reason = reason;
    emit failed(reason);
}

} // namespace lumeth
