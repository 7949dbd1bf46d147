/*
 * Binds one style name and type selector to a sheet: look-ups fetch the raw value from the
 * StyleManager and convert it with StyleValue, while sheet changes are filtered by the cached
 * m_selectors before they are passed on. Values are not cached, so each look-up sees the sheet as
 * it is now.
 */
#include "platform/style/StyleClient.h"

#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"

namespace lumeth {

StyleClient::StyleClient(QString styleName, QObject* parent, QString typeSelector, StyleManager* sheet)
    : QObject(parent)
    , m_styleName(std::move(styleName))
    , m_typeSelector(std::move(typeSelector))
    , m_sheet(sheet ? sheet : &StyleManager::instance())
    , m_selectors(StyleManager::selectorsFor(m_styleName, m_typeSelector)) {
    connect(m_sheet, &StyleManager::styleChanged, this, &StyleClient::onSheetChanged);
}

void StyleClient::setStyleName(const QString& styleName) {
    if (m_styleName == styleName)
        return;
    m_styleName = styleName;
    // onSheetChanged filters by this list, so it must follow the name before listeners are told.
    m_selectors = StyleManager::selectorsFor(m_styleName, m_typeSelector);
    emit styleChanged(QString());
}

QVariant StyleClient::getStyle(const QString& property) const {
    return m_sheet->getStyle(m_styleName, property, m_typeSelector);
}

std::optional<QColor> StyleClient::color(const QString& property) const {
    return StyleValue::toColor(getStyle(property));
}

quint32 StyleClient::rgb(const QString& property) const {
    return StyleValue::toRgb(getStyle(property));
}

QList<QColor> StyleClient::colorList(const QString& property) const {
    return StyleValue::toColorList(getStyle(property));
}

double StyleClient::number(const QString& property, double fallback) const {
    return StyleValue::toNumber(getStyle(property)).value_or(fallback);
}

QString StyleClient::text(const QString& property) const {
    return StyleValue::toText(getStyle(property));
}

QFont StyleClient::font(const QFont& base) const {
    QFont result = base;
    if (const QString family = text(QStringLiteral("fontFamily")); !family.isEmpty())
        result.setFamilies({family});
    // A missing, unreadable, zero or negative size keeps that of the base; 13.6 becomes 14 pixels.
    if (const std::optional<double> size = StyleValue::toNumber(getStyle(QStringLiteral("fontSize")));
        size && *size > 0)
        result.setPixelSize(qRound(*size));
    if (isDefined(QStringLiteral("fontWeight")))
        result.setWeight(StyleValue::toFontWeight(getStyle(QStringLiteral("fontWeight"))));
    if (isDefined(QStringLiteral("fontStyle")))
        result.setItalic(text(QStringLiteral("fontStyle")) == u"italic");
    return result;
}

// With the style name "a b" and type selector "Callout", changes of "global", "Callout", ".a" and
// ".b" pass, even where a later class overrides the changed value. An empty selector stands for
// the whole sheet.
void StyleClient::onSheetChanged(const QString& selector, const QString& property) {
    if (selector.isEmpty() || m_selectors.contains(selector))
        emit styleChanged(property);
}

} // namespace lumeth
