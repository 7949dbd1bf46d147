/*
 * Maps class names to functions that make skins, keeping both kinds in one table so that a name
 * stands for a single kind at a time.
 */
#include "platform/ui/skins/SkinFactory.h"

#include "platform/ui/skins/CalloutSkinBase.h"
#include "platform/ui/skins/Skin.h"

#include <QHash>

namespace lumeth {

namespace {

// One of the two is set.
struct Makers {
    SkinFactory::Maker skin;
    SkinFactory::CalloutMaker callout;
};

// The table is built on first use, so registering works even during static initialisation.
QHash<QString, Makers>& registry() {
    static QHash<QString, Makers> makers;
    return makers;
}

} // namespace

void SkinFactory::registerSkinClass(const QString& name, Maker maker) {
    registry().insert(name, {std::move(maker), {}});
}

void SkinFactory::registerCalloutSkinClass(const QString& name, CalloutMaker maker) {
    registry().insert(name, {{}, std::move(maker)});
}

bool SkinFactory::isRegistered(const QString& name) {
    return registry().contains(name);
}

QStringList SkinFactory::skinClasses() {
    QStringList names = registry().keys();
    // A hash has no fixed order; sorting makes the list repeatable.
    names.sort();
    return names;
}

Skin* SkinFactory::create(const QString& name) {
    const auto it = registry().constFind(name);
    // An empty function tests false, so a name registered for a callout skin yields nullptr here
    // instead of a throwing call.
    return it == registry().constEnd() || !it->skin ? nullptr : it->skin();
}

CalloutSkinBase* SkinFactory::createCalloutSkin(const QString& name, Callout* host) {
    const auto it = registry().constFind(name);
    return it == registry().constEnd() || !it->callout ? nullptr : it->callout(host);
}

} // namespace lumeth
