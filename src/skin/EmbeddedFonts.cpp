#include "skin/EmbeddedFonts.h"

#include <QDir>
#include <QFontDatabase>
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
            const int id = QFontDatabase::addApplicationFont(path);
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
