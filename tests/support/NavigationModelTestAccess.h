#pragma once

#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/model/NavigationModel.h"

namespace lumeth {

// Puts the process-wide navigation model back to its state at creation; the registry stays.
class NavigationModelTestAccess {
public:
    static void reset() {
        NavigationModel& model = NavigationModel::getInstance();
        model.dropFlagsAfter(-1);
        model.m_currentState.clear();
        model.m_oldState.clear();
    }
};

} // namespace lumeth
