/*
 * Turns mouse, key, hover and enabled events into skin states and clicks. The handlers record
 * flags, setDown and setHovered invalidate the skin state when a flag really changes, and
 * getCurrentSkinState derives the name from the flags. Mouse and space key both end in click,
 * which runs the buttonReleased hook before clicked(). Label and icon are stored here and handed
 * to a ButtonSkin, at once or when it is attached.
 */
#include "platform/ui/input/SkinnableButton.h"

#include "platform/ui/skins/ButtonSkin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace lumeth {

SkinnableButton::SkinnableButton(const QString& styleName, QWidget* parent, const QString& typeSelector)
    : SkinnableComponent(styleName, parent, typeSelector) {
    // Focus comes by the Tab key and not by a click, so pressing the button leaves the focus where
    // it was.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

SkinnableButton::~SkinnableButton() = default;

void SkinnableButton::setLabel(const QString& label) {
    if (m_label == label)
        return;
    m_label = label;
    if (auto* buttonSkin = qobject_cast<ButtonSkin*>(skin()))
        buttonSkin->commitLabel();
    updateGeometry();
    emit labelChanged(label);
}

void SkinnableButton::setIcon(const QString& icon) {
    if (m_icon == icon)
        return;
    m_icon = icon;
    if (auto* buttonSkin = qobject_cast<ButtonSkin*>(skin()))
        buttonSkin->commitIcon();
    updateGeometry();
}

QString SkinnableButton::getCurrentSkinState() const {
    // The order of the tests is the priority: a disabled button never shows "down", and a pressed
    // one shows "down" even under the pointer.
    if (!isEnabled())
        return QStringLiteral("disabled");
    if (m_down)
        return QStringLiteral("down");
    if (m_hovered)
        return QStringLiteral("over");
    return QStringLiteral("up");
}

Skin* SkinnableButton::createDefaultSkin() const {
    return new ButtonSkin;
}

void SkinnableButton::skinAttached() {
    if (auto* buttonSkin = qobject_cast<ButtonSkin*>(skin())) {
        buttonSkin->commitLabel();
        buttonSkin->commitIcon();
    }
}

void SkinnableButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Stays set while the pointer is dragged outside, whereas m_down follows the pointer, so
    // dragging back in presses the button again.
    m_pressedInside = true;
    setDown(true);
}

void SkinnableButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressedInside)
        setDown(rect().contains(event->position().toPoint()));
}

void SkinnableButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressedInside) {
        event->ignore();
        return;
    }
    m_pressedInside = false;
    const bool inside = rect().contains(event->position().toPoint());
    // The button comes up before click() runs, so handlers find it released. Nothing follows
    // click(), because a handler may delete the button.
    setDown(false);
    if (inside)
        click();
}

void SkinnableButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        setDown(true);
        return;
    }
    SkinnableComponent::keyPressEvent(event);
}

void SkinnableButton::keyReleaseEvent(QKeyEvent* event) {
    // m_down must be set, so a space released here but pressed while another widget had the focus
    // is no click. Repeats of a held key are left out, or one long press would click many times.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_down) {
        setDown(false);
        click();
        return;
    }
    SkinnableComponent::keyReleaseEvent(event);
}

void SkinnableButton::enterEvent(QEnterEvent* event) {
    SkinnableComponent::enterEvent(event);
    setHovered(true);
}

void SkinnableButton::leaveEvent(QEvent* event) {
    SkinnableComponent::leaveEvent(event);
    setHovered(false);
}

void SkinnableButton::changeEvent(QEvent* event) {
    // Disabling in the middle of a press drops it, so a later release does not click.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_pressedInside = false;
        m_down = false;
    }
    SkinnableComponent::changeEvent(event);
}

void SkinnableButton::setDown(bool down) {
    if (m_down == down)
        return;
    m_down = down;
    invalidateSkinState();
}

void SkinnableButton::setHovered(bool hovered) {
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    invalidateSkinState();
}

void SkinnableButton::click() {
    // buttonReleased may lead to the deletion of this button, through slots on signals emitted
    // there.
    QPointer<SkinnableButton> guard(this);
    buttonReleased();
    if (guard)
        emit clicked();
}

} // namespace lumeth
