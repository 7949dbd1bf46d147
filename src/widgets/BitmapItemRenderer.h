#pragma once

#include "widgets/BitmapImageElement.h"
#include "widgets/KorvItemRenderer.h"

#include <QPointer>

namespace lumeth {

class ContentCache;

// A light row with one bitmap icon that draws into the row's own drawing, over the background, so
// that the row stays one widget (an icon that cannot share the row's surface stands as a child
// widget instead). Every row loads its icons through one icon cache shared by the class, of at
// most 100 entries, unless it is given another loader. An icon that fails to load shows
// iconPlaceholder, or nothing without one. A subclass makes the icon with createIconDisplay() when
// it makes its children, and places it with the element operations.
class BitmapItemRenderer : public KorvItemRenderer,
                           public GraphicElementContainer,
                           public SharedDisplayObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BitmapItemRenderer)

public:
    static constexpr int kIconCacheEntries = 100;

    explicit BitmapItemRenderer(QWidget* parent = nullptr);
    ~BitmapItemRenderer() override;

    // The icon cache of the class, made with the first row.
    [[nodiscard]] static ContentCache* sharedIconCache();

    void setData(const QVariant& data) override;

    [[nodiscard]] ContentCache* iconContentLoader() const { return m_iconContentLoader; }
    void setIconContentLoader(ContentCache* loader);

    [[nodiscard]] const ImageSource& iconPlaceholder() const { return m_iconPlaceholder; }
    void setIconPlaceholder(const ImageSource& placeholder);

    [[nodiscard]] bool redrawRequested() const override { return m_redrawRequested; }
    void setRedrawRequested(bool requested) override;

    [[nodiscard]] BitmapImageElement* iconDisplay() const { return m_iconDisplay; }

    // GraphicElementContainer
    void invalidateGraphicElementSharing(BitmapImageElement* element) override;
    void invalidateGraphicElementProperties(BitmapImageElement* element) override;
    void invalidateGraphicElementSize(BitmapImageElement* element) override;
    void invalidateGraphicElementDisplayList(BitmapImageElement* element) override;

protected:
    virtual void createIconDisplay();
    virtual void destroyIconDisplay();

    void commitProperties() override;
    void updateDisplayList(int width, int height) override;

    // SharedDisplayObject
    void drawElementPixmap(const QRectF& target, const QPixmap& pixmap) override;

private:
    void assignDisplayObject();
    void iconFailed();

    QPointer<ContentCache> m_iconContentLoader;
    ImageSource m_iconPlaceholder;
    BitmapImageElement* m_iconDisplay = nullptr;
    bool m_redrawRequested = false;
    bool m_iconNeedsDisplayObjectAssignment = false;
    bool m_iconNeedsValidateProperties = false;
    bool m_iconNeedsValidateSize = false;
};

} // namespace lumeth
