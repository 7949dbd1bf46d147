#pragma once

#include "commands/IImageViewer.h"

#include <QPointer>
#include <QWidget>

namespace lumeth {

class ImagePopUpContainer;

// The picture command's way to the image viewer: viewers that open modal over the application
// widget it was given, and that application's size. The application object hands one to the
// container.
class ImageViewerHost final : public IImageViewerHost {
public:
    explicit ImageViewerHost(QWidget* application);
    ~ImageViewerHost() override;
    ImageViewerHost(const ImageViewerHost&) = delete;
    ImageViewerHost& operator=(const ImageViewerHost&) = delete;

    [[nodiscard]] QSize applicationSize() const override;
    // An ImagePopUpContainer, owned by the returned object (gone with it, or before it with the
    // application while it is open there).
    [[nodiscard]] std::unique_ptr<IImageViewer> createImageViewer() override;

    // The viewer of the last createImageViewer(), while it lives.
    [[nodiscard]] ImagePopUpContainer* viewer() const;

private:
    QPointer<QWidget> m_application;
    QPointer<ImagePopUpContainer> m_viewer;
};

} // namespace lumeth
