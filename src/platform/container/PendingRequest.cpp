#include "platform/container/PendingRequest.h"

namespace lumeth {

PendingRequest::PendingRequest(QObject* parent)
    : QObject(parent)
{
}

void PendingRequest::finish(const QString& body)
{
    if (m_ended)
        return;
    m_ended = true;
    emit finished(body);
}

void PendingRequest::fail(const QString& reason)
{
    if (m_ended)
        return;
    m_ended = true;
    emit failed(reason);
}

} // namespace lumeth
