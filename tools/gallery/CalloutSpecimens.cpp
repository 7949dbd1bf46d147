/*
 * Builds the callout pictures for a sheet. calloutSpecimens() stores a closure per table row, and
 * nothing is drawn until that closure is called; it then runs calloutOnStage(), which sets up a
 * temporary parent widget with an owner button and an open callout and renders them into an image.
 * The sizes and styles are read at that later moment, so the device override and the style sheet
 * must still be in place when the closures run. The two small widgets at the top stand in for a
 * list and a button, so the callout has something to hold and to open from.
 */
#include "Gallery.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/popups/Callout.h"
#include "skin/skinclasses/controls/CustomCalloutSkin.h"
#include "utils/LayoutUtils.h"

#include <QPainter>
#include <QWidget>

namespace lumeth::gallery {

namespace {

using Position = Callout::Position;

// Rows in the manner of the pop-over lists, drawn from the sheet's row and text styles.
class SpecimenRows : public QWidget {
public:
    // An index outside the list, such as -1, simply leaves no row highlighted, because it is only
    // compared with the loop counter in paintEvent().
    SpecimenRows(QStringList entries, int selected)
        : m_entries(std::move(entries))
        , m_selected(selected)
        , m_rows(new StyleClient(QString(), this, QStringLiteral("SimpleListItemRenderer")))
        , m_text(new StyleClient(QStringLiteral("popOverListItemTxt"), this)) {}

    // The height comes from the same helper family as the row height in paintEvent(), so the rows
    // fill the widget; changing one without the other leaves a gap or cuts off the last row.
    QSize sizeHint() const override {
        return {int(LayoutUtils::adjustToCurrentDPI(150)),
                int(LayoutUtils::getCalloutListHeight(unsigned(m_entries.size())))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Kept as a double so that fractional row heights do not add up to a drift over the rows.
        const double rowHeight = LayoutUtils::getCalloutListItemHeight();
        painter.setFont(m_text->font(font()));
        const double inset = LayoutUtils::adjustToCurrentDPI(40);
        for (int i = 0; i < m_entries.size(); ++i) {
            const QRectF row(0, i * rowHeight, width(), rowHeight);
            painter.fillRect(row, m_rows
                                      ->color(i == m_selected ? QStringLiteral("selectedItemBkgColor")
                                                              : QStringLiteral("itemBkgColor"))
                                      .value_or(Qt::black));
            // A one pixel rule inside the row's lower edge. QRectF::bottom() is top plus height,
            // so a row from 40 to 80 gets its rule from 79 to 80, and the next row's fill does not
            // cover it.
            painter.fillRect(QRectF(row.left(), row.bottom() - 1, row.width(), 1),
                             m_rows->color(QStringLiteral("hRuleColor")).value_or(Qt::black));
            painter.setPen(m_text->color(QStringLiteral("color")).value_or(Qt::white));
            // Only the right edge is pulled in, by the inset, since the text is aligned to the
            // right.
            painter.drawText(row.adjusted(0, 0, -inset, 0), Qt::AlignRight | Qt::AlignVCenter, m_entries[i]);
        }
    }

private:
    QStringList m_entries;
    int m_selected;
    StyleClient* m_rows;
    StyleClient* m_text;
};

// The button a callout opens from.
class SpecimenOwner : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        return {int(LayoutUtils::adjustToCurrentDPI(90)), int(LayoutUtils::adjustToCurrentDPI(40))};
    }

protected:
    // The corner radius stays at 6 pixels for all densities, while the label and the size hint
    // follow the density class.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33363B));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        painter.setPen(Qt::white);
        QFont label = font();
        label.setPixelSize(int(LayoutUtils::adjustToCurrentDPI(13)));
        painter.setFont(label);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("owner"));
    }
};

// What is done to the callout after it has been opened; Open leaves it as open() left it.
enum class Moment { Open, Disabled, Closing };

// Renders one callout in the given position and state. The stage is a local widget that is never
// shown; render() paints it and its children straight into the image, and the children go with it
// on return. The order counts: content and position are set before the skin is measured, the stage
// is sized from that measurement, the owner is placed, and then the callout opens.
QImage calloutOnStage(Position position, const QString& styleName, Moment moment) {
    constexpr int margin = 24;
    QWidget stage;
    // Makes the stage paint its Window colour over its whole area, which gives every pixel of the
    // image a value, as the image is not cleared beforehand.
    stage.setAutoFillBackground(true);
    QPalette palette = stage.palette();
    palette.setColor(QPalette::Window, kAppBackground);
    stage.setPalette(palette);
    auto* owner = new SpecimenOwner(&stage);
    owner->resize(owner->sizeHint());
    auto* callout = new Callout(&stage, styleName);
    // Index 2 highlights the entry 50.
    callout->addContent(new SpecimenRows(
        {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")}, 2));
    callout->setPosition(position);

    // Room for the callout with its arrow and shadow beside the owner, whichever side it opens on.
    CalloutSkinBase* skin = callout->skin();
    // The arrow adds to the height when it points up and to the width when it points left, so the
    // larger of both measurements in each dimension covers either case. The outsets then add the
    // room drawn outside the frame.
    const QSize frame = skin->measure(CalloutArrowDirection::Up)
                            .preferred.expandedTo(skin->measure(CalloutArrowDirection::Left).preferred)
                            .grownBy(skin->outsets());
    const QSize o = owner->size();
    // Width and height both get callout, owner and two margins, so one formula serves all
    // positions. With a frame of 200 x 150 and an owner of 90 x 40 the stage is 338 x 238; for
    // Below the owner ends at 24 + 40 = 64, which leaves 174 below it: 150 for the callout and 24
    // for the margin.
    stage.resize(frame + o + QSize(2 * margin, 2 * margin));
    const int w = stage.width();
    const int h = stage.height();
    // The owner goes to the edge opposite the side the callout opens on, centred along the other
    // axis.
    switch (position) {
    case Position::Below:
        owner->move((w - o.width()) / 2, margin);
        break;
    case Position::Above:
        owner->move((w - o.width()) / 2, h - margin - o.height());
        break;
    case Position::After:
        owner->move(margin, (h - o.height()) / 2);
        break;
    case Position::Before:
        owner->move(w - margin - o.width(), (h - o.height()) / 2);
        break;
    // No side is favoured here, so the owner stands in the middle. The table below uses Over but
    // not Auto.
    case Position::Auto:
    case Position::Over:
        owner->move((w - o.width()) / 2, (h - o.height()) / 2);
        break;
    }

    // The owner has its final place by now, so the callout opens against the position that is
    // drawn.
    callout->open(owner);
    if (moment == Moment::Disabled)
        callout->setEnabled(false);
    if (moment == Moment::Closing) {
        callout->close();
        // A frame half-way through the closing fade.
        skin->setProperty("skinOpacity", 0.5);
    }
    QImage image(stage.size(), QImage::Format_ARGB32_Premultiplied);
    stage.render(&image);
    return image;
}

} // namespace

// The device is not needed as an argument: lengths come from LayoutUtils, which follows the device
// that is set while the picture is drawn.
void calloutSpecimens(Specimens& out, const SheetDevice&) {
    const QString section = QStringLiteral("Callouts (CustomCalloutSkin)");
    struct Row {
        const char* label;
        Position position;
        const char* styleName;
        Moment moment;
    };
    // The gallery style names must match the selectors that installSheet() in main.cpp declares,
    // there with a leading dot.
    for (const Row& row : {
             Row{"arrow up (opens below)", Position::Below, "", Moment::Open},
             Row{"arrow down (opens above)", Position::Above, "", Moment::Open},
             Row{"arrow left (opens after)", Position::After, "", Moment::Open},
             Row{"arrow right (opens before)", Position::Before, "", Moment::Open},
             Row{"no arrow (over its owner)", Position::Over, "", Moment::Open},
             Row{"disabled", Position::Below, "", Moment::Disabled},
             Row{"closing, mid-fade", Position::Below, "", Moment::Closing},
             Row{"backgroundAlpha 0.6", Position::Below, "galleryTranslucentCallout", Moment::Open},
             Row{"backgroundAlpha 0.6, arrow left", Position::After, "galleryTranslucentCallout",
                 Moment::Open},
             Row{"contentBackgroundAppearance none", Position::Below, "galleryFlatCallout", Moment::Open},
         }) {
        // The row is copied into the closure because the loop variable is gone by the time it
        // runs. The copied char pointers stay valid, as they point to string literals.
        out.append({section, QString::fromUtf8(row.label), [row] {
                        return calloutOnStage(row.position, QString::fromLatin1(row.styleName), row.moment);
                    }});
    }
}

} // namespace lumeth::gallery
