/*
 * Draws widgets into images and arranges the finished pictures on one sheet. widgetStates() stores
 * closures that build a fresh widget and pass it to renderWidget(), which renders it on a
 * temporary stage. composeSheet() calls the closures in list order, places each picture in rows
 * under its section title, and paints only once everything has a place, because the sheet's height
 * is not known earlier. All of this needs a running QApplication for the widgets and fonts.
 */
#include "Gallery.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace lumeth::gallery {

namespace {

// The width is fixed and the height grows with the content.
constexpr int kSheetWidth = 1800;
constexpr int kPadding = 24;
constexpr int kGap = 20;
const QColor kSheetBackground{0xDADDE2}; // between the specimens
// Behind transparent pixels: mid greys, so that white icons show as well as dark ones.
const QColor kCheckerLight{0xB9BEC6};
const QColor kCheckerDark{0xA4AAB3};
const QColor kTitleInk{0x262A31};
const QColor kLabelInk{0x5C636E};

// Paints the light colour over the whole area, then the dark cells on top, each clipped to the
// area so that pictures whose size is no multiple of 8 get no overhang.
void drawChecker(QPainter& painter, const QRect& area) {
    painter.fillRect(area, kCheckerLight);
    constexpr int cell = 8;
    // Odd rows start one cell further right. With the top at 24, the row at y = 24 has offset 0, y
    // = 32 has offset 8 and y = 40 has 0 again.
    for (int y = area.top(); y <= area.bottom(); y += cell)
        for (int x = area.left() + ((y - area.top()) / cell % 2) * cell; x <= area.right(); x += 2 * cell)
            painter.fillRect(QRect(x, y, cell, cell).intersected(area), kCheckerDark);
}

} // namespace

// Takes over the widget: it becomes a child of the local stage and is deleted with it on return,
// so it must come from new and must not be used afterwards.
QImage renderWidget(QWidget* widget, int margin, const QColor& background,
                    const std::function<void(QWidget*)>& prepare) {
    QWidget stage;
    stage.setAutoFillBackground(true);
    QPalette palette = stage.palette();
    palette.setColor(QPalette::Window, background);
    stage.setPalette(palette);
    widget->setParent(&stage);
    // A new widget reports a default size that is not empty, so WA_Resized, which Qt sets on an
    // explicit resize, tells whether the caller chose the size. The lower bound of 1 x 1 covers
    // widgets without a valid size hint.
    if (widget->size().isEmpty() || !widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint().expandedTo(QSize(1, 1)));
    widget->move(margin, margin);
    // setParent() hides a widget, and render() leaves out hidden children, so without this call
    // the picture would show the background alone.
    widget->show();
    if (prepare)
        prepare(widget);
    // Sized after prepare(), so a change of size made there is still taken in. A widget of 90 x 30
    // with margin 8 gives 106 x 46.
    stage.resize(widget->size() + QSize(2 * margin, 2 * margin));
    QImage image(stage.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    stage.render(&image);
    return image;
}

void widgetStates(Specimens& out, const QString& section, const QString& label,
                  const std::function<QWidget*()>& make, const QStringList& states,
                  const std::function<void(QWidget*, const QString&)>& setState, const QColor& background) {
    for (const QString& state : states) {
        // Captured by value, as the closure runs long after this function has returned. make() is
        // called per state, so no state carries over into the next picture. The inner lambda may
        // capture by reference because renderWidget() calls it before returning.
        out.append({section, label + QStringLiteral(" · ") + state, [make, setState, state, background] {
                        return renderWidget(make(), 8, background,
                                            [&](QWidget* widget) { setState(widget, state); });
                    }});
    }
}

QImage composeSheet(const SheetDevice& device, const Specimens& specimens) {
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(12);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics labelMetrics(labelFont);

    // An item ready to be painted. The point is its top left corner; a title has text but no
    // image.
    struct Placed {
        QImage image;
        QString text;
        QPoint at;
        bool title;
    };
    QList<Placed> placed;
    int x = kPadding;
    int y = kPadding;
    int rowHeight = 0;
    QString section;
    // Ends the current row. If nothing stands in it yet, y stays as it is, so a section title or
    // the start of the sheet does not cause an empty gap.
    const auto newRow = [&] {
        if (x > kPadding)
            y += rowHeight + kGap;
        x = kPadding;
        rowHeight = 0;
    };
    // The addition appears when the name differs from the class number: for "160-old" against
    // "160", but not for "240".
    placed.append(
        {{},
         QStringLiteral("Density class %1%2, application %3 x %4")
             .arg(device.densityClass)
             .arg(device.name == QString::number(device.densityClass) ? QString()
                                                                      : QStringLiteral(", small old phone"))
             .arg(device.applicationSize.width())
             .arg(device.applicationSize.height()),
         QPoint(x, y),
         true});
    y += titleMetrics.height() + kGap;
    for (const Specimen& specimen : specimens) {
        // Compares with the previous specimen only, so the specimens of a section must follow one
        // another; a section taken up again later would get a second title.
        if (specimen.section != section) {
            newRow();
            section = specimen.section;
            placed.append({{}, section, QPoint(kPadding, y), true});
            y += titleMetrics.height() + kGap / 2;
        }
        // The picture is drawn here, and with it the device settings and styles are read, so they
        // must still be those of this sheet.
        QImage image = specimen.render();
        const QString text =
            QStringLiteral("%1  %2x%3").arg(specimen.label).arg(image.width()).arg(image.height());
        // The wider of picture and label sets the cell, which keeps long labels under small icons
        // from running into each other.
        const int cellWidth = std::max(image.width(), labelMetrics.horizontalAdvance(text));
        // The limit is 1800 - 24 = 1776: at x = 1500 a cell of 276 still fits and one of 277
        // wraps. A cell too wide for any row stays at the left edge, since wrapping would gain
        // nothing.
        if (x > kPadding && x + cellWidth > kSheetWidth - kPadding)
            newRow();
        placed.append({image, text, QPoint(x, y), false});
        x += cellWidth + kGap;
        // The 4 pixels between picture and label appear again where the label is painted; both
        // must agree.
        rowHeight = std::max(rowHeight, image.height() + 4 + labelMetrics.height());
    }
    // Adds the last row to y. If it starts at 500 and is 120 high, y becomes 640 and the sheet 664
    // high.
    newRow();

    QImage sheet(kSheetWidth, y + kPadding, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kSheetBackground);
    QPainter painter(&sheet);
    for (const Placed& item : placed) {
        if (item.title) {
            painter.setFont(titleFont);
            painter.setPen(kTitleInk);
            // drawText() expects the baseline at this point, so the ascent is added to the top
            // edge.
            painter.drawText(item.at + QPoint(0, titleMetrics.ascent()), item.text);
            continue;
        }
        const QRect area(item.at, item.image.size());
        drawChecker(painter, area);
        painter.drawImage(item.at, item.image);
        painter.setFont(labelFont);
        painter.setPen(kLabelInk);
        painter.drawText(item.at + QPoint(0, item.image.height() + 4 + labelMetrics.ascent()), item.text);
    }
    return sheet;
}

} // namespace lumeth::gallery
