/*
 * Carries the result of a closed pop-up; clone() passes on type, commit flag and data alike.
 */
#include "platform/ui/popups/PopUpEvent.h"

namespace lumeth {

PopUpEvent::PopUpEvent(const QString& type, bool commit, QVariant data)
    : Event(type)
    , m_commit(commit)
    , m_data(std::move(data)) {}

std::unique_ptr<Event> PopUpEvent::clone() const {
    return std::make_unique<PopUpEvent>(type(), m_commit, m_data);
}

} // namespace lumeth
