/*
 * Turns a picture name into a request and its answer into a modal viewer. execute() raises the
 * busy state and starts the load; the loader then reports to displayImage() or onImageError(), and
 * either way the busy state ends. Loader and viewer are made on first use and kept, so later
 * pictures reuse both.
 */
#include "commands/LoadImageCommand.h"

#include "commands/IImageViewer.h"
#include "messages/LoadImageMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Injector.h"
#include "platform/net/HttpQuery.h"
#include "platform/net/HttpService.h"
#include "platform/net/ImageLoader.h"
#include "utils/ISpecificConstants.h"

#include <QObject>

namespace lumeth {

LoadImageCommand::LoadImageCommand() = default;

LoadImageCommand::~LoadImageCommand() {
    // No outcome of a request still under way may reach a command that is going.
    m_loader.reset();
}

void LoadImageCommand::wire(Injector& injector) {
    BaseCommand::wire(injector);
    specificConstants = injector.get<ISpecificConstants>(QStringLiteral("specificConstants"));
    imageViewerHost = injector.get<IImageViewerHost>();
    questionsService = injector.get<HttpService>(QStringLiteral("questionsService"));
    injector.handle<LoadImageMessage>(this, &LoadImageCommand::execute);
}

void LoadImageCommand::execute(const LoadImageMessage& message) {
    pravikModel->setLoading(true);
    // Connected once, when the loader is made; connecting on each request would deliver one
    // picture several times. The loader is also the context object, so the connections, with the
    // this they capture, end with it.
    if (!m_loader) {
        m_loader = std::make_unique<ImageLoader>();
        QObject::connect(m_loader.get(), &ImageLoader::loaded, m_loader.get(),
                         [this](const QImage& bitmap) { displayImage(bitmap); });
        QObject::connect(m_loader.get(), &ImageLoader::failed, m_loader.get(),
                         [this](const QString& reason) { onImageError(reason); });
    }
    // The busy state is already up here, so this exit goes through onImageError() to lower it
    // again.
    if (!specificConstants) {
        onImageError(QStringLiteral("no edition constants"));
        return;
    }
    // Pictures always come from the members' path, for guests too.
    const QString url = specificConstants->QUESTIONS_ALUMNS_SERVICE_URL() + QStringLiteral("?imagen=") +
                        HttpQuery::encodeValue(message.image);
    // Built anew for each request, so a token from an earlier sign-in is not carried into a
    // guest's request.
    HttpHeaderMap headers;
    // A guest has no token, and then the request carries no authorisation at all.
    const QString token = pravikModel->authorizationToken();
    if (!token.isEmpty())
        headers.insert(QStringLiteral("Authorization"), token);
    if (questionsService)
        m_loader->setTransferTimeout(questionsService->transferTimeout());
    m_loader->load(url, headers);
}

void LoadImageCommand::displayImage(const QImage& bitmap) {
    // A missing host and a host that returns no viewer both end in the error path below.
    if (!m_viewer && imageViewerHost)
        m_viewer = imageViewerHost->createImageViewer();
    if (!m_viewer) {
        onImageError(QStringLiteral("no image viewer"));
        return;
    }
    m_viewer->setBitmap(bitmap);
    // The host needs no second null test: a viewer exists only because the host made it.
    const QSize application = imageViewerHost->applicationSize();
    // An application of 1024 by 768 gives a viewer of 1010 by 744.
    m_viewer->setViewerSize(
        QSize(application.width() - kViewerInsetWidth, application.height() - kViewerInsetHeight));
    m_viewer->openCentred();
    pravikModel->setLoading(false);
}

void LoadImageCommand::onImageError(const QString& reason) {
    error(reason);
}

} // namespace lumeth
