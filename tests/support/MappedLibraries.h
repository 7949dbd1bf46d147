#pragma once

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumeth::testing {

// The file names of the shared libraries this process has mapped whose path contains part (an
// image format plugin lies under ".../imageformats/"), sorted; empty where /proc cannot be read.
inline QStringList mappedLibraries(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(at));
        if (path.contains(part))
            names.insert(QFileInfo(path).fileName().remove(QStringLiteral(".avx2")));
    }
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}

inline QStringList mappedImagePlugins() {
    return mappedLibraries(QStringLiteral("/imageformats/"));
}

// The image format plugins mapped now that were not in before.
inline QStringList imagePluginsMappedSince(const QStringList& before) {
    QStringList loaded = mappedImagePlugins();
    for (const QString& plugin : before)
        loaded.removeAll(plugin);
    return loaded;
}

} // namespace lumeth::testing
