/*
 * Maps selectors to declarations it owns, and forwards each declaration's change signal with the
 * selector added. Look-ups turn a style name into a chain of selectors and search it from the most
 * specific end.
 */
#include "platform/style/StyleManager.h"

#include "platform/style/StyleDeclaration.h"

#include <algorithm>

namespace lumeth {

StyleManager::StyleManager(QObject* parent)
    : QObject(parent) {}

StyleManager::~StyleManager() = default;

StyleManager& StyleManager::instance() {
    static StyleManager sheet;
    return sheet;
}

StyleDeclaration* StyleManager::getStyleDeclaration(const QString& selector) const {
    return m_declarations.value(selector);
}

StyleDeclaration* StyleManager::declaration(const QString& selector) {
    if (StyleDeclaration* found = m_declarations.value(selector))
        return found;
    auto* made = new StyleDeclaration(selector, this);
    // The selector is captured by value, because the declaration's own signal names only the
    // property.
    connect(made, &StyleDeclaration::styleChanged, this,
            [this, selector](const QString& property) { emit styleChanged(selector, property); });
    m_declarations.insert(selector, made);
    return made;
}

void StyleManager::declare(const QString& selector, StyleProperties properties) {
    StyleDeclaration* target = declaration(selector);
    for (const auto& [property, value] : properties)
        target->setStyle(QString::fromLatin1(property), value);
}

QStringList StyleManager::selectors() const {
    QStringList names = m_declarations.keys();
    std::sort(names.begin(), names.end());
    return names;
}

void StyleManager::clear() {
    // The map is emptied before the deletes, so no look-up can reach a dead declaration. Pointers
    // handed out earlier are invalid after this.
    const QHash<QString, StyleDeclaration*> dropped = std::exchange(m_declarations, {});
    for (StyleDeclaration* declaration : dropped) {
        declaration->disconnect(this);
        delete declaration;
    }
    emit styleChanged(QString(), QString());
}

QVariant StyleManager::getStyle(QStringView styleName, const QString& property,
                                QStringView typeSelector) const {
    const QStringList chain = selectorsFor(styleName, typeSelector);
    // The chain runs from lowest to highest precedence, so it is walked backwards: "a b" with type
    // "Callout" tries ".b", ".a", "Callout", then "global". A declaration lacking this property is
    // passed over, so precedence is settled property by property.
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        if (const StyleDeclaration* found = m_declarations.value(*it); found && found->isDefined(property))
            return found->getStyle(property);
    }
    return {};
}

QStringList StyleManager::selectorsFor(QStringView styleName, QStringView typeSelector) {
    QStringList chain{kGlobalSelector.toString()};
    if (!typeSelector.isEmpty())
        chain << typeSelector.toString();
    for (const QString& name : classNames(styleName))
        chain << u'.' + name;
    return chain;
}

QStringList StyleManager::classNames(QStringView styleName) {
    QStringList names;
    for (QStringView part : styleName.split(u' ', Qt::SkipEmptyParts)) {
        // The split is on spaces only; trimming removes tabs and line breaks around a name. One
        // leading dot is dropped too, so ".a" and "a" give the same class.
        part = part.trimmed();
        if (part.startsWith(u'.'))
            part = part.mid(1);
        if (!part.isEmpty())
            names << part.toString();
    }
    return names;
}

} // namespace lumeth
