#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The emphasized action button (style class "actionEmphasizedBtn"). While the button is disabled
// it shows the plain down image in place of its emphasized up image, at full opacity.
class ActionEmphasizedBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionEmphasizedBtnSkin)

public:
    ActionEmphasizedBtnSkin();
};

} // namespace lumeth
