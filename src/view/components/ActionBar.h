#pragma once

#include "platform/ui/UIComponent.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace lumeth {

class BitmapImage;

// The bottom strip of buttons: the shell's, showing the current screen's buttons, and each modal
// dialog's own. The bar shows the buttons it is handed but does not own them: a button taken off
// the bar goes back, hidden, to the parent it had when it was handed over (parentless if it had
// none), and a button whose owner goes while it is on the bar goes with its owner.
//
// The shown buttons share the bar's width equally, in list order and without gaps (the button
// images carry their own margins, and the previous / middle / next segments join into one strip);
// each is as high as its skin asks, at most the bar's height, and centred on the bar's middle. A
// button with a maximum width of its own keeps it, centred in its share. Hidden buttons take no
// share.
class ActionBar : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionBar)

public:
    explicit ActionBar(QWidget* parent = nullptr);
    ~ActionBar() override;

    [[nodiscard]] QWidget* buttonGroup() const { return m_buttonGroup; }
    // The background image, behind buttonGroup.
    [[nodiscard]] BitmapImage* background() const { return m_background; }

    // The buttons shown, in order (buttons deleted meanwhile are left out).
    [[nodiscard]] QList<QWidget*> buttonGroupContent() const;
    void setButtonGroupContent(const QList<QWidget*>& buttons);
    template <class Button> void setButtonGroupContent(const QList<Button*>& buttons) {
        setButtonGroupContent(QList<QWidget*>(buttons.begin(), buttons.end()));
    }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void buttonGroupContentChanged();

protected:
    void createChildren() override;
    void updateDisplayList(int width, int height) override;
    void creationCompleteHandler() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> button;
        QPointer<QWidget> owner;
        QMetaObject::Connection ownerGone;
    };

    void takeIn(QWidget* button);
    void takeOut(Entry& entry);
    void layoutButtons(int width, int height);

    QWidget* m_buttonGroup = nullptr;
    BitmapImage* m_background = nullptr;
    QList<QPointer<QWidget>> m_content;
    QList<Entry> m_shown;
};

} // namespace lumeth
