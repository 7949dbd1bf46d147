#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The emphasized right segment of the row (style class "nextEmphasizedBtn"); pressed it looks like
// the plain next button.
class NextEmphasizedBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NextEmphasizedBtnSkin)

public:
    NextEmphasizedBtnSkin();
};

} // namespace lumeth
