/*
 * Keeps one icon element in step with the row's own passes and lends it the row's drawing as a
 * surface. The element's requests set flags here and invalidate the row; commitProperties() then
 * gives the icon its surface and has it resolve its source, and updateDisplayList() has it drawn
 * after the row's own drawing. A failed load comes back through iconFailed(), which sets the
 * placeholder as the next source and so sends it along the same path. The row owns the element and
 * detaches itself from it before deleting it.
 */
#include "widgets/BitmapItemRenderer.h"

#include "platform/ui/images/BitmapImage.h"
#include "widgets/ContentCache.h"

#include <QCoreApplication>

namespace lumeth {

namespace {
// Lives with the application, so that its bitmaps go before the graphics system does.
QPointer<ContentCache> g_iconCache;
} // namespace

BitmapItemRenderer::BitmapItemRenderer(QWidget* parent)
    : KorvItemRenderer(parent) {
    m_iconContentLoader = sharedIconCache();
}

BitmapItemRenderer::~BitmapItemRenderer() {
    if (m_iconDisplay) {
        // Detaching first takes the icon's own widget, if it has one, out of the row, so that the
        // element alone deletes it.
        m_iconDisplay->setParentContainer(nullptr);
        delete m_iconDisplay;
    }
}

ContentCache* BitmapItemRenderer::sharedIconCache() {
    if (!g_iconCache) {
        // The application is the parent and deletes the cache; the QPointer then turns null
        // instead of dangling.
        g_iconCache = new ContentCache(QCoreApplication::instance());
        g_iconCache->setEnableCaching(true);
        g_iconCache->setMaxCacheEntries(kIconCacheEntries);
    }
    return g_iconCache;
}

void BitmapItemRenderer::setData(const QVariant& data) {
    KorvItemRenderer::setData(data);
    invalidateProperties();
}

void BitmapItemRenderer::setIconContentLoader(ContentCache* loader) {
    if (m_iconContentLoader == loader)
        return;
    m_iconContentLoader = loader;
    // Passed on for the icon's next load; what it shows now stays.
    if (m_iconDisplay)
        m_iconDisplay->setContentLoader(loader);
}

void BitmapItemRenderer::setIconPlaceholder(const ImageSource& placeholder) {
    if (m_iconPlaceholder == placeholder)
        return;
    m_iconPlaceholder = placeholder;
    invalidateProperties();
    // With a placeholder set, the old bitmap stays until the next one arrives; without one, the
    // icon goes blank while it loads.
    if (m_iconDisplay)
        m_iconDisplay->setClearOnLoad(placeholder.isEmpty());
}

void BitmapItemRenderer::setRedrawRequested(bool requested) {
    m_redrawRequested = requested;
}

void BitmapItemRenderer::createIconDisplay() {
    if (m_iconDisplay)
        return;
    m_iconDisplay = new BitmapImageElement(this);
    m_iconDisplay->setContentLoader(m_iconContentLoader);
    m_iconDisplay->setClearOnLoad(m_iconPlaceholder.isEmpty());
    m_iconDisplay->setParentContainer(this);
    // setParentContainer() reports nothing back to the row, so the first choice of a surface has
    // to be asked for here.
    m_iconNeedsDisplayObjectAssignment = true;
    invalidateProperties();
    connect(m_iconDisplay, &BitmapImageElement::loadError, this, &BitmapItemRenderer::iconFailed);
    connect(m_iconDisplay, &BitmapImageElement::securityError, this, &BitmapItemRenderer::iconFailed);
}

void BitmapItemRenderer::destroyIconDisplay() {
    if (!m_iconDisplay)
        return;
    BitmapImage* own = m_iconDisplay->displayObject();
    if (!m_iconDisplay->usesSharedDisplayObject() && own && own->parentWidget() == this)
        own->setParent(nullptr);
    m_iconDisplay->setParentContainer(nullptr);
    delete m_iconDisplay;
    m_iconDisplay = nullptr;
    // Requests still open belonged to the deleted icon and must not reach one made later.
    m_iconNeedsDisplayObjectAssignment = false;
    m_iconNeedsValidateProperties = false;
    m_iconNeedsValidateSize = false;
    // An icon that shared the surface is part of the row's drawing and disappears only when that
    // is drawn again.
    invalidateDisplayList();
}

void BitmapItemRenderer::iconFailed() {
    if (m_iconDisplay)
        m_iconDisplay->setSource(m_iconPlaceholder);
}

void BitmapItemRenderer::assignDisplayObject() {
    // The shared surface is offered first; the icon refuses it while its alpha is below 1 and then
    // gets a child widget.
    if (!m_iconDisplay->setSharedDisplayObject(this))
        m_iconDisplay->makeDisplayObject(this);
    invalidateDisplayList();
}

void BitmapItemRenderer::commitProperties() {
    KorvItemRenderer::commitProperties();
    if (!m_iconDisplay)
        return;
    // The surface is settled before the source is resolved, so that a bitmap arriving at once
    // marks the surface the icon will really use.
    if (m_iconNeedsDisplayObjectAssignment) {
        m_iconNeedsDisplayObjectAssignment = false;
        assignDisplayObject();
    }
    if (m_iconNeedsValidateProperties) {
        // Cleared before the call, because a local file can fail within it: iconFailed() then sets
        // the flag again for the placeholder, and clearing it afterwards would lose that request.
        m_iconNeedsValidateProperties = false;
        m_iconDisplay->validateProperties();
    }
}

void BitmapItemRenderer::updateDisplayList(int width, int height) {
    if (m_iconDisplay && m_iconNeedsValidateSize) {
        m_iconNeedsValidateSize = false;
        m_iconDisplay->validateSize();
    }
    // The pass clears the row's drawing, the icon's share of it included.
    m_redrawRequested = true;
    KorvItemRenderer::updateDisplayList(width, height);
    if (!m_iconDisplay)
        return;
    if (m_iconDisplay->usesSharedDisplayObject()) {
        if (m_redrawRequested) {
            // Cleared before drawing, so a request made while the icon draws is kept.
            m_redrawRequested = false;
            m_iconDisplay->validateDisplayList();
        }
    } else {
        // The widget keeps its own picture, so this pass just brings its geometry and bitmap up to
        // date.
        m_iconDisplay->validateDisplayList();
    }
}

// Reached from the icon's validateDisplayList() after the row has drawn itself, which puts the
// icon on top.
void BitmapItemRenderer::drawElementPixmap(const QRectF& target, const QPixmap& pixmap) {
    drawPixmap(target, pixmap);
}

void BitmapItemRenderer::invalidateGraphicElementSharing(BitmapImageElement* element) {
    // The row has a single icon, so the flags need not say which element asked.
    Q_UNUSED(element)
    m_iconNeedsDisplayObjectAssignment = true;
    invalidateProperties();
}

void BitmapItemRenderer::invalidateGraphicElementProperties(BitmapImageElement* element) {
    Q_UNUSED(element)
    m_iconNeedsValidateProperties = true;
    invalidateProperties();
}

void BitmapItemRenderer::invalidateGraphicElementSize(BitmapImageElement* element) {
    Q_UNUSED(element)
    m_iconNeedsValidateSize = true;
    // A display pass is enough, as updateDisplayList() runs the waiting size validation before it
    // draws.
    invalidateDisplayList();
}

void BitmapItemRenderer::invalidateGraphicElementDisplayList(BitmapImageElement* element) {
    Q_UNUSED(element)
    invalidateDisplayList();
}

} // namespace lumeth
