#pragma once

#include "skin/skinclasses/controls/ActionBtnSkin.h"

namespace lumeth {

// The action button (images and sizes of ActionBtnSkin) with an icon from the style "iconDown" while pressed
// and from "icon" otherwise (style class "actionIconBtn").
class ActionIconBtnSkin final : public ActionBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionIconBtnSkin)

public:
    ActionIconBtnSkin();
    ~ActionIconBtnSkin() override;

protected:
    void applyState(const QString& state) override;
    void styleChanged(const QString& property) override;
    // "iconDown" while pressed, "icon" otherwise; the button's own icon is not used.
    [[nodiscard]] QString iconForCurrentState() const override;
};

} // namespace lumeth
