/*
 * Chooses the button's icon from two styles by the pressed state, and commits it again after a
 * state change or a new "iconDown".
 */
#include "skin/skinclasses/controls/ActionIconBtnSkin.h"

#include "platform/style/StyleValue.h"

namespace lumeth {

ActionIconBtnSkin::ActionIconBtnSkin() = default;
ActionIconBtnSkin::~ActionIconBtnSkin() = default;

void ActionIconBtnSkin::applyState(const QString& state) {
    // The icon depends on the state, so it is committed once the base class has applied the new
    // one.
    ActionBtnSkin::applyState(state);
    commitIcon();
}

void ActionIconBtnSkin::styleChanged(const QString& property) {
    ActionBtnSkin::styleChanged(property); // shows a new "icon"
    if (property == u"iconDown")
        commitIcon();
}

QString ActionIconBtnSkin::iconForCurrentState() const {
    const QString style = currentState() == u"down" ? QStringLiteral("iconDown") : QStringLiteral("icon");
    return StyleValue::toText(getStyle(style));
}

} // namespace lumeth
