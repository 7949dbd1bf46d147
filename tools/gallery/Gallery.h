#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace lumeth::gallery {

// The device a sheet is drawn for.
struct SheetDevice {
    QString name; // "320", "160-old"
    int densityClass;
    QSize applicationSize;
};

// One picture on a sheet, drawn for the device that is set while the sheet is made.
struct Specimen {
    QString section;
    QString label;
    std::function<QImage()> render;
};
using Specimens = QList<Specimen>;

// The app's light content background, which widgets are drawn on unless told otherwise.
inline const QColor kAppBackground{0xF4F4F4};

// Draws a widget (and its children) on `background`, `margin` pixels around it. The widget is laid
// out at its size hint unless it already has a size; prepare() runs once it stands on the stage,
// before it is drawn, so that what it does (a press, a hover) is not undone by the move.
[[nodiscard]] QImage renderWidget(QWidget* widget, int margin = 8, const QColor& background = kAppBackground,
                                  const std::function<void(QWidget*)>& prepare = {});

// Adds one specimen per state of a skinned widget: make() builds it (its parent is a throw-away
// stage), setState() puts it into a state before it is drawn on `background` (what the control
// stands on in the app). This is how a skin joins the sheet:
//     widgetStates(out, "Buttons", "actionBtn", [] { auto* b = new SomeButtonHost; ...; return b; },
//                  {"up", "down", "disabled"}, [](QWidget* w, const QString& s) { ... });
void widgetStates(Specimens& out, const QString& section, const QString& label,
                  const std::function<QWidget*()>& make, const QStringList& states,
                  const std::function<void(QWidget*, const QString&)>& setState,
                  const QColor& background = kAppBackground);

// The specimen lists, in sheet order.
void catalogueSpecimens(Specimens& out, const SheetDevice& device);
void editionSpecimens(Specimens& out, const SheetDevice& device);
void calloutSpecimens(Specimens& out, const SheetDevice& device);
// The control and button skins, one widgetStates() call each.
void skinSpecimens(Specimens& out, const SheetDevice& device);

// Lays the specimens out under their section titles, in rows, and draws them on one image.
[[nodiscard]] QImage composeSheet(const SheetDevice& device, const Specimens& specimens);

} // namespace lumeth::gallery
