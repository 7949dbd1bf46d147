#pragma once

#include "platform/ui/UIComponent.h"
#include "widgets/TextFormat.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace lumeth {

// The base of the app's light text fields: one line of text in one format, on an optional
// background. The text is drawn kGutter pixels in from the field's top-left corner; a line break
// in it counts as a space, so the line is the whole text. The field never sizes itself; its
// subclasses do. It is inert: it takes no pointer input (a tap falls through to what lies below)
// and no focus, and it offers neither selection nor editing.
class PlainTextField : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainTextField)

public:
    static constexpr int kGutter = 2;

    explicit PlainTextField(QWidget* parent = nullptr);
    ~PlainTextField() override;

    // Never null: a null text is held as "".
    [[nodiscard]] const QString& text() const { return m_text; }
    virtual void setText(const QString& text);

    // The format of the whole text. Members it leaves unset take those of defaultFormat().
    [[nodiscard]] const TextFormat& textFormat() const { return m_format; }
    void setTextFormat(const TextFormat& format);
    // The platform's default: the system font family (a device font) at 12 pixels, black, regular,
    // left-aligned.
    [[nodiscard]] static TextFormat defaultFormat();
    // textFormat() over defaultFormat(): what the text is drawn and measured in.
    [[nodiscard]] TextFormat effectiveFormat() const;
    [[nodiscard]] QFont textFont() const;

    // The colour behind the text; none: transparent.
    [[nodiscard]] const std::optional<QColor>& backgroundColor() const { return m_background; }
    void setBackgroundColor(const std::optional<QColor>& color);

    // The metrics of the line in the present format: its advance and its height.
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] int textHeight() const;

    virtual void setX(int x);
    virtual void setY(int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString lineText() const;

    QString m_text = QStringLiteral("");
    TextFormat m_format;
    std::optional<QColor> m_background;
};

} // namespace lumeth
