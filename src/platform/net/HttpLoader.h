#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequest.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumeth {

// A reusable request object for commands that build their own requests. Per request it reports
// responseStatus (status and headers, always before the body), then exactly one of complete (the
// body as text, whatever the status: a 401 or 500 is an answer too) or ioError (no answer: the
// connection failed, broke off mid-body or stayed silent past the transfer time-out).
// Starting a new request abandons the pending one: only the newest request's events are reported.
class HttpLoader : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpLoader)

public:
    explicit HttpLoader(QObject* parent = nullptr);
    ~HttpLoader() override;

    [[nodiscard]] int transferTimeout() const { return m_transferTimeoutMs; }
    // Milliseconds of silence after which a request fails; applies to requests started afterwards.
    void setTransferTimeout(int milliseconds);

    [[nodiscard]] bool isPending() const;

    void load(const HttpRequest& request);
    // Drops the pending request, if any; none of its events are reported.
    void abandon();

signals:
    void responseStatus(int status, const lumeth::HttpHeaders& headers);
    void complete(const QString& body);
    void ioError(const QString& reason);

private:
    void onMetaDataChanged();
    void onFinished();
    // Reports the status once per request; false when a listener moved on to another request.
    bool reportStatus();

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_statusReported = false;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
};

} // namespace lumeth
