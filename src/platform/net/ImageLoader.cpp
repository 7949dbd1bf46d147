/*
 * Fetches one picture at a time and decodes it in the finished handler. load() abandons the
 * previous request and stores the new reply in m_reply, the one whose end is reported. onFinished
 * tests that end in order: transport failure, status outside 200 to 299, bytes that do not decode;
 * a reply that passes all three gives loaded.
 */
#include "platform/net/ImageLoader.h"

#include "platform/net/ReplyOutcome.h"
#include "platform/ui/images/BitmapReading.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

namespace lumeth {

using namespace net_detail;

ImageLoader::ImageLoader(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {}

ImageLoader::~ImageLoader() {
    abandon();
}

void ImageLoader::setTransferTimeout(int milliseconds) {
    m_transferTimeoutMs = milliseconds;
}

void ImageLoader::load(const QString& url, const HttpHeaderMap& headers) {
    abandon();
    m_reply = start(*m_manager, HttpRequest{HttpRequest::Method::Get, url, headers, {}}, m_transferTimeoutMs);
    connect(m_reply, &QNetworkReply::finished, this, &ImageLoader::onFinished);
}

bool ImageLoader::isPending() const {
    return !m_reply.isNull();
}

void ImageLoader::abandon() {
    if (!m_reply)
        return;
    discard(std::exchange(m_reply, nullptr), this);
}

QImage ImageLoader::decode(const QByteArray& bytes) {
    return BitmapReading::decode(bytes);
}

void ImageLoader::onFinished() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply != m_reply)
        return;
    // Cleared before any signal, so that a listener can call load() without its new reply being
    // overwritten here. deleteLater() takes effect only back in the event loop, so reply can still
    // be read below.
    m_reply = nullptr;
    reply->deleteLater();
    if (isTransportFailure(reply)) {
        emit failed(failureReason(reply));
        return;
    }
    const int status = statusOf(reply);
    if (status < 200 || status >= 300) {
        emit failed(failureReason(reply));
        return;
    }
    const QImage image = decode(reply->readAll());
    if (image.isNull()) {
        emit failed(QStringLiteral("The answer is not a picture"));
        return;
    }
    emit loaded(image);
}

} // namespace lumeth
