#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The left segment of the previous / middle / next row (style class "prevBtn").
class PrevBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrevBtnSkin)

public:
    PrevBtnSkin();
};

} // namespace lumeth
