/*
 * Lists the skinned controls and the states they are shown in. Each entry gives widgetStates() a
 * function that builds the control and one that puts it into a state; the second runs when the
 * control already has its size and place on the stage. Pointer states come from events sent
 * straight to the widget, as there is no real pointer. State names are both the label on the sheet
 * and the instruction that the state function reads, so renaming one changes what is drawn.
 */
#include "Gallery.h"

#include "platform/device/DeviceInfo.h"
#include "platform/ui/input/SelectableButton.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/input/SkinnableTextInput.h"
#include "platform/ui/lists/SkinnableList.h"
#include "utils/LayoutUtils.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumeth::gallery {

namespace {

// What the controls stand on in the app: the graphite action bar, the blue header band.
const QColor kActionBar{0x33363B};
// Used for the options button, whereas the other buttons stand on the action bar colour.
const QColor kHeader{0x1F3F73};

// Sends a left press to the centre and no release, so the widget is still held down when it is
// drawn. It needs the final size to find the centre, which is why it must run from the prepare
// step.
void press(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// sendEvent() delivers at once and does not take ownership, so the event can live on the stack
// here and in press().
void hover(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

// up, over, down, disabled, with "AndSelected" for the selected half of a selectable button.
void pointerState(QWidget* widget, const QString& state) {
    // The cast is unchecked: names ending in AndSelected may be used only for a SelectableButton.
    // Selection comes first, then the prefix is handled, so downAndSelected selects the button and
    // presses it. For up no branch applies, and the widget stays as built.
    if (state.endsWith(u"AndSelected"))
        static_cast<SelectableButton*>(widget)->setSelected(true);
    if (state.startsWith(u"over"))
        hover(widget);
    else if (state.startsWith(u"down"))
        press(widget);
    else if (state.startsWith(u"disabled"))
        widget->setEnabled(false);
}

const QStringList kButtonStates{QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                                QStringLiteral("disabled")};

// The style name doubles as the specimen's label. With a width of 0 the button is left without an
// explicit size and renderWidget() uses its hint; a positive width is combined with the hinted
// height.
void buttonStates(Specimens& out, const QString& section, const QString& style, const QString& label,
                  const QColor& background, int width = 0) {
    widgetStates(
        out, section, style,
        [style, label, width] {
            auto* button = new SkinnableButton(style);
            if (!label.isEmpty())
                button->setLabel(label);
            // Comes after setLabel(), so the height is that of the button with its text. The
            // explicit resize also keeps renderWidget() from going back to the size hint.
            if (width > 0)
                button->resize(width, button->sizeHint().height());
            return button;
        },
        kButtonStates, &pointerState, background);
}

// Builds a list with three fixed rows. It runs while the sheet is drawn, so its lengths follow the
// density set at that time.
QWidget* listOf(const QString& style) {
    auto* list = new SkinnableList(style);
    // The unchecked cast relies on the data group having a QVBoxLayout; another layout type in the
    // list would break this line without a compile error.
    auto* layout = static_cast<QVBoxLayout*>(list->dataGroup()->layout());
    // Lengths at 160 dpi, scaled for the class like the app's own.
    const auto dp = [](double length) { return int(LayoutUtils::adjustToCurrentDPI(length)); };
    for (const char* text : {"Biology", "Chemistry", "Physics"}) {
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setStyleSheet(
            QStringLiteral("background: white; color: #262A31; padding: %1px; font-size: %2px;")
                .arg(dp(6))
                .arg(dp(13)));
        // Adding a label to the layout hands it to the widget that owns the layout, so nothing
        // here deletes it.
        layout->addWidget(label);
    }
    list->resize(dp(160), dp(110));
    return list;
}

} // namespace

// The device supplies the width for the row of thirds; everything else takes its measures from the
// density that is set. The order of the calls is the order on the sheet, and entries of the same
// section are kept together so that its title is printed once.
void skinSpecimens(Specimens& out, const SheetDevice& device) {
    const QString buttons = QStringLiteral("Buttons (on the action bar)");
    buttonStates(out, buttons, QStringLiteral("actionBtn"), QStringLiteral("Start"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("actionIconBtn difficultyLowBtn"), QStringLiteral("Low"),
                 kActionBar);
    buttonStates(out, buttons, QStringLiteral("actionEmphasizedBtn"), QStringLiteral("Accept"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("numberBtn"), QStringLiteral("150"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("prevBtn"), QStringLiteral("Prev"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("middleBtn"), QStringLiteral("Finish"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("middleEmphasizedBtn"), QStringLiteral("Finish"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("nextBtn"), QStringLiteral("Next"), kActionBar);
    buttonStates(out, buttons, QStringLiteral("nextEmphasizedBtn"), QStringLiteral("Next"), kActionBar);

    // The row's segments as the action bar lays them out: a third of the screen each.
    const QString row = QStringLiteral("Previous / middle / next row, a third of the screen each");
    // Integer division: 1080 gives 360, while 320 gives 106 and leaves two pixels over.
    const int third = device.applicationSize.width() / 3;
    for (const char* style : {"prevBtn", "middleEmphasizedBtn", "nextBtn"})
        buttonStates(out, row, QString::fromLatin1(style), QStringLiteral("Finish"), kActionBar, third);

    buttonStates(out, QStringLiteral("Header"), QStringLiteral("optionsBtn"), QString(), kHeader);

    const QString controls = QStringLiteral("Controls");
    // The four pointer states, first unselected and then selected, in the spelling pointerState()
    // takes apart.
    const QStringList checkStates{QStringLiteral("up"),
                                  QStringLiteral("over"),
                                  QStringLiteral("down"),
                                  QStringLiteral("disabled"),
                                  QStringLiteral("upAndSelected"),
                                  QStringLiteral("overAndSelected"),
                                  QStringLiteral("downAndSelected"),
                                  QStringLiteral("disabledAndSelected")};
    widgetStates(
        out, controls, QStringLiteral("checkBox"),
        [] {
            auto* box = new SelectableButton(QStringLiteral("checkBox"));
            box->setLabel(QStringLiteral("Remember me"));
            return box;
        },
        checkStates, &pointerState);
    // Shows the check box with a label too long for one line. It is held at five times its minimum
    // width and gets the height it asks for at that width; the state name is just a label, so the
    // state function does nothing.
    widgetStates(
        out, controls, QStringLiteral("checkBox"),
        [] {
            auto* box = new SelectableButton(QStringLiteral("checkBox"));
            box->setLabel(QStringLiteral("Remember my user name and password on this device"));
            const int narrow = box->minimumSizeHint().width() * 5;
            box->resize(narrow, box->heightForWidth(narrow));
            return box;
        },
        {QStringLiteral("wrapping")}, [](QWidget*, const QString&) {});

    // No resize here, so this picture shows the size the input asks for by itself.
    widgetStates(
        out, controls, QStringLiteral("textInput"),
        [] { return new SkinnableTextInput(QStringLiteral("textInput")); }, {QStringLiteral("default size")},
        [](QWidget*, const QString&) {});
    // The same input at four times the hinted width, so the texts have room.
    widgetStates(
        out, controls, QStringLiteral("textInput"),
        [] {
            auto* input = new SkinnableTextInput(QStringLiteral("textInput"));
            const QSize hint = input->sizeHint();
            input->resize(4 * hint.width(), hint.height());
            return input;
        },
        {QStringLiteral("prompt"), QStringLiteral("typed"), QStringLiteral("disabled")},
        [](QWidget* widget, const QString& state) {
            auto* input = static_cast<SkinnableTextInput*>(widget);
            if (state == u"prompt")
                input->setPrompt(QStringLiteral("User name"));
            else
                input->setText(QStringLiteral("student@campus"));
            input->setEnabled(state != u"disabled");
        });

    // Disabling the list disables its labels too, as Qt passes the state on to children.
    widgetStates(
        out, controls, QStringLiteral("noAlphaList"), [] { return listOf(QStringLiteral("noAlphaList")); },
        {QStringLiteral("disabled")}, [](QWidget* widget, const QString&) { widget->setEnabled(false); });
    widgetStates(
        out, controls, QStringLiteral("List"), [] { return listOf(QString()); }, {QStringLiteral("disabled")},
        [](QWidget* widget, const QString&) { widget->setEnabled(false); });

    // An answer row's background at the row height of the class.
    const int rowHeight = DeviceInfo::densityClass() == 160   ? 51
                          : DeviceInfo::densityClass() == 320 ? 102
                          : DeviceInfo::densityClass() == 480 ? 153
                                                              : 68;
    widgetStates(
        out, QStringLiteral("Answer backgrounds"), QStringLiteral("OptionRevisionRendererBkg"),
        [rowHeight] {
            auto* background = new OptionRevisionRendererBkg;
            // Five times as wide as high, for example 255 x 51 at class 160.
            background->resize(rowHeight * 5, rowHeight);
            return background;
        },
        {QStringLiteral("normal"), QStringLiteral("correct"), QStringLiteral("wrong")},
        [](QWidget* widget, const QString& state) {
            // Two flags make three pictures: neither set is normal, correct alone is correct, and
            // selected without correct is wrong.
            auto* background = static_cast<OptionRevisionRendererBkg*>(widget);
            background->setCorrect(state == u"correct");
            background->setSelected(state == u"wrong");
        });
}

} // namespace lumeth::gallery
