#pragma once

#include "platform/ui/images/BitmapImage.h"

#include <QColor>
#include <QMargins>

#include <optional>

namespace lumeth {

// A bitmap image that fits itself to its size by 9-slice: the corners keep their pixel size, the
// edges stretch along their length and the centre both ways. The fixed margins come from the
// element (setBorderMargins) or else from the margins function, asked with the shown image's handle
// and pixel size; without margins the whole bitmap stretches. An optional colour offset tints the
// bitmap (each channel moved by the difference of two colours).
class BorderImage : public BitmapImage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BorderImage)

public:
    using MarginsFunction = QMargins (*)(const QString& image, const QSize& pixelSize);

    explicit BorderImage(QWidget* parent = nullptr);

    static void setMarginsFunction(MarginsFunction function);

    void setBorderMargins(std::optional<QMargins> margins);
    // The margins used for the image shown now.
    [[nodiscard]] QMargins borderMargins() const;

    // Moves every channel by (to - from); no tint while both are equal or unset.
    void setTint(std::optional<QColor> from, std::optional<QColor> to);
    [[nodiscard]] bool isTinted() const;

    // Draws pixmap into target by 9-slice with margins (in the pixmap's pixels), shrinking the
    // margins in proportion where the target is smaller than two of them.
    static void drawBorderPixmap(QPainter& painter, const QRect& target, const QPixmap& pixmap,
                                 const QMargins& margins);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QMargins> m_margins;
    std::optional<QColor> m_tintFrom;
    std::optional<QColor> m_tintTo;
};

} // namespace lumeth
