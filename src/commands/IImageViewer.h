#pragma once

#include <QImage>
#include <QSize>

#include <memory>

namespace lumeth {

// The picture viewer as the picture command drives it. The screens' library makes it; the command
// keeps the one it was given for the life of the app.
class IImageViewer {
public:
    virtual ~IImageViewer() = default;

    // A picture that is not the one shown (a new decode) is fitted at the viewer's next layout.
    virtual void setBitmap(const QImage& bitmap) = 0;
    virtual void setViewerSize(QSize size) = 0;
    // Opens the viewer modal over the application and centres it there.
    virtual void openCentred() = 0;
};

// Where the picture command finds the application it opens the viewer over, and a viewer for it.
class IImageViewerHost {
public:
    virtual ~IImageViewerHost() = default;

    [[nodiscard]] virtual QSize applicationSize() const = 0;
    [[nodiscard]] virtual std::unique_ptr<IImageViewer> createImageViewer() = 0;
};

} // namespace lumeth
