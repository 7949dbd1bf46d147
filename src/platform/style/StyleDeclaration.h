#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace lumeth {

// The properties one selector of the style sheet declares (".questionTxt", "Callout", "global").
// Values are QVariants of the types StyleValue reads: QColor for colours, double for alphas, sizes and
// line heights, QString for font families, weights, icons, skin class names and keywords, QVariantList
// for lists. An invalid QVariant means "not declared".
class StyleDeclaration : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StyleDeclaration)

public:
    explicit StyleDeclaration(QString selector, QObject* parent = nullptr);

    [[nodiscard]] const QString& selector() const { return m_selector; }
    [[nodiscard]] QVariant getStyle(const QString& property) const { return m_values.value(property); }
    [[nodiscard]] bool isDefined(const QString& property) const { return m_values.contains(property); }
    [[nodiscard]] QStringList properties() const;

    // An invalid value removes the property. Emits styleChanged only when the value changes.
    void setStyle(const QString& property, const QVariant& value);
    void clearStyle(const QString& property) { setStyle(property, QVariant()); }

signals:
    void styleChanged(const QString& property);

private:
    QString m_selector;
    QHash<QString, QVariant> m_values;
};

} // namespace lumeth
