/*
 * Adds a selection flag to the button: a click arrives in buttonReleased, which flips the flag
 * through setSelected, and a real change refreshes the skin state before it is announced.
 */
#include "platform/ui/input/SelectableButton.h"

#include "platform/ui/skins/SelectableButtonSkin.h"

#include <QPointer>

namespace lumeth {

SelectableButton::SelectableButton(const QString& styleName, QWidget* parent, const QString& typeSelector)
    : SkinnableButton(styleName, parent, typeSelector) {}

SelectableButton::~SelectableButton() = default;

void SelectableButton::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    invalidateSkinState();
    emit selectedChanged(selected);
}

QString SelectableButton::getCurrentSkinState() const {
    const QString state = SkinnableButton::getCurrentSkinState();
    return m_selected ? state + QStringLiteral("AndSelected") : state;
}

Skin* SelectableButton::createDefaultSkin() const {
    return new SelectableButtonSkin;
}

void SelectableButton::buttonReleased() {
    // A slot on selectedChanged may delete the button; the guard then turns null and change() is
    // not emitted from a dead object.
    QPointer<SelectableButton> guard(this);
    setSelected(!m_selected);
    if (guard)
        emit change();
}

} // namespace lumeth
