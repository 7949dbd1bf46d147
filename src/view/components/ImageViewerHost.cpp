/*
 * Hands out picture viewers behind the IImageViewer interface. createImageViewer makes a fresh
 * pop-up, remembers it for viewer() and wraps it in an ImageViewer, which forwards the bitmap, the
 * size and the opening to it. The caller owns the wrapper.
 */
#include "view/components/ImageViewerHost.h"

#include "platform/ui/popups/PopUpManager.h"
#include "view/components/ImagePopUpContainer.h"

namespace lumeth {

namespace {

class ImageViewer final : public IImageViewer {
public:
    ImageViewer(ImagePopUpContainer* popUp, QWidget* application)
        : m_popUp(popUp)
        , m_application(application) {}
    // The pop-up is created without a parent, so the wrapper deletes it. If something else did so
    // first, the QPointer is null, the delete does nothing and the other calls return without
    // effect.
    ~ImageViewer() override { delete m_popUp.data(); }
    ImageViewer(const ImageViewer&) = delete;
    ImageViewer& operator=(const ImageViewer&) = delete;

    void setBitmap(const QImage& bitmap) override {
        if (m_popUp)
            m_popUp->setBitmap(bitmap);
    }
    void setViewerSize(QSize size) override {
        if (m_popUp)
            m_popUp->resize(size);
    }
    void openCentred() override {
        if (!m_popUp || !m_application)
            return;
        m_popUp->open(m_application, /*modal=*/true);
        PopUpManager::centerPopUp(m_popUp);
    }

private:
    QPointer<ImagePopUpContainer> m_popUp;
    QPointer<QWidget> m_application;
};

} // namespace

ImageViewerHost::ImageViewerHost(QWidget* application)
    : m_application(application) {}

ImageViewerHost::~ImageViewerHost() = default;

QSize ImageViewerHost::applicationSize() const {
    return m_application ? m_application->size() : QSize();
}

ImagePopUpContainer* ImageViewerHost::viewer() const {
    return m_viewer;
}

std::unique_ptr<IImageViewer> ImageViewerHost::createImageViewer() {
    auto* popUp = new ImagePopUpContainer();
    m_viewer = popUp;
    return std::make_unique<ImageViewer>(popUp, m_application);
}

} // namespace lumeth
