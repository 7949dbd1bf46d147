#pragma once

#include "platform/net/HttpRequest.h"

#include <QImage>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumeth {

// A reusable picture fetcher: GET the address with the given headers and decode the bytes.
// Per request it reports exactly one of loaded (a decoded picture) or failed (transport failure,
// time-out, an error status, or bytes that are not a picture). A new request abandons the pending one.
class ImageLoader : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageLoader)

public:
    explicit ImageLoader(QObject* parent = nullptr);
    ~ImageLoader() override;

    [[nodiscard]] int transferTimeout() const { return m_transferTimeoutMs; }
    void setTransferTimeout(int milliseconds);

    [[nodiscard]] bool isPending() const;

    void load(const QString& url, const HttpHeaderMap& headers = {});
    void abandon();

    // The picture that the bytes of an answer hold, or a null image when they hold none.
    [[nodiscard]] static QImage decode(const QByteArray& bytes);

signals:
    void loaded(const QImage& image);
    void failed(const QString& reason);

private:
    void onFinished();

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
};

} // namespace lumeth
