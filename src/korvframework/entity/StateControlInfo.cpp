/*
 * Keeps a flag and tells its listeners about each change.
 */
#include "korvframework/entity/StateControlInfo.h"

#include "korvframework/event/StateInfoChangeEvent.h"

namespace lumeth {

StateControlInfo::StateControlInfo() = default;

void StateControlInfo::setChanges(bool changes) {
    if (m_changes == changes)
        return;
    // Stored before dispatching, so listeners that call changes() see the new value.
    m_changes = changes;
    StateInfoChangeEvent event(QString::fromLatin1(StateInfoChangeEvent::CHANGES_CHANGED), this);
    m_dispatcher.dispatchEvent(event);
}

} // namespace lumeth
