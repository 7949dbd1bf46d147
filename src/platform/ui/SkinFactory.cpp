/*
 * Keeps skin makers in one hash by name, filled by registration and read by lookup, listing and
 * creation.
 */
#include "platform/ui/SkinFactory.h"

#include "platform/ui/Skin.h"

#include <QHash>

namespace lumeth {

namespace {

QHash<QString, SkinFactory::Maker>& registry() {
    // Built on first call, so registering during another file's static initialisation works.
    static QHash<QString, SkinFactory::Maker> makers;
    return makers;
}

} // namespace

void SkinFactory::registerSkinClass(const QString& name, Maker maker) {
    // Registering a name again replaces its earlier maker.
    registry().insert(name, std::move(maker));
}

bool SkinFactory::isRegistered(const QString& name) {
    return registry().contains(name);
}

QStringList SkinFactory::skinClasses() {
    QStringList names = registry().keys();
    // QHash has no defined key order; sorting makes the list repeatable.
    names.sort();
    return names;
}

Skin* SkinFactory::create(const QString& name) {
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : (*it)();
}

} // namespace lumeth
