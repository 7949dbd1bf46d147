#pragma once

#include "platform/ui/skins/ListSkin.h"

namespace lumeth {

// A list skin that keeps the list at full opacity in every state, disabled included.
class NoAlphaListSkin final : public ListSkin {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoAlphaListSkin)

public:
    NoAlphaListSkin();
    ~NoAlphaListSkin() override;

protected:
    void applyState(const QString& state) override;
};

} // namespace lumeth
