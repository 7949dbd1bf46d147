/*
 * Ties a list to its skin by part names: the scroller and the row group are looked up in the skin
 * at each call, so no pointer is held across a change of skin.
 */
#include "platform/ui/lists/SkinnableList.h"

#include "platform/ui/skins/ListSkin.h"

#include <QScrollArea>

namespace lumeth {

SkinnableList::SkinnableList(const QString& styleName, QWidget* parent, const QString& typeSelector)
    : SkinnableComponent(styleName, parent, typeSelector) {}

SkinnableList::~SkinnableList() = default;

QScrollArea* SkinnableList::scroller() const {
    return skinPart<QScrollArea>(QStringLiteral("scroller"));
}

QWidget* SkinnableList::dataGroup() const {
    return skinPart(QStringLiteral("dataGroup"));
}

Skin* SkinnableList::createDefaultSkin() const {
    return new ListSkin;
}

} // namespace lumeth
