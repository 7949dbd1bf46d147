/*
 * Turns raw mouse events into a pressed state and clicks, and swaps child bitmaps to match. The
 * event handler feeds the pointer methods, which follow a held left button and call pointerDown
 * and pointerUpOrLeave; those change the state and image only while the button is enabled. Enabled
 * changes come in through setEnabled or changeEvent and meet in enabledChanged. Image changes end
 * in showBitmap, which hides the stored up and down bitmaps it isn't showing and deletes any other
 * bitmap child.
 */
#include "widgets/KorvStickButton.h"

#include "platform/events/Event.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/Stage.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>

namespace lumeth {

namespace {

void setOpacity(QWidget* widget, double opacity) {
    if (opacity >= 1) {
        // Setting a null effect makes the widget delete its old one, so full opacity costs no
        // effect rendering.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

KorvStickButton::KorvStickButton(QWidget* parent)
    : UIComponent(parent) {}

KorvStickButton::~KorvStickButton() = default;

void KorvStickButton::setUpSkin(const DensityBitmapSource& upSkin) {
    m_upSkin = upSkin;
    updateGeometry();
    if (m_upSkin.isEmpty())
        return;
    replaceStored(m_upBitmap, makeBitmap(m_upSkin));
    // A held button keeps its present image; the new up bitmap appears when the pointer goes up or
    // leaves.
    if (m_pressed)
        return;
    if (isEnabled())
        showBitmap(m_upBitmap, 1);
    else
        showBitmap(m_upBitmap, m_disabledApha, true);
}

void KorvStickButton::setDownSkin(const DensityBitmapSource& downSkin) {
    m_downSkin = downSkin;
    if (m_downSkin.isEmpty())
        return;
    replaceStored(m_downBitmap, makeBitmap(m_downSkin));
    // A disabled button keeps its disabled look; enabling it shows the new down image.
    if (m_pressed && isEnabled())
        showBitmap(m_downBitmap, 1);
}

void KorvStickButton::setEnabled(bool enabled) {
    // QWidget::setEnabled sends EnabledChange during the call, but only if the state really
    // changes. The flag makes changeEvent skip that event, so enabledChanged runs exactly once
    // here, for a repeated value too.
    m_settingEnabled = true;
    QWidget::setEnabled(enabled);
    m_settingEnabled = false;
    enabledChanged();
}

QSize KorvStickButton::sizeHint() const {
    return m_upSkin.isEmpty() || !m_upBitmap ? QSize(0, 0) : m_upBitmap->sizeHint();
}

bool KorvStickButton::event(QEvent* event) {
    // Every mouse event ends here, also while disabled (when QWidget would pass it to the parent).
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double-click event in place of the second press, so without this case two quick
    // taps would give only one click.
    case QEvent::MouseButtonDblClick:
        pointerPressed(static_cast<QMouseEvent*>(event));
        event->accept();
        return true;
    case QEvent::MouseMove:
        pointerMoved(static_cast<QMouseEvent*>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        pointerReleased(static_cast<QMouseEvent*>(event));
        event->accept();
        return true;
    case QEvent::Leave:
        m_pointerInside = false;
        pointerUpOrLeave();
        break;
    default:
        break;
    }
    return UIComponent::event(event);
}

void KorvStickButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !m_settingEnabled)
        enabledChanged();
    UIComponent::changeEvent(event);
}

void KorvStickButton::resizeEvent(QResizeEvent* event) {
    if (m_shownBitmap)
        m_shownBitmap->setGeometry(rect());
    UIComponent::resizeEvent(event);
}

void KorvStickButton::pointerPressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_tracking = true;
    m_pointerInside = true;
    pointerDown();
}

void KorvStickButton::pointerMoved(QMouseEvent* event) {
    if (!m_tracking)
        return;
    // While a button is held Qt sends no Leave, so leaving is seen here.
    const bool inside = rect().contains(event->position().toPoint());
    // Only the crossing from inside to outside releases the look. Coming back in with the button
    // still held updates the flag but doesn't press the button again.
    if (m_pointerInside && !inside) {
        m_pointerInside = false;
        pointerUpOrLeave();
    } else if (inside) {
        m_pointerInside = true;
    }
}

void KorvStickButton::pointerReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_tracking)
        return;
    m_tracking = false;
    // The position at release decides, not the pressed state: press, drag out, drag back in and
    // release still clicks, although m_pressed went false on the way out.
    const bool inside = rect().contains(event->position().toPoint());
    // Runs before the click so that click handlers already find the button released and showing
    // its up image.
    pointerUpOrLeave();
    if (inside)
        click();
}

void KorvStickButton::pointerDown() {
    if (!isEnabled())
        return;
    m_pressed = true;
    if (!m_downSkin.isEmpty())
        showBitmap(m_downBitmap, 1);
}

void KorvStickButton::pointerUpOrLeave() {
    if (!isEnabled())
        return;
    m_pressed = false;
    if (!m_upSkin.isEmpty())
        showBitmap(m_upBitmap, 1);
}

void KorvStickButton::click() {
    if (!isEnabled())
        return;
    // A slot connected to clicked may delete the button; the guard turns null then, and the tap
    // event is not dispatched on a destroyed object.
    const QPointer<KorvStickButton> guard(this);
    emit clicked();
    if (!guard)
        return;
    Event tap(QString::fromLatin1(TapEvent::CLICK), true);
    dispatchEvent(tap);
}

void KorvStickButton::enabledChanged() {
    const bool hasUp = !m_upSkin.isEmpty();
    if (!isEnabled()) {
        // The stored up bitmap keeps its opacity; the disabled look is a bitmap of its own.
        if (hasUp)
            showBitmap(makeBitmap(m_upSkin), m_disabledApha, true);
        return;
    }
    if (m_pressed && !m_downSkin.isEmpty())
        showBitmap(m_downBitmap, 1);
    else if (!m_pressed && hasUp)
        showBitmap(m_upBitmap, 1);
    // Held without a down image the button shows its up image, as a press does; an enabled
    // button never keeps the disabled look.
    else if (m_pressed && hasUp && m_showingDisabledLook)
        showBitmap(m_upBitmap, 1);
}

BitmapImage* KorvStickButton::makeBitmap(const DensityBitmapSource& source) {
    auto* bitmap = new BitmapImage(this);
    // The bitmap covers the whole button, so it has to let mouse events through or the button
    // itself would not get the presses.
    bitmap->setAttribute(Qt::WA_TransparentForMouseEvents);
    bitmap->setSource(source);
    bitmap->hide();
    return bitmap;
}

void KorvStickButton::replaceStored(BitmapImage*& stored, BitmapImage* made) {
    BitmapImage* previous = stored;
    // The pointer moves to the new bitmap first. If the old one is on show it is now no longer a
    // stored one, so the next showBitmap call deletes it instead of hiding it.
    stored = made;
    // One on show stays until the next bitmap takes its place.
    if (previous && previous != m_shownBitmap)
        delete previous;
}

void KorvStickButton::showBitmap(BitmapImage* bitmap, double opacity, bool disabledLook) {
    // The list is a copy taken up front, so deleting children inside the loop is harmless to the
    // iteration. One of them may be the bitmap m_shownBitmap points to; that pointer is replaced
    // before the method returns.
    const QList<BitmapImage*> children = findChildren<BitmapImage*>(Qt::FindDirectChildrenOnly);
    for (BitmapImage* child : children) {
        if (child == bitmap)
            continue;
        if (child == m_upBitmap || child == m_downBitmap)
            child->hide();
        else
            delete child;
    }
    // Opacity and geometry are set at every showing: a stored bitmap may have been dimmed earlier,
    // and resizeEvent resizes only the one on show, so a hidden bitmap can hold an old size.
    setOpacity(bitmap, opacity);
    bitmap->setGeometry(rect());
    bitmap->show();
    m_shownBitmap = bitmap;
    m_showingDisabledLook = disabledLook;
}

} // namespace lumeth
