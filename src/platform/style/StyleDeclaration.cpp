/*
 * Keeps one selector's values in a hash and signals real changes only, so setting the same value
 * again costs listeners nothing.
 */
#include "platform/style/StyleDeclaration.h"

#include <algorithm>

namespace lumeth {

StyleDeclaration::StyleDeclaration(QString selector, QObject* parent)
    : QObject(parent)
    , m_selector(std::move(selector)) {}

QStringList StyleDeclaration::properties() const {
    QStringList names = m_values.keys();
    // The hash has no stable order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void StyleDeclaration::setStyle(const QString& property, const QVariant& value) {
    const auto found = m_values.constFind(property);
    if (!value.isValid()) {
        // Removing a property that is not declared changes nothing, so no signal is sent.
        if (found == m_values.cend())
            return;
        m_values.erase(found);
    } else {
        // Compare with the type as well: 16 and "16" are different declarations.
        if (found != m_values.cend() && found->metaType() == value.metaType() && *found == value)
            return;
        m_values.insert(property, value);
    }
    emit styleChanged(property);
}

} // namespace lumeth
