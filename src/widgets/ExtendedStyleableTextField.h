#pragma once

#include "widgets/PlainTextField.h"

#include <QString>

namespace lumeth {

class StyleClient;

// A one-line, inert text field in the app's embedded fonts that takes its look from the style
// sheet's declaration of "." + its style name ("commentTxt" reads ".commentTxt"), over the sheet's
// "global" declaration, which names the embedded family most texts use. The look is read from the
// sheet as it stands whenever the text, x or y is set, and on request (applyStyles); a change of
// the sheet alone changes nothing on show.
//
// Its width is the width of its text + 6 after every text; its height, set once at construction,
// fits one line in the style of that moment. With `right` set to a number other than 0 the text
// setter places the field so that the text (not the field) ends `right` pixels before its
// parent's right edge.
//   auto* statement = new ExtendedStyleableTextField(QStringLiteral("X"),
//   QStringLiteral("detailResponseText"),
//                                                    70, 8, row);
class ExtendedStyleableTextField : public PlainTextField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExtendedStyleableTextField)

public:
    static constexpr int kPadding = 6;

    // A null or empty text is taken as "".
    ExtendedStyleableTextField(const QString& text, const QString& styleName, int x = 0, int y = 0,
                               QWidget* parent = nullptr);
    ~ExtendedStyleableTextField() override;

    [[nodiscard]] const QString& styleName() const { return m_styleName; }

    // A null text is taken as "".
    void setText(const QString& text) override;
    void setX(int x) override;
    void setY(int y) override;

    // Not a number (the default) or 0: the field keeps its x. Takes effect from the next text.
    [[nodiscard]] double right() const { return m_right; }
    void setRight(double right) { m_right = right; }

    // Sets the text format from the style sheet's declaration as it stands now.
    void applyStyles();

private:
    QString m_styleName;
    StyleClient* m_styles;
    double m_right;
};

} // namespace lumeth
