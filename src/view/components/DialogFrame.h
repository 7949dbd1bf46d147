#pragma once

#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/popups/PopUpManager.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace lumeth {

class ActionBar;
class BitmapImage;
class CalloutCanvas;
class StyledLabel;

// The frame every modal dialog stands in, top to bottom: the header band (an icon and the title
// on the header colour), the dialog's own body, and an action bar for its buttons. The header
// colour is the sheet's as child creation finds it; from creation complete on it fills the whole
// band, at every later size too, so that a dialog made wider never shows the application through
// the band. The parts exist after child creation; before, the accessors give null.
class DialogFrame : public PopUpContainer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogFrame)

public:
    ~DialogFrame() override;

    [[nodiscard]] CalloutCanvas* headerGroup() const { return m_headerGroup; }
    [[nodiscard]] BitmapImage* icon() const { return m_icon; }
    [[nodiscard]] StyledLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ActionBar* actionBar() const { return m_actionBar; }
    // 24-bit RGB.
    [[nodiscard]] quint32 headerBgColor() const { return m_headerBgColor; }

    // The dialogs' padding per class (device pixels): the band's ends, an alert's text margins;
    // the icon's gap to the title is three quarters of it.
    [[nodiscard]] static int padding();

protected:
    // contentStyle names the style whose "backgroundColor" fills the dialog behind its body;
    // empty, the dialog fills with the background it inherits.
    DialogFrame(const DensityBitmapSource& icon, const QString& contentStyle, QWidget* parent);

    // The band with an empty title and the bar; the dialog's own child creation follows, and puts
    // its body in with setBody().
    void createChildren() override;
    // The body goes between the band and the bar, stretched as a box layout stretches.
    void setBody(QWidget* body, int stretch);
    // Places the parts in the dialog as it is now, also while Qt would wait for it to show, and
    // runs the body's own layout, which a hidden body would only run when it shows; a band filled
    // before is filled again at a new size.
    void arrange();
    void updateDisplayList(int width, int height) override;
    void creationCompleteHandler() override;

private:
    void fillHeader();

    DensityBitmapSource m_iconSource;
    QString m_contentStyle;
    QWidget* m_body = nullptr;
    CalloutCanvas* m_headerGroup = nullptr;
    BitmapImage* m_icon = nullptr;
    StyledLabel* m_titleLabel = nullptr;
    ActionBar* m_actionBar = nullptr;
    quint32 m_headerBgColor = 0;
    std::optional<QSize> m_filledSize;
};

} // namespace lumeth
