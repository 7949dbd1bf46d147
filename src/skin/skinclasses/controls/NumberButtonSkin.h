#pragma once

#include "skin/skinclasses/controls/ActionBtnSkin.h"

namespace lumeth {

// The action button whose label sizes itself to its text with its right edge fixed at the right
// padding: a longer text grows to the left.
class NumberButtonSkin final : public ActionBtnSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberButtonSkin)

public:
    NumberButtonSkin();
    ~NumberButtonSkin() override;

protected:
    void createChildren() override;
    void layoutContents(int width, int height) override;
};

} // namespace lumeth
