#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The middle segment of the previous / middle / next row (style class "middleBtn").
class MiddleBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiddleBtnSkin)

public:
    MiddleBtnSkin();
};

} // namespace lumeth
