#pragma once

#include "skin/skinclasses/controls/MiddleBtnSkin.h"

namespace lumeth {

// The emphasized middle segment of the row (style class "middleEmphasizedBtn"); pressed it looks
// like the plain middle button.
class MiddleEmphasizedBtnSkin final : public MiddleBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiddleEmphasizedBtnSkin)

public:
    MiddleEmphasizedBtnSkin();
    ~MiddleEmphasizedBtnSkin() override;
};

} // namespace lumeth
