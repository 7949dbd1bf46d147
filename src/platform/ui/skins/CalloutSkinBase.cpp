/*
 * Keeps a callout skin's host and state name, storing the state before the subclass's applyState
 * shows it.
 */
#include "platform/ui/skins/CalloutSkinBase.h"

#include "platform/ui/popups/Callout.h"

namespace lumeth {

CalloutSkinBase::CalloutSkinBase(Callout* host)
    : CompositingGroup(host)
    , m_host(host) {}

void CalloutSkinBase::setCurrentState(const QString& state) {
    m_currentState = state;
    applyState(state);
}

} // namespace lumeth
