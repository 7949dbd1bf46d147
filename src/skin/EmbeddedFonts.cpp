#include "skin/EmbeddedFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QSet>

#include <future>
#include <mutex>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace lumeth {

QStringList EmbeddedFonts::files() {
    const QString folder = QStringLiteral(":/lumeth/fonts");
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        paths.append(folder + u'/' + name);
    return paths;
}

namespace {

QStringList registerFiles() {
    QSet<QString> families;
    for (const QString& path : EmbeddedFonts::files()) {
        // The files are stored uncompressed: the font database reads them in place, where a
        // font loaded by its path would be copied to the heap first (over 4 MB for all of them).
        const QResource resource(path);
        const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
        const QByteArray data =
            inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                    : resource.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
        if (id < 0) {
            qWarning("Embedded font %s could not be loaded", qPrintable(path));
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            families.insert(family);
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
        if (!inPlace)
            continue;
        // Registering reads tables all over the file, and the kernel maps the pages around
        // every read: most of the file ends up resident, though drawing later reads only the
        // glyphs it shows. They are unmodified pages of the program's image, so handing them
        // back loses nothing; whatever drawing reads comes back from the file. Read at random,
        // it comes back a page at a time: left to fault around each read, drawing a screen's
        // few glyphs brought back up to 2 MB of the files, more or less from one run to the next.
        const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
        const auto start = (quintptr(data.constData()) + pageSize - 1) & ~(pageSize - 1);
        const auto end = (quintptr(data.constData()) + quintptr(data.size())) & ~(pageSize - 1);
        if (end > start) {
            madvise(reinterpret_cast<void*>(start), end - start, MADV_RANDOM);
            madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
        }
#endif
    }
    QStringList list(families.begin(), families.end());
    list.sort();
    return list;
}

std::once_flag g_started;
std::shared_future<QStringList> g_registered;

void start(std::launch policy) {
    std::call_once(g_started, [policy] { g_registered = std::async(policy, &registerFiles).share(); });
}

} // namespace

QStringList EmbeddedFonts::registerAll() {
    // Run here unless a background registration was started; then wait for it.
    start(std::launch::deferred);
    return g_registered.get();
}

EmbeddedFonts::BackgroundRegistration::BackgroundRegistration() {
    // The font database may be used from any thread; the look waits for the fonts in registerAll().
    start(std::launch::async);
}

EmbeddedFonts::BackgroundRegistration::~BackgroundRegistration() {
    (void)registerAll();
}

} // namespace lumeth
