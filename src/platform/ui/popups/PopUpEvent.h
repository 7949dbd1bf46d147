#pragma once

#include "platform/events/Event.h"

#include <QVariant>

#include <memory>

namespace lumeth {

// Raised by a pop-up or a pop-over when it has closed, with what close() was given.
class PopUpEvent : public Event {
public:
    static constexpr char CLOSE[] = "close";

    explicit PopUpEvent(const QString& type, bool commit = false, QVariant data = {});

    [[nodiscard]] bool commit() const { return m_commit; }
    [[nodiscard]] const QVariant& data() const { return m_data; }

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    bool m_commit;
    QVariant m_data;
};

} // namespace lumeth
