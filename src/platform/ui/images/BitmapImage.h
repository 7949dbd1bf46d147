#pragma once

#include "platform/ui/images/DensityBitmapSource.h"

#include <QPixmap>
#include <QWidget>

namespace lumeth {

// An element that shows one bitmap: a handle (resource path), the slot of a per-density source
// that fits the device's density class, or a decoded pixmap. Its natural size is the bitmap's;
// laid out at another size it stretches the bitmap to fill itself.
class BitmapImage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BitmapImage)

public:
    using DensityClassFunction = int (*)();

    explicit BitmapImage(QWidget* parent = nullptr);

    // Where elements learn the device's density class, asked at every use (never cached).
    // Until one is set every element reads 240.
    static void setDensityClassFunction(DensityClassFunction function);

    void setSource(const QString& image);
    void setSource(const DensityBitmapSource& source);
    void setPixmap(const QPixmap& pixmap);
    void clear();

    [[nodiscard]] DensityBitmapSource source() const { return m_source; }

    // A fixed density class for this element (0: ask the density class function).
    void setDensityClass(int densityClass);
    [[nodiscard]] int densityClass() const;

    // The handle shown now (empty for a pixmap or nothing) and the bitmap itself.
    [[nodiscard]] QString currentImage() const;
    [[nodiscard]] QPixmap currentPixmap() const;

    // Resampled, the bitmap is scaled once to the element's size by averaging every pixel it covers
    // (drawing a large master smaller stays sharp, without the aliasing of sampling at paint) and
    // kept until the size or the bitmap changes. Off by default: it costs a copy at the drawn size.
    // A handle's bitmap is then read for the copy and not kept: only the copy stays in memory.
    void setResampled(bool resampled);
    [[nodiscard]] bool isResampled() const { return m_resampled; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    DensityBitmapSource m_source;
    QPixmap m_pixmap;
    int m_densityClass = 0;
    bool m_resampled = false;
    QPixmap m_resampledPixmap;
    qint64 m_resampledFrom = 0;    // the pixmap it was made from, or 0
    QString m_resampledImage;      // the handle it was made from, or empty
    mutable QString m_sizeOfImage; // the handle whose natural size m_imageSize is
    mutable QSize m_imageSize;
};

} // namespace lumeth
