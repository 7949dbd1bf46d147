/*
 * Turns an address, a per-density source or a ready bitmap into a pixmap and draws it into a
 * surface lent by the container or into a widget of its own. Setters store a value and ask for a
 * pass; a container runs the pass later, while without one the properties and display passes run
 * at once. The properties pass resolves the source and ends in show(), which asks for the size and
 * display passes in turn. The container and its surface are plain pointers, so a container that
 * goes away first has to detach itself with setParentContainer(nullptr).
 */
#include "widgets/BitmapImageElement.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/images/BitmapImage.h"
#include "widgets/ContentCache.h"

#include <QGraphicsOpacityEffect>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumeth {

ImageSource::ImageSource(const QString& address)
    : m_value(address) {}

ImageSource::ImageSource(const char* address)
    : m_value(QString::fromUtf8(address)) {}

ImageSource::ImageSource(const DensityBitmapSource& source)
    : m_value(source) {}

ImageSource::ImageSource(const QPixmap& bitmap)
    : m_value(bitmap) {}

bool ImageSource::isEmpty() const {
    if (const QString* text = address())
        return text->isEmpty();
    if (const DensityBitmapSource* perDensity = densitySource())
        return perDensity->isEmpty();
    if (const QPixmap* pixmap = bitmap())
        return pixmap->isNull();
    return true;
}

bool operator==(const ImageSource& a, const ImageSource& b) {
    // Once both hold the same kind of value, the pointers taken from b below cannot be null.
    if (a.m_value.index() != b.m_value.index())
        return false;
    if (const QPixmap* pixmap = a.bitmap())
        return pixmap->cacheKey() == b.bitmap()->cacheKey();
    if (const QString* text = a.address())
        return *text == *b.address();
    if (const DensityBitmapSource* perDensity = a.densitySource())
        return *perDensity == *b.densitySource();
    return true;
}

BitmapImageElement::BitmapImageElement(QObject* parent)
    : QObject(parent) {}

BitmapImageElement::~BitmapImageElement() {
    // The element owns this widget even while a parent holds it. If the parent has already deleted
    // it, the QPointer is null and the delete does nothing.
    delete m_own.data();
}

void BitmapImageElement::setSource(const ImageSource& source) {
    // Setting an equal source again starts no new load, even if the earlier one failed.
    if (m_source == source)
        return;
    m_source = source;
    invalidateProperties();
}

void BitmapImageElement::setContentLoader(ContentCache* loader) {
    // Takes effect with the next properties pass; the bitmap shown now is not loaded again.
    m_contentLoader = loader;
}

void BitmapImageElement::setAlpha(double alpha) {
    if (m_alpha == alpha)
        return;
    const bool wasOpaque = m_alpha >= 1;
    m_alpha = alpha;
    if (m_own) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_own->graphicsEffect());
        // The effect is made when first needed and then kept; back at full alpha it simply gets
        // opacity 1.
        if (alpha < 1 && !effect) {
            effect = new QGraphicsOpacityEffect(m_own);
            m_own->setGraphicsEffect(effect);
        }
        if (effect)
            effect->setOpacity(std::min(alpha, 1.0));
    }
    // Only crossing 1 changes whether a surface can be shared: 1 to 0.5 makes the container choose
    // again, 0.5 to 0.3 merely changes the opacity.
    if (wasOpaque != (alpha >= 1) && m_container)
        m_container->invalidateGraphicElementSharing(this);
    invalidateDisplayList();
}

void BitmapImageElement::setParentContainer(GraphicElementContainer* container) {
    if (m_container == container)
        return;
    m_container = container;
    if (!container) {
        // The surface came from the container and goes with it. The widget is taken out of its
        // parent so that the parent's end does not delete it, and stays the element's to delete.
        m_shared = nullptr;
        if (m_own)
            m_own->setParent(nullptr);
    }
}

void BitmapImageElement::setLayoutBoundsPosition(double x, double y) {
    if (m_bounds.topLeft() == QPointF(x, y))
        return;
    m_bounds.moveTo(x, y);
    invalidateDisplayList();
}

void BitmapImageElement::setLayoutBoundsSize(double width, double height) {
    if (m_bounds.size() == QSizeF(width, height))
        return;
    m_bounds.setSize({width, height});
    invalidateDisplayList();
}

double BitmapImageElement::preferredWidth() const {
    // In layout units, not pixels: a bitmap 96 pixels wide with a device pixel ratio of 2 gives
    // 48.
    return m_pixmap.isNull() ? 0 : m_pixmap.width() / m_pixmap.devicePixelRatio();
}

double BitmapImageElement::preferredHeight() const {
    return m_pixmap.isNull() ? 0 : m_pixmap.height() / m_pixmap.devicePixelRatio();
}

// On false the caller has to follow with makeDisplayObject(), or the element has nowhere to draw.
// A widget left from earlier is hidden, not deleted, so it can be used again and the icon does not
// appear twice.
bool BitmapImageElement::setSharedDisplayObject(SharedDisplayObject* surface) {
    // A translucent element needs a layer of its own.
    if (!surface || m_alpha < 1) {
        m_shared = nullptr;
        return false;
    }
    m_shared = surface;
    if (m_own)
        m_own->hide();
    return true;
}

BitmapImage* BitmapImageElement::makeDisplayObject(QWidget* parent) {
    m_shared = nullptr;
    if (!m_own) {
        m_own = new BitmapImage(parent);
        m_own->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (m_alpha < 1) {
            auto* effect = new QGraphicsOpacityEffect(m_own);
            effect->setOpacity(m_alpha);
            m_own->setGraphicsEffect(effect);
        }
    } else if (m_own->parentWidget() != parent) {
        m_own->setParent(parent);
    }
    m_own->setPixmap(m_pixmap);
    // Needed for a reused widget as well: setParent() hides it, and so does an earlier switch to a
    // shared surface.
    m_own->show();
    return m_own;
}

void BitmapImageElement::validateProperties() {
    // Each run takes a new number, also for a bitmap or an empty source, so an answer still under
    // way for an earlier source is dropped when it arrives.
    const quint64 serial = ++m_loadSerial;
    QString address;
    if (const QPixmap* bitmap = m_source.bitmap()) {
        show(*bitmap);
        return;
    }
    if (const DensityBitmapSource* perDensity = m_source.densitySource())
        address = perDensity->sourceFor(DeviceInfo::densityClass());
    else if (const QString* text = m_source.address())
        address = *text;
    if (address.isEmpty()) {
        show({});
        return;
    }
    // An element without a loader loads through a cache of its own that keeps nothing.
    ContentCache* loader = m_contentLoader;
    if (!loader) {
        if (!m_ownLoader) {
            m_ownLoader = new ContentCache(this);
            m_ownLoader->setEnableCaching(false);
        }
        loader = m_ownLoader;
    }
    // Tells whether the loader answered before load() returned. It is shared with the callback
    // because a remote answer can come long after this method has ended.
    const auto answered = std::make_shared<bool>(false);
    loader->load(address, this,
                 [this, serial, answered](ContentCache::Outcome outcome, const QPixmap& pixmap) {
                     *answered = true;
                     if (serial != m_loadSerial)
                         return;
                     if (outcome == ContentCache::Outcome::Loaded) {
                         show(pixmap);
                         return;
                     }
                     // Cleared before the signal goes out: a slot may set another source at once,
                     // and without a container that source can be shown before emit returns.
                     // Clearing afterwards would wipe it.
                     show({});
                     if (outcome == ContentCache::Outcome::SecurityError)
                         emit securityError();
                     else
                         emit loadError();
                 });
    // An answer that has already come must not be cleared again; this applies to loads still
    // waiting, such as remote ones.
    if (!*answered && m_clearOnLoad)
        show({});
}

void BitmapImageElement::validateSize() {
    // The preferred size is the bitmap's; nothing is kept apart from it.
}

void BitmapImageElement::validateDisplayList() {
    if (m_shared) {
        if (!m_pixmap.isNull() && !m_bounds.isEmpty())
            m_shared->drawElementPixmap(m_bounds, m_pixmap);
        return;
    }
    if (m_own) {
        // A widget needs whole pixels, so each value is rounded by itself: x 10.4 and width 20.4
        // become 10 and 20. A shared surface gets the unrounded bounds.
        m_own->setGeometry(QRect(int(std::lround(m_bounds.x())), int(std::lround(m_bounds.y())),
                                 int(std::lround(m_bounds.width())), int(std::lround(m_bounds.height()))));
        m_own->setPixmap(m_pixmap);
    }
}

void BitmapImageElement::invalidateProperties() {
    if (m_container)
        m_container->invalidateGraphicElementProperties(this);
    else
        validateProperties();
}

void BitmapImageElement::invalidateSize() {
    if (m_container)
        m_container->invalidateGraphicElementSize(this);
}

void BitmapImageElement::invalidateDisplayList() {
    // The surface is marked first, so that the container's next display pass finds the request
    // when it asks whether to draw the element.
    if (m_shared)
        m_shared->setRedrawRequested(true);
    if (m_container)
        m_container->invalidateGraphicElementDisplayList(this);
    else
        validateDisplayList();
}

void BitmapImageElement::show(const QPixmap& pixmap) {
    // The same bitmap again costs no pass, for example a cached one loaded for the same address.
    if (m_pixmap.cacheKey() == pixmap.cacheKey() && m_pixmap.isNull() == pixmap.isNull())
        return;
    // Compared before m_pixmap is replaced. Swapping one 48 by 48 bitmap for another asks for a
    // redraw but no size pass.
    const bool resized = m_pixmap.size() != pixmap.size();
    m_pixmap = pixmap;
    if (resized)
        invalidateSize();
    invalidateDisplayList();
}

} // namespace lumeth
