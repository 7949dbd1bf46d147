#pragma once

#include "skin/skinclasses/controls/ActionBarBtnSkin.h"

namespace lumeth {

// The right segment of the previous / middle / next row (style class "nextBtn").
class NextBtnSkin final : public ActionBarBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NextBtnSkin)

public:
    NextBtnSkin();
};

} // namespace lumeth
