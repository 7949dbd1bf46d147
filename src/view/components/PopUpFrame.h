#pragma once

#include "platform/ui/DensityBitmapSource.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace lumeth {

class ActionBar;
class BitmapImage;
class CalloutCanvas;
class PopUpContainer;
class SkinnableButton;
class StyledLabel;

// What the comment pop-up and the image viewer share, top to bottom: the header band (an icon and
// the title on the header colour), the body that fills the rest, and an action bar
// with one close button. The dialog gets the layout; its size is its opener's.
class PopUpFrame {
public:
    PopUpFrame(PopUpContainer* dialog, const DensityBitmapSource& icon, const QString& title,
               const QString& closeLabel, QWidget* body);

    [[nodiscard]] CalloutCanvas* headerGroup() const { return m_headerGroup; }
    [[nodiscard]] BitmapImage* icon() const { return m_icon; }
    [[nodiscard]] StyledLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ActionBar* actionBar() const { return m_actionBar; }
    [[nodiscard]] SkinnableButton* closeButton() const { return m_closeButton; }

    // Places the parts in the dialog as it is now, also while Qt would wait for it to show; a band
    // already filled is filled again at a new size.
    void arrange();

    // The "backgroundColor" of ".vmodalHeaderGroup" as the sheet holds it now (24-bit RGB).
    [[nodiscard]] static quint32 readHeaderColor();
    // One rectangle of the colour over the band as it is now, and over the band at every later
    // size: a dialog reopened wider must not show the application through the band's right part.
    void fillHeader(quint32 rgb);

private:
    void paintHeader();

    PopUpContainer* m_dialog;
    QWidget* m_body;
    CalloutCanvas* m_headerGroup;
    BitmapImage* m_icon;
    StyledLabel* m_titleLabel;
    ActionBar* m_actionBar;
    SkinnableButton* m_closeButton;
    std::optional<quint32> m_headerRgb;
    QSize m_filledSize;
};

} // namespace lumeth
