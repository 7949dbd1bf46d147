#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace lumeth {

class StyleManager;

// A control's view of the style sheet: its style name (one or more class names) and type selector,
// typed look-ups through them, and styleChanged whenever a declaration it reads from changes. Owned
// by the control (as its QObject child), so the subscription ends with the control.
class StyleClient : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StyleClient)

public:
    explicit StyleClient(QString styleName, QObject* parent = nullptr, QString typeSelector = {},
                         StyleManager* sheet = nullptr);

    [[nodiscard]] const QString& styleName() const { return m_styleName; }
    // A new style name counts as a change of all styles.
    void setStyleName(const QString& styleName);
    [[nodiscard]] const QString& typeSelector() const { return m_typeSelector; }
    [[nodiscard]] StyleManager& sheet() const { return *m_sheet; }

    [[nodiscard]] QVariant getStyle(const QString& property) const;
    [[nodiscard]] bool isDefined(const QString& property) const { return getStyle(property).isValid(); }
    [[nodiscard]] std::optional<QColor> color(const QString& property) const;
    // 24-bit RGB; 0 (black) when the sheet leaves it unset.
    [[nodiscard]] quint32 rgb(const QString& property) const;
    [[nodiscard]] QList<QColor> colorList(const QString& property) const;
    [[nodiscard]] double number(const QString& property, double fallback = 0) const;
    [[nodiscard]] QString text(const QString& property) const;
    // "fontFamily", "fontSize" (pixels), "fontWeight" and "fontStyle" ("italic") over `base`.
    [[nodiscard]] QFont font(const QFont& base = QFont()) const;

signals:
    // Empty when all styles may have changed.
    void styleChanged(const QString& property);

private:
    void onSheetChanged(const QString& selector, const QString& property);

    QString m_styleName;
    QString m_typeSelector;
    StyleManager* m_sheet;
    QStringList m_selectors;
};

} // namespace lumeth
