#pragma once

#include "commands/BaseCommand.h"

#include <QImage>
#include <QString>

#include <memory>

namespace lumeth {

class HttpService;
class IImageViewer;
class IImageViewerHost;
class ISpecificConstants;
class ImageLoader;
class LoadImageMessage;

// Fetches a question's picture from the members' path of the question service and shows it in the
// one image viewer. Long-lived: one loader serves every picture, and a new request abandons the one
// still under way, so only the newest request ends in a viewer or an alert.
class LoadImageCommand : public BaseCommand {
public:
    // The viewer stands this much inside the application on each axis.
    static constexpr int kViewerInsetWidth = 14;
    static constexpr int kViewerInsetHeight = 24;

    LoadImageCommand();
    ~LoadImageCommand() override;

    void wire(Injector& injector) override;

    void execute(const LoadImageMessage& message);
    // The newest request's picture arrived and was decoded.
    void displayImage(const QImage& bitmap);
    // The newest request failed, or its answer was no picture.
    void onImageError(const QString& reason);

    // The viewer, once the first picture made it.
    [[nodiscard]] IImageViewer* viewer() const { return m_viewer.get(); }

protected:
    ISpecificConstants* specificConstants = nullptr;
    IImageViewerHost* imageViewerHost = nullptr;
    // Only its transfer time-out: a picture request waits as long as any question request.
    HttpService* questionsService = nullptr;

private:
    std::unique_ptr<ImageLoader> m_loader;
    std::unique_ptr<IImageViewer> m_viewer;
};

} // namespace lumeth
