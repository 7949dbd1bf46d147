/*
 * Lets ListSkin apply each state first, then overrides whatever opacity that left with 1.
 */
#include "skin/skinclasses/controls/NoAlphaListSkin.h"

namespace lumeth {

NoAlphaListSkin::NoAlphaListSkin() = default;
NoAlphaListSkin::~NoAlphaListSkin() = default;

void NoAlphaListSkin::applyState(const QString& state) {
    ListSkin::applyState(state);
    setOpacity(1.0);
}

} // namespace lumeth
