#pragma once

#include "korvframework/event/KorvEvent.h"

#include <QStringList>

namespace lumeth {

// Asks for a new path: the first index names of the current path (none with index 0) followed by
// state.
class ViewStateChangeEvent : public KorvEvent {
public:
    static constexpr char MODIFY_VIEW[] = "modifyView";

    ViewStateChangeEvent(const QString& type, const QStringList& state, int index = 0);

    [[nodiscard]] const QStringList& state() const { return m_state; }
    [[nodiscard]] int index() const { return m_index; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    QStringList m_state;
    int m_index;
};

} // namespace lumeth
