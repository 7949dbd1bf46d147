// Grabs of the skins in their states: one sheet per density class (160, 240, 320, 480) and one for
// a small old phone, written as skins_<class>.png into the folder given (default: ./skingrabs).
#include "platform/device/DeviceInfo.h"
#include "platform/style/StyleManager.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/SelectableButton.h"
#include "platform/ui/SkinnableButton.h"
#include "platform/ui/SkinnableList.h"
#include "platform/ui/SkinnableTextInput.h"
#include "skin/EmbeddedFonts.h"
#include "skin/ImageAssets.h"
#include "skin/SkinClasses.h"
#include "skin/StyleTable.h"
#include "utils/FixDeviceStyles.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace lumeth;

namespace {

struct Cell {
    QString caption;
    QPixmap pixmap;
};

// Cells are drawn from left to right in list order. The background shows through the transparent
// parts of the pictures, and its lightness decides the text colour in compose.
struct Row {
    QString title;
    QList<Cell> cells;
    QColor background;
};

// Sends a press at the widget's centre, (45, 20) for one of 90 by 40, and no release, so the
// widget is still held down when grabbed. sendEvent returns after the event has been handled, so
// the event can live on the stack.
void press(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The local and scene positions are the same point because the widgets grabbed here have no
// parent.
void hover(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

// A fresh widget per state, put into the state, laid out at its own size (or `size`) and grabbed.
template <class Make, class Drive>
Cell grabState(const QString& caption, Make make, Drive drive, QSize size = {}) {
    // The factory's widget has no parent, so this pointer owns it and deletes it once the cell is
    // made. No state carries over to the next cell.
    std::unique_ptr<QWidget> widget(make());
    // A widget that is never shown is not polished by itself, and polishing can change fonts and
    // style, so it has to happen before the size hint is read.
    widget->ensurePolished();
    const QSize hint = widget->sizeHint();
    // A default QSize is (-1, -1) and invalid, which selects the hint. A height of 0 still counts
    // as valid, so QSize(narrow, 0) is taken as given.
    const QSize chosen = size.isValid() ? size : hint;
    // For a widget whose height follows its width only the chosen width counts, which is why a
    // caller may pass 0 as the height.
    widget->resize(widget->hasHeightForWidth() ? QSize(chosen.width(), widget->heightForWidth(chosen.width()))
                                               : chosen);
    // Runs after the resize because press works out the centre from the current width and height.
    drive(widget.get());
    // Rendered without a window background, as the control shows over its parent.
    QPixmap pixmap(widget->size());
    // A new pixmap has undefined content, so it is cleared before the widget is painted over it.
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    return {caption, pixmap};
}

// The factory captures the style and label by reference, which holds because grabState calls it
// before this function returns. Without a size each cell takes the button's own hint.
Row buttonRow(const QString& style, const QString& label, QSize size = {}) {
    Row row{style, {}, QColor(0x33363B)};
    auto make = [&] {
        auto* button = new SkinnableButton(style);
        button->setLabel(label);
        return button;
    };
    row.cells.append(grabState(
        "up", make, [](QWidget*) {}, size));
    row.cells.append(grabState(
        "over", make, [](QWidget* w) { hover(w); }, size));
    row.cells.append(grabState(
        "down", make, [](QWidget* w) { press(w); }, size));
    row.cells.append(grabState(
        "disabled", make, [](QWidget* w) { w->setEnabled(false); }, size));
    return row;
}

Row checkBoxRow() {
    Row row{QStringLiteral("checkBox"), {}, QColor(0xF4F4F4)};
    auto make = [] {
        auto* box = new SelectableButton(QStringLiteral("checkBox"));
        box->setLabel(QStringLiteral("Remember me"));
        return box;
    };
    auto select = [](QWidget* w) { static_cast<SelectableButton*>(w)->setSelected(true); };
    // Two passes over four states give eight cells, "up" to "disabled" and then "upAndSelected" to
    // "disabledAndSelected".
    for (const bool selected : {false, true}) {
        const QString suffix = selected ? QStringLiteral("AndSelected") : QString();
        // Selection is applied first in each cell and the pointer or disabled state on top of it,
        // so the later step acts on a box that is already selected.
        auto selectIf = [=](QWidget* w) {
            if (selected)
                select(w);
        };
        row.cells.append(grabState("up" + suffix, make, selectIf));
        row.cells.append(grabState("over" + suffix, make, [=](QWidget* w) {
            selectIf(w);
            hover(w);
        }));
        row.cells.append(grabState("down" + suffix, make, [=](QWidget* w) {
            selectIf(w);
            press(w);
        }));
        row.cells.append(grabState("disabled" + suffix, make, [=](QWidget* w) {
            selectIf(w);
            w->setEnabled(false);
        }));
    }
    // Measured on a temporary box and multiplied by five, so the width follows the skin: a minimum
    // of 30 gives 150. The long label below has to fit that width, and the height passed with it
    // is only a placeholder.
    const int narrow = SelectableButton(QStringLiteral("checkBox")).minimumSizeHint().width() * 5;
    row.cells.append(grabState(
        "wrapping",
        [] {
            auto* box = new SelectableButton(QStringLiteral("checkBox"));
            box->setLabel(QStringLiteral("Remember my user name and password on this device"));
            return box;
        },
        [](QWidget*) {}, QSize(narrow, 0)));
    return row;
}

Row textInputRow() {
    Row row{QStringLiteral("textInput"), {}, QColor(0xF4F4F4)};
    row.cells.append(grabState(
        "default size", [] { return new SkinnableTextInput(QStringLiteral("textInput")); }, [](QWidget*) {}));
    // Temporary inputs are built just to be measured. The three cells after the first share the
    // result, four hints wide and one high, so a hint of 60 by 40 gives 240 by 40.
    const int width = 4 * SkinnableTextInput(QStringLiteral("textInput")).sizeHint().width();
    const int height = SkinnableTextInput(QStringLiteral("textInput")).sizeHint().height();
    row.cells.append(grabState(
        "prompt",
        [] {
            auto* input = new SkinnableTextInput(QStringLiteral("textInput"));
            input->setPrompt(QStringLiteral("User name"));
            return input;
        },
        [](QWidget*) {}, QSize(width, height)));
    row.cells.append(grabState(
        "typed",
        [] {
            auto* input = new SkinnableTextInput(QStringLiteral("textInput"));
            input->setText(QStringLiteral("student@campus"));
            return input;
        },
        [](QWidget*) {}, QSize(width, height)));
    row.cells.append(grabState(
        "disabled",
        [] {
            auto* input = new SkinnableTextInput(QStringLiteral("textInput"));
            input->setText(QStringLiteral("student@campus"));
            return input;
        },
        [](QWidget* w) { w->setEnabled(false); }, QSize(width, height)));
    return row;
}

Row menuButtonRow() {
    Row row{QStringLiteral("optionsBtn"), {}, QColor(0x1F3F73)};
    auto make = [] { return new SkinnableButton(QStringLiteral("optionsBtn")); };
    row.cells.append(grabState("up", make, [](QWidget*) {}));
    row.cells.append(grabState("over", make, [](QWidget* w) { hover(w); }));
    row.cells.append(grabState("down", make, [](QWidget* w) { press(w); }));
    row.cells.append(grabState("disabled", make, [](QWidget* w) { w->setEnabled(false); }));
    return row;
}

Row revisionRow(int width, int height) {
    Row row{QStringLiteral("OptionRevisionRendererBkg"), {}, QColor(0xF4F4F4)};
    // The flags are correct, then selected: "wrong" is an option that was selected without being
    // correct. Swapping the two would exchange the last two pictures.
    const QList<std::pair<QString, std::pair<bool, bool>>> states{
        {"normal", {false, false}}, {"correct", {true, false}}, {"wrong", {false, true}}};
    for (const auto& [name, flags] : states) {
        row.cells.append(grabState(
            name, [] { return new OptionRevisionRendererBkg; },
            [flags](QWidget* w) {
                auto* bkg = static_cast<OptionRevisionRendererBkg*>(w);
                bkg->setCorrect(flags.first);
                bkg->setSelected(flags.second);
            },
            QSize(width, height)));
    }
    return row;
}

Row listRow() {
    Row row{QStringLiteral("noAlphaList / List"), {}, QColor(0xF4F4F4)};
    // Returns a factory for the given style. The inner lambda copies the style, because the
    // parameter is gone by the time grabState calls it.
    auto make = [](const QString& style) {
        return [style] {
            auto* list = new SkinnableList(style);
            // The cast is unchecked and relies on the data group using a QVBoxLayout. Adding a
            // label to the layout hands it to the data group, so it is deleted with the list.
            auto* layout = static_cast<QVBoxLayout*>(list->dataGroup()->layout());
            for (const char* text : {"Biology", "Chemistry", "Physics"}) {
                auto* label = new QLabel(QString::fromLatin1(text));
                label->setStyleSheet(QStringLiteral("background: white; color: #262A31; padding: 6px;"));
                layout->addWidget(label);
            }
            return list;
        };
    };
    // A fixed size in pixels, the same on each sheet whatever the density class.
    const QSize size(160, 110);
    row.cells.append(grabState(
        "noAlpha disabled", make(QStringLiteral("noAlphaList")), [](QWidget* w) { w->setEnabled(false); },
        size));
    row.cells.append(grabState(
        "plain disabled", make(QString()), [](QWidget* w) { w->setEnabled(false); }, size));
    return row;
}

// Measures all rows first to size the sheet, then walks them again to paint. Both passes must use
// the same sums: a row whose tallest picture is 50 takes 50 + 18 + 24 = 92 pixels in each, and a
// change to one alone would cut rows off or leave a gap.
QImage compose(const QString& title, const QList<Row>& rows) {
    const int margin = 12;
    const int captionHeight = 18;
    int width = 0;
    // Room for the sheet's title; painting starts its first row at the same 40.
    int height = 40;
    for (const Row& row : rows) {
        int rowWidth = margin;
        int rowHeight = 0;
        for (const Cell& cell : row.cells) {
            // A picture narrower than 90 still reserves 90 pixels to leave room for its caption:
            // one 40 wide takes 102 with the margin.
            rowWidth += qMax(cell.pixmap.width(), 90) + margin;
            rowHeight = qMax(rowHeight, cell.pixmap.height());
        }
        // The 200 is the column of row titles, and matches the x at which the second pass places
        // the first cell.
        width = qMax(width, rowWidth + 200);
        height += rowHeight + captionHeight + 2 * margin;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QPoint(margin, 24), title);
    int y = 40;
    for (const Row& row : rows) {
        int rowHeight = 0;
        for (const Cell& cell : row.cells)
            rowHeight = qMax(rowHeight, cell.pixmap.height());
        painter.fillRect(QRect(0, y, width, rowHeight + captionHeight + 2 * margin), row.background);
        // Keeps the text readable on either kind of row: 0x33363B has a lightness of 55 and gets
        // white, 0xF4F4F4 has 244 and gets black. The pen also serves the captions below.
        painter.setPen(row.background.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawText(QRect(margin, y + margin, 190, captionHeight), row.title);
        int x = 200;
        for (const Cell& cell : row.cells) {
            painter.drawText(QRect(x, y + margin / 2, 200, captionHeight), cell.caption);
            painter.drawPixmap(x, y + margin + captionHeight, cell.pixmap);
            x += qMax(cell.pixmap.width(), 90) + margin;
        }
        y += rowHeight + captionHeight + 2 * margin;
    }
    return sheet;
}

// Expects the device and the styles to be set up already, as main does, since the widgets are
// built and grabbed during these calls.
QImage sheetFor(const QString& title) {
    QList<Row> rows;
    rows << buttonRow("actionBtn", "Start") << buttonRow("actionIconBtn difficultyLowBtn", "Low")
         << buttonRow("actionEmphasizedBtn", "Accept") << buttonRow("numberBtn", "150")
         << buttonRow("prevBtn", "Prev") << buttonRow("middleBtn", "Finish")
         << buttonRow("middleEmphasizedBtn", "Finish") << buttonRow("nextBtn", "Next")
         << buttonRow("nextEmphasizedBtn", "Next");
    // The row's segments as the action bar lays them out: a third of the screen each.
    for (const char* style : {"prevBtn", "middleEmphasizedBtn", "nextBtn"}) {
        // The height is the style's own hint; only the width is imposed, so an application width
        // of 480 gives segments of 160.
        const int side = SkinnableButton(QString::fromLatin1(style)).sizeHint().height();
        Row row =
            buttonRow(QString::fromLatin1(style), "Finish", QSize(DeviceInfo::applicationWidth() / 3, side));
        // Tells these rows apart from those above that show the same styles at their own size.
        row.title += QStringLiteral(" (1/3 wide)");
        rows << row;
    }
    rows << menuButtonRow() << checkBoxRow() << textInputRow() << listRow();
    // Classes 320 and 480 use two and three times the 51 of class 160. Class 240 has no branch of
    // its own and takes the final 68. The row is five times as wide as high, 255 by 51 at class
    // 160.
    const int rowHeight = DeviceInfo::densityClass() == 160   ? 51
                          : DeviceInfo::densityClass() == 320 ? 102
                          : DeviceInfo::densityClass() == 480 ? 153
                                                              : 68;
    rows << revisionRow(rowHeight * 5, rowHeight);
    return compose(title, rows);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmbeddedFonts::registerAll();
    SkinClasses::registerAll();
    // Hands over the function, not a number, because the density class changes with each device in
    // the loop below.
    BitmapImage::setDensityClassFunction(&DeviceInfo::densityClass);
    // Read after QApplication is constructed, which removes Qt's own options from argc and argv,
    // so "-platform offscreen" is not mistaken for the folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("skingrabs");
    QDir().mkpath(folder);
    // The name is kept apart from the class because class 160 appears twice; "160_old" gives the
    // second sheet its own file.
    struct Device {
        const char* name;
        int densityClass;
        QSize size;
    };
    for (const Device& device :
         {Device{"160", 160, {480, 800}}, Device{"240", 240, {480, 800}}, Device{"320", 320, {720, 1280}},
          Device{"480", 480, {1080, 1920}}, Device{"160_old", 160, {320, 480}}}) {
        // Stays in scope to the end of the iteration, so the styles and the sheet are both made
        // under this device. It has to precede them.
        ScopedDeviceOverride override(device.densityClass, device.size);
        // One style manager serves all the sheets, so it is emptied before each table is
        // installed, to keep one device's styles out of the next sheet.
        StyleManager::instance().clear();
        StyleTable::install(StyleManager::instance(), device.densityClass);
        if (FixDeviceStyles::isOldSmartphone())
            FixDeviceStyles::setOldSmartphoneStyles();
        const QString title = QStringLiteral("Skins at %1 (%2x%3)")
                                  .arg(QString::fromLatin1(device.name))
                                  .arg(device.size.width())
                                  .arg(device.size.height());
        const QString path =
            QDir(folder).filePath(QStringLiteral("skins_%1.png").arg(QString::fromLatin1(device.name)));
        // The ".png" suffix selects the format. The first sheet that cannot be saved, for instance
        // because the folder could not be made, ends the run with code 1; sheets written before it
        // remain.
        if (!sheetFor(title).save(path))
            return 1;
        qInfo("%s", qPrintable(path));
    }
    return 0;
}
