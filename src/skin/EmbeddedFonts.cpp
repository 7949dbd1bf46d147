#include "skin/EmbeddedFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QSet>

namespace lumeth {

QStringList EmbeddedFonts::files() {
    const QString folder = QStringLiteral(":/lumeth/fonts");
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        paths.append(folder + u'/' + name);
    return paths;
}

QStringList EmbeddedFonts::registerAll() {
    static QStringList registered = [] {
        QSet<QString> families;
        for (const QString& path : files()) {
            // The files are stored uncompressed: the font database reads them in place, where a
            // font loaded by its path would be copied to the heap first (over 4 MB for all of them).
            const QResource resource(path);
            const QByteArray data =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                    : resource.uncompressedData();
            const int id = QFontDatabase::addApplicationFontFromData(data);
            if (id < 0) {
                qWarning("Embedded font %s could not be loaded", qPrintable(path));
                continue;
            }
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                families.insert(family);
        }
        QStringList list(families.begin(), families.end());
        list.sort();
        return list;
    }();
    return registered;
}

} // namespace lumeth
