#pragma once

#include <QString>

#include <memory>

namespace lumeth {

class EventDispatcher;

// An event travelling through EventDispatchers: a type text, whether it bubbles up the dispatcher
// chain, and whether a listener may cancel it. Subclasses add their data and override clone().
class Event {
public:
    enum class Phase { None, Capturing, AtTarget, Bubbling };

    // Sent to a view on the display just before the display is drawn.
    static constexpr char RENDER[] = "render";
    // Sent to a view each time it arrives on the display.
    static constexpr char ADDED_TO_STAGE[] = "addedToStage";

    explicit Event(const QString& type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();

    [[nodiscard]] const QString& type() const { return m_type; }
    [[nodiscard]] bool bubbles() const { return m_bubbles; }
    [[nodiscard]] bool cancelable() const { return m_cancelable; }

    // Cancels the event's default action; has no effect on an event that is not cancelable.
    void preventDefault();
    [[nodiscard]] bool isDefaultPrevented() const { return m_defaultPrevented; }

    // The dispatcher the event was dispatched on, the one whose listeners run now, and the phase.
    // Only meaningful while the event is being dispatched.
    [[nodiscard]] EventDispatcher* target() const { return m_target; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return m_currentTarget; }
    [[nodiscard]] Phase eventPhase() const { return m_phase; }

    // A new event of the same class, type and flags, not yet dispatched nor cancelled.
    [[nodiscard]] virtual std::unique_ptr<Event> clone() const;

protected:
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

private:
    friend class EventDispatcher;

    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_defaultPrevented = false;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    Phase m_phase = Phase::None;
};

} // namespace lumeth
