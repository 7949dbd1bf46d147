#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The emphasized middle segment of the row (style class "middleEmphasizedBtn"); pressed it looks
// like the plain middle button.
class MiddleEmphasizedBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiddleEmphasizedBtnSkin)

public:
    MiddleEmphasizedBtnSkin();
};

} // namespace lumeth
