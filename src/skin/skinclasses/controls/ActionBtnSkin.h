#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The square action button (style class "actionBtn"); the base of NumberButtonSkin and
// ActionIconBtnSkin.
class ActionBtnSkin : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionBtnSkin)

public:
    ActionBtnSkin();
};

} // namespace lumeth
