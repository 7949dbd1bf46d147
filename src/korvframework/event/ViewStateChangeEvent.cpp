/*
 * Holds its own copy of the requested names and the index; clone passes both on with the event
 * type.
 */
#include "korvframework/event/ViewStateChangeEvent.h"

namespace lumeth {

ViewStateChangeEvent::ViewStateChangeEvent(const QString& type, const QStringList& state, int index)
    : KorvEvent(type)
    , m_state(state)
    , m_index(index) {}

std::unique_ptr<Event> ViewStateChangeEvent::clone() const {
    return std::make_unique<ViewStateChangeEvent>(type(), m_state, m_index);
}

} // namespace lumeth
