#pragma once

#include "widgets/PlainTextField.h"
#include "widgets/TextFormat.h"

#include <QColor>
#include <QString>

#include <optional>

namespace lumeth {

// A one-line, inert text field in device fonts with an explicit text format. Its width is the
// width of its line + 10, set with every text; its height is the line's height + 10, set once at
// construction (later texts and formats keep it). With `right` set it keeps its right edge that
// far from its parent's right edge, placing itself at each text and each `right`.
//   TextFormat grey;
//   grey.color = QColor(0x959595);
//   auto* number = new KorvTextField(QStringLiteral("12"), grey, 0, 0, std::nullopt, row);
//   number->setRight(8);
class KorvTextField : public PlainTextField {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KorvTextField)

public:
    static constexpr int kPadding = 10;

    // background: the colour behind the text; std::nullopt: transparent.
    explicit KorvTextField(const QString& text = {}, const std::optional<TextFormat>& format = std::nullopt,
                           int x = 0, int y = 0, const std::optional<QColor>& background = QColor(0xFFFFFF),
                           QWidget* parent = nullptr);
    ~KorvTextField() override;

    // A null or empty text is held as "".
    void setText(const QString& text) override;

    // Distance of the field's right edge from its parent's right edge; not a number (the default):
    // the field keeps its x.
    [[nodiscard]] double right() const { return m_right; }
    void setRight(double right);

    // The field's text format; set, it becomes the format of the present text at once, while the
    // width follows at the next text. Hides QWidget::style(): the field draws itself and never
    // consults a QStyle.
    [[nodiscard]] const std::optional<TextFormat>& style() const { return m_style; }
    void setStyle(const std::optional<TextFormat>& style);

private:
    void anchor();

    double m_right;
    std::optional<TextFormat> m_style;
};

} // namespace lumeth
