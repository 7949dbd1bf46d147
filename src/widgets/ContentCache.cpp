/*
 * Loads bitmaps by address and keeps the most recently used ones up to a set number. load()
 * answers from the kept entries if it can, reads local sources on the spot and hands remote ones
 * to an ImageLoader that reports later. The kept bitmaps are found by their source text, while
 * m_order lists the same texts from least to most recently used; the two must change together, or
 * trim() would drop the wrong entries.
 */
#include "widgets/ContentCache.h"

#include "platform/net/ImageLoader.h"
#include "platform/ui/images/BitmapReading.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace lumeth {

namespace {

enum class Kind { Local, Remote, Refused };

Kind kindOf(const QString& source) {
    // Resource paths are recognised before QUrl sees them, since a leading colon leaves no scheme
    // to read.
    if (source.startsWith(u':'))
        return Kind::Local;
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty() || scheme == u"file" || scheme == u"qrc")
        return Kind::Local;
    // A one-letter scheme is a drive letter of a local path.
    if (scheme.size() == 1)
        return Kind::Local;
    if (scheme == u"http" || scheme == u"https")
        return Kind::Remote;
    return Kind::Refused;
}

// Turns a URL form into a path that can be read: "qrc:/img/a.png" becomes ":/img/a.png", and a
// plain path stays as it is.
QString localPath(const QString& source) {
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file")
        return url.toLocalFile();
    if (scheme == u"qrc")
        return u':' + url.path();
    return source;
}

} // namespace

ContentCache::ContentCache(QObject* parent)
    : QObject(parent) {}

ContentCache::~ContentCache() = default;

void ContentCache::setEnableCaching(bool enable) {
    if (m_enableCaching == enable)
        return;
    m_enableCaching = enable;
    if (!enable)
        clear();
}

void ContentCache::setMaxCacheEntries(int entries) {
    // A negative number counts as 0, which empties the cache and makes keep() store nothing.
    m_maxCacheEntries = std::max(entries, 0);
    trim();
}

// For a kept, refused or local source, done runs before load() returns, so callers must be ready
// for that. Failures are not kept, and the next call tries again.
void ContentCache::load(const QString& source, QObject* context, Done done) {
    const auto cached = m_entries.constFind(source);
    if (cached != m_entries.cend()) {
        // Copied out first, because done may load something else and so change the entries while
        // the bitmap is still in use.
        const QPixmap pixmap = *cached;
        m_order.removeOne(source);
        m_order.append(source);
        done(Outcome::Loaded, pixmap);
        return;
    }
    switch (kindOf(source)) {
    case Kind::Refused:
        done(Outcome::SecurityError, {});
        return;
    case Kind::Local: {
        const QPixmap pixmap = BitmapReading::pixmap(localPath(source));
        if (pixmap.isNull()) {
            done(Outcome::LoadError, {});
            return;
        }
        keep(source, pixmap);
        done(Outcome::Loaded, pixmap);
        return;
    }
    case Kind::Remote:
        break;
    }
    auto* loader = new ImageLoader(this);
    // If the context is gone when a remote answer comes, done is not called, but a loaded bitmap
    // is still kept for later requests.
    const QPointer<QObject> receiver(context);
    auto finish = std::make_shared<Done>(std::move(done));
    connect(loader, &ImageLoader::loaded, this,
            [this, loader, receiver, finish, source](const QImage& image) {
                // The loader is the sender of the signal being handled, so it may not be deleted
                // directly here.
                loader->deleteLater();
                const QPixmap pixmap = QPixmap::fromImage(image);
                keep(source, pixmap);
                if (receiver)
                    (*finish)(Outcome::Loaded, pixmap);
            });
    connect(loader, &ImageLoader::failed, this, [loader, receiver, finish] {
        loader->deleteLater();
        if (receiver)
            (*finish)(Outcome::LoadError, {});
    });
    loader->load(source);
}

// Bitmaps already handed out stay valid with their holders. Remote loads under way go on, and
// their results are kept if caching is on when they arrive.
void ContentCache::clear() {
    m_entries.clear();
    m_order.clear();
}

void ContentCache::keep(const QString& source, const QPixmap& pixmap) {
    if (!m_enableCaching || m_maxCacheEntries == 0)
        return;
    // Two loads of one remote source can both finish; without this the source would stand twice in
    // m_order and its entry could be dropped too early.
    m_order.removeOne(source);
    m_order.append(source);
    m_entries.insert(source, pixmap);
    trim();
}

void ContentCache::trim() {
    // With a limit of 2 and the order a, b, adding c drops a; had a been loaded again before c, b
    // would go instead.
    while (m_order.size() > m_maxCacheEntries)
        m_entries.remove(m_order.takeFirst());
}

} // namespace lumeth
