#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace lumeth {

class StyleDeclaration;

using StyleProperties = std::initializer_list<std::pair<const char*, QVariant>>;

// The run-time style sheet of the application: one declaration per selector, readable and changeable
// while the app runs. A style name given to a control may hold several class names separated by
// spaces ("actionIconBtn difficultyLowBtn"); a look-up takes, from lowest to highest precedence, the
// "global" declaration, the control's type selector (a selector without a dot, e.g. "Callout") and
// then each class selector ("." + class name) in the order the names are written, so a later class
// wins over an earlier one.
//
// The sheet is application-wide, like the platform toolkit's style sheet: the static old-phone
// adaptation and the styleable text fields, which are made with nothing but a style name, reach it
// through instance().
class StyleManager : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StyleManager)

public:
    static constexpr QStringView kGlobalSelector = u"global";

    explicit StyleManager(QObject* parent = nullptr);
    ~StyleManager() override;

    [[nodiscard]] static StyleManager& instance();

    // nullptr when the sheet does not declare the selector.
    [[nodiscard]] StyleDeclaration* getStyleDeclaration(const QString& selector) const;
    // The selector's declaration, made empty when the sheet lacks it.
    StyleDeclaration* declaration(const QString& selector);
    // Sets the given properties on the selector's declaration (making it when needed).
    void declare(const QString& selector, StyleProperties properties);
    [[nodiscard]] QStringList selectors() const;
    // Drops every declaration; listeners hear a change of all styles.
    void clear();

    [[nodiscard]] QVariant getStyle(QStringView styleName, const QString& property,
                                    QStringView typeSelector = {}) const;
    // The selectors a look-up consults, lowest precedence first.
    [[nodiscard]] static QStringList selectorsFor(QStringView styleName, QStringView typeSelector = {});
    [[nodiscard]] static QStringList classNames(QStringView styleName);

signals:
    // An empty property means every style of the selector may have changed; an empty selector too
    // means the whole sheet did.
    void styleChanged(const QString& selector, const QString& property);

private:
    QHash<QString, StyleDeclaration*> m_declarations;
};

} // namespace lumeth
