#pragma once

#include "platform/net/HttpQuery.h"
#include "platform/net/HttpRequest.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace lumeth {

class PendingRequest;

// A service at one address with a header map. send(parameters) asks it with GET, the parameters
// as the query (none: the bare address) and the header map as headers. The pending request
// finishes with the body as text when the service answers with a success status, and fails
// otherwise (transport failure, time-out, or an error status). It is owned by this object and
// deleted soon after it has ended.
class HttpService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpService)

public:
    explicit HttpService(QObject* parent = nullptr);
    HttpService(const QString& url, const HttpHeaderMap& headers, QObject* parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString& url);

    [[nodiscard]] HttpHeaderMap headers() const { return m_headers; }
    void setHeaders(const HttpHeaderMap& headers);
    void setHeader(const QString& name, const QString& value);

    [[nodiscard]] int transferTimeout() const { return m_transferTimeoutMs; }
    // Milliseconds of silence after which a request fails; applies to requests sent afterwards.
    void setTransferTimeout(int milliseconds);

    PendingRequest* send(const HttpParameters& parameters = {});

private:
    QNetworkAccessManager* m_manager = nullptr;
    QString m_url;
    HttpHeaderMap m_headers;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
};

} // namespace lumeth
