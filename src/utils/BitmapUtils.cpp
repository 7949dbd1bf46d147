/*
 * Turns a widget into a still picture, either as a new image widget or as raw bytes. The public
 * methods return an empty result for a null component; otherwise picture() paints it into an
 * image, which element() wraps in a widget or renderByteArray unpacks pixel by pixel.
 */
#include "utils/BitmapUtils.h"

#include "platform/ui/images/BitmapImage.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace lumeth {

namespace {

// A component's opacity is its "opacity" property where it has one, else that of its opacity
// effect.
void makeOpaque(QWidget* component) {
    // The first test finds a declared property, the second a dynamic one.
    if (component->metaObject()->indexOfProperty("opacity") >= 0 || component->property("opacity").isValid())
        component->setProperty("opacity", 1.0);
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(component->graphicsEffect()))
        effect->setOpacity(1.0);
}

QImage picture(QWidget* component, bool transparent, QRgb fill) {
    makeOpaque(component);
    // Format_RGB32 has no alpha, so an opaque picture also drops the alpha of the fill.
    QImage image(component->size(), transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? QColor::fromRgba(fill) : QColor::fromRgb(qRed(fill), qGreen(fill), qBlue(fill)));
    // Only what the component and its children paint: its window background would cover the
    // transparency.
    component->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The returned widget has no parent and belongs to the caller. In the group form the holder owns
// the bitmap, so deleting the holder frees both.
QWidget* element(QWidget* component, const QImage& image, bool group, bool blackGroup) {
    auto* bitmap = new BitmapImage();
    bitmap->setPixmap(QPixmap::fromImage(image));
    bitmap->resize(component->size());
    if (!group)
        return bitmap;
    auto* holder = new QWidget();
    holder->resize(component->size());
    if (blackGroup) {
        QPalette palette = holder->palette();
        palette.setColor(QPalette::Window, Qt::black);
        holder->setPalette(palette);
        holder->setAutoFillBackground(true);
    }
    bitmap->setParent(holder);
    bitmap->move(0, 0);
    return holder;
}

} // namespace

QWidget* BitmapUtils::render(QWidget* component, bool group) {
    if (!component)
        return nullptr;
    return element(component, picture(component, true, 0x00FFFFFF), group, false);
}

QWidget* BitmapUtils::customRender(QWidget* component, bool transparent, QRgb fillColor, bool group) {
    if (!component)
        return nullptr;
    // The black background takes effect only in the group form.
    return element(component, picture(component, transparent, fillColor), group, true);
}

QByteArray BitmapUtils::renderByteArray(QWidget* sprite) {
    if (!sprite)
        return {};
    const QImage image = picture(sprite, false, 0xFFFFFFFF).convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    // Four bytes a pixel: a 10 x 5 component gives 200 bytes.
    bytes.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched one at a time, and the channels are written one by one, so the byte
        // order does not depend on the machine.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bytes.append(char(qAlpha(row[x])));
            bytes.append(char(qRed(row[x])));
            bytes.append(char(qGreen(row[x])));
            bytes.append(char(qBlue(row[x])));
        }
    }
    return bytes;
}

} // namespace lumeth
