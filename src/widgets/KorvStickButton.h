#pragma once

#include "platform/ui/images/DensityBitmapSource.h"
#include "platform/ui/UIComponent.h"

#include <QSize>

class QMouseEvent;

namespace lumeth {

class BitmapImage;

// An image button: its up image while released, its down image from the moment the pointer goes
// down on it until the pointer goes up or leaves it (dragging out of it counts as leaving), never
// a toggle. Disabled, it shows its up image at opacity disabledApha, ignores the pointer and
// swallows clicks.
//
// The two images are image classes: per-density bitmap sources (an empty one is no class); each
// class set makes a new bitmap from it. The bitmap on show is the button's one visible child and
// fills the button; the button's size hint is the up image's size.
//
// A click (a press and a release inside, the press made on the button) is reported by the signal
// clicked() and then by a bubbling Event of type TapEvent::CLICK dispatched on the button, after
// the button's own handling of the release. The button takes every mouse event it gets, enabled
// or not, so no ancestor widget sees its presses and releases; while it is disabled it reports
// nothing, so neither its users nor the dispatchers above it hear of the click. (The stage's tap
// listeners watch the whole window and hear every tap, this one too.)
//   auto* home = new KorvStickButton(header);
//   home->setUpSkin(upImages);
//   home->setDownSkin(downImages);
//   home->setFixedSize(83, 70);
//   connect(home, &KorvStickButton::clicked, this, &Owner::goHome);
class KorvStickButton : public UIComponent {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KorvStickButton)

public:
    static constexpr double kDefaultDisabledApha = 0.5;

    explicit KorvStickButton(QWidget* parent = nullptr);
    ~KorvStickButton() override;

    [[nodiscard]] const DensityBitmapSource& upSkin() const { return m_upSkin; }
    void setUpSkin(const DensityBitmapSource& upSkin);
    [[nodiscard]] const DensityBitmapSource& downSkin() const { return m_downSkin; }
    void setDownSkin(const DensityBitmapSource& downSkin);

    // Hides QWidget::setEnabled so that setting the same value again is handled again. The state
    // itself is the widget's: QWidget::setEnabled and a disabled ancestor reach the same handling.
    void setEnabled(bool enabled);

    [[nodiscard]] double disabledApha() const { return m_disabledApha; }
    // Used the next time the button shows its disabled look.
    void setDisabledApha(double disabledApha) { m_disabledApha = disabledApha; }

    [[nodiscard]] bool isPressed() const { return m_pressed; }

    // The bitmaps made from the present classes, and the one on show; nullptr where there is none.
    [[nodiscard]] BitmapImage* upBitmap() const { return m_upBitmap; }
    [[nodiscard]] BitmapImage* downBitmap() const { return m_downBitmap; }
    [[nodiscard]] BitmapImage* shownBitmap() const { return m_shownBitmap; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pointerPressed(QMouseEvent* event);
    void pointerMoved(QMouseEvent* event);
    void pointerReleased(QMouseEvent* event);
    void pointerDown();
    void pointerUpOrLeave();
    void click();
    void enabledChanged();

    [[nodiscard]] BitmapImage* makeBitmap(const DensityBitmapSource& source);
    void replaceStored(BitmapImage*& stored, BitmapImage* made);
    // Makes bitmap the one child on show; every other bitmap is hidden when it is a stored one and
    // deleted otherwise.
    void showBitmap(BitmapImage* bitmap, double opacity, bool disabledLook = false);

    DensityBitmapSource m_upSkin;
    DensityBitmapSource m_downSkin;
    double m_disabledApha = kDefaultDisabledApha;
    bool m_pressed = false;
    // Qt's side of a click: a left press began on the button and its release has not come yet.
    bool m_tracking = false;
    bool m_pointerInside = false;
    bool m_settingEnabled = false;
    bool m_showingDisabledLook = false;
    BitmapImage* m_upBitmap = nullptr;
    BitmapImage* m_downBitmap = nullptr;
    BitmapImage* m_shownBitmap = nullptr;
};

} // namespace lumeth
