#include "korvframework/event/KorvEventDispatcher.h"

#include "korvframework/event/KorvEvent.h"

namespace lumeth {

KorvEventDispatcher& KorvEventDispatcher::getInstance() {
    // Never destroyed: listeners may still reach it while other statics go away at exit.
    static KorvEventDispatcher* const instance = new KorvEventDispatcher;
    return *instance;
}

bool KorvEventDispatcher::dispatchEvent(KorvEvent& event) {
    return m_dispatcher.dispatchEvent(event);
}

} // namespace lumeth
