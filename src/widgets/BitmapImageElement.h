#pragma once

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/images/DensityBitmapSource.h"
#include "widgets/ContentCache.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <variant>

namespace lumeth {

class BitmapImageElement;

// What an image element shows: nothing, an address (a resource path such as an ImageAssets
// handle, a file or a web address), a per-density source (the slot of the device's class), or a
// bitmap. Equal sources are the same address, the same slots or the same bitmap.
class ImageSource {
public:
    ImageSource() = default;
    ImageSource(const QString& address);
    ImageSource(const char* address);
    ImageSource(const DensityBitmapSource& source);
    ImageSource(const QPixmap& bitmap);

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] const QString* address() const { return std::get_if<QString>(&m_value); }
    [[nodiscard]] const DensityBitmapSource* densitySource() const {
        return std::get_if<DensityBitmapSource>(&m_value);
    }
    [[nodiscard]] const QPixmap* bitmap() const { return std::get_if<QPixmap>(&m_value); }

    friend bool operator==(const ImageSource& a, const ImageSource& b);

private:
    std::variant<std::monostate, QString, DensityBitmapSource, QPixmap> m_value;
};

// The component that holds graphic elements: told by each element what it must redo.
class GraphicElementContainer {
public:
    virtual ~GraphicElementContainer() = default;
    virtual void invalidateGraphicElementSharing(BitmapImageElement* element) = 0;
    virtual void invalidateGraphicElementProperties(BitmapImageElement* element) = 0;
    virtual void invalidateGraphicElementSize(BitmapImageElement* element) = 0;
    virtual void invalidateGraphicElementDisplayList(BitmapImageElement* element) = 0;
};

// A component's own drawing surface, offered to elements so that they draw into it instead of
// standing as widgets of their own.
class SharedDisplayObject {
public:
    virtual ~SharedDisplayObject() = default;
    [[nodiscard]] virtual bool redrawRequested() const = 0;
    virtual void setRedrawRequested(bool requested) = 0;
    virtual void drawElementPixmap(const QRectF& target, const QPixmap& pixmap) = 0;
};

// A bitmap element without a widget of its own while it can draw into its container's surface:
// it takes a source, gets the bitmap through its content loader (or loads it itself without one)
// and draws it stretched over its layout bounds. A source that fails to load leaves it empty and
// raises loadError (securityError for a refused address). An element that is not fully opaque
// cannot share a surface: it then shows in a widget of its own.
class BitmapImageElement : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BitmapImageElement)

public:
    explicit BitmapImageElement(QObject* parent = nullptr);
    ~BitmapImageElement() override;

    [[nodiscard]] const ImageSource& source() const { return m_source; }
    void setSource(const ImageSource& source);

    [[nodiscard]] ContentCache* contentLoader() const { return m_contentLoader; }
    void setContentLoader(ContentCache* loader);

    // Whether the shown bitmap goes as soon as a new source starts loading (else it stays until
    // the new one arrives).
    [[nodiscard]] bool clearOnLoad() const { return m_clearOnLoad; }
    void setClearOnLoad(bool clear) { m_clearOnLoad = clear; }

    [[nodiscard]] double alpha() const { return m_alpha; }
    void setAlpha(double alpha);

    [[nodiscard]] GraphicElementContainer* parentContainer() const { return m_container; }
    void setParentContainer(GraphicElementContainer* container);

    [[nodiscard]] const QRectF& layoutBounds() const { return m_bounds; }
    void setLayoutBoundsPosition(double x, double y);
    void setLayoutBoundsSize(double width, double height);
    // The bitmap's own size; 0 without one.
    [[nodiscard]] double preferredWidth() const;
    [[nodiscard]] double preferredHeight() const;

    // The bitmap shown now.
    [[nodiscard]] const QPixmap& pixmap() const { return m_pixmap; }

    // Offers surface; true when the element takes it and will draw into it.
    bool setSharedDisplayObject(SharedDisplayObject* surface);
    [[nodiscard]] SharedDisplayObject* sharedDisplayObject() const { return m_shared; }
    [[nodiscard]] bool usesSharedDisplayObject() const { return m_shared != nullptr; }
    // The widget of its own (made when asked for, parented to parent), nullptr while it has none.
    [[nodiscard]] BitmapImage* displayObject() const { return m_own; }
    BitmapImage* makeDisplayObject(QWidget* parent);

    // The passes, run by the container when the element asked for them.
    void validateProperties();
    void validateSize();
    void validateDisplayList();

signals:
    void loadError();
    void securityError();

private:
    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    void show(const QPixmap& pixmap);

    ImageSource m_source;
    QPointer<ContentCache> m_contentLoader;
    ContentCache* m_ownLoader = nullptr;
    GraphicElementContainer* m_container = nullptr;
    SharedDisplayObject* m_shared = nullptr;
    QPointer<BitmapImage> m_own;
    QPixmap m_pixmap;
    QRectF m_bounds;
    double m_alpha = 1;
    bool m_clearOnLoad = true;
    // Tells a late answer for an earlier source from the answer for the present one.
    quint64 m_loadSerial = 0;
};

} // namespace lumeth
