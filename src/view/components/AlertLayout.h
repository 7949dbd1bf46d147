#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

class QVBoxLayout;
class QWidget;

namespace lumeth {

class ActionBar;
class BitmapImage;
class CalloutCanvas;
class PopUpContainer;
class StyledLabel;

// What the two alerts share, top to bottom: the header band (the information icon and the title
// on the header colour), the texts, word-wrapped (an empty one takes no room), and an action bar
// for the buttons. The dialog is getIncompleteAlertWidth() wide, never wider than the application,
// and as high as its content at that width; it keeps its centre when its texts change while open.
class AlertLayout {
public:
    // Makes the parts as children of dialog, which gets the layout.
    explicit AlertLayout(PopUpContainer* dialog);

    [[nodiscard]] CalloutCanvas* headerGroup() const { return m_headerGroup; }
    [[nodiscard]] BitmapImage* icon() const { return m_icon; }
    [[nodiscard]] StyledLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ActionBar* actionBar() const { return m_actionBar; }

    // A new text line below the ones made before, in a dialog text style.
    StyledLabel* addText(const QString& styleName, const QString& text = {});

    // The dialog's size for its content; resizes the dialog to it.
    [[nodiscard]] QSize contentSize() const;
    void fit();
    // Places the parts in the dialog as it is now; a band already filled is filled again at a new
    // size.
    void arrange();
    // The size of a dialog whose parts are not made yet.
    [[nodiscard]] static QSize emptySize();

    // The dialog's width now and the header colour of the style sheet (24-bit RGB).
    [[nodiscard]] static int alertWidth();
    [[nodiscard]] static quint32 readHeaderColor();
    // One rectangle of the colour over the whole band as it is now, and over the band at every
    // later size.
    void fillHeader(quint32 rgb);

private:
    void paintHeader();

    PopUpContainer* m_dialog;
    CalloutCanvas* m_headerGroup;
    BitmapImage* m_icon;
    StyledLabel* m_titleLabel;
    QVBoxLayout* m_texts;
    ActionBar* m_actionBar;
    std::optional<quint32> m_headerRgb;
    QSize m_filledSize;
};

} // namespace lumeth
