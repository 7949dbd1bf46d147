#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

namespace lumeth {

// Loads images by address and keeps the most recently used ones. Resource paths (":/...") and
// local files load at once; "http" and "https" addresses load in the background; any other scheme
// is refused for security. With caching on, at most maxCacheEntries images are kept: each use
// moves an image to the front, and the one used longest ago goes first.
class ContentCache : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentCache)

public:
    enum class Outcome { Loaded, LoadError, SecurityError };
    // Called exactly once per load, with a null pixmap unless the outcome is Loaded.
    using Done = std::function<void(Outcome outcome, const QPixmap& pixmap)>;

    explicit ContentCache(QObject* parent = nullptr);
    ~ContentCache() override;

    [[nodiscard]] bool enableCaching() const { return m_enableCaching; }
    // Turned off, the cache forgets everything and keeps nothing from then on.
    void setEnableCaching(bool enable);
    [[nodiscard]] int maxCacheEntries() const { return m_maxCacheEntries; }
    void setMaxCacheEntries(int entries);

    // Loads source; done runs before load returns when the image is cached, local or refused,
    // and later otherwise, never after context has gone.
    void load(const QString& source, QObject* context, Done done);

    [[nodiscard]] bool contains(const QString& source) const { return m_entries.contains(source); }
    [[nodiscard]] int size() const { return int(m_entries.size()); }
    void clear();

private:
    void keep(const QString& source, const QPixmap& pixmap);
    void trim();

    QHash<QString, QPixmap> m_entries;
    // Least recently used first.
    QList<QString> m_order;
    bool m_enableCaching = true;
    int m_maxCacheEntries = 100;
};

} // namespace lumeth
