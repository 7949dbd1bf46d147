#pragma once

#include "platform/events/EventDispatcher.h"

#include <QString>

namespace lumeth {

class INavigableView;
class NavigationView;

// The children of a navigable view, as its level sees them.
class INavigableContainer {
public:
    virtual ~INavigableContainer() = default;

    [[nodiscard]] virtual int numElements() const = 0;
    // The element at index when it is itself a navigable view, otherwise nullptr.
    [[nodiscard]] virtual INavigableView* navigableElementAt(int index) const = 0;
    virtual void removeElementAt(int index) = 0;
};

// A view that shows one of its children by name and owns one navigation level. The view makes its
// NavigationView when it is constructed and keeps it for its whole life.
//
// The view is the event source of its level: it dispatches Event::RENDER on itself just before it
// is first drawn and Event::ADDED_TO_STAGE each time it arrives on the display; the level
// dispatches NavigationFinishEvent on it. The dispatcher is a virtual base, so that a view that is
// also a component of the toolkit has one event source.
class INavigableView : public virtual EventDispatcher {
public:
    // Replaces what the view shows by its child called name.
    virtual void navigateTo(const QString& name) = 0;
    // nullptr when the view has no container of children.
    [[nodiscard]] virtual INavigableContainer* mainContainer() const = 0;
    [[nodiscard]] virtual NavigationView* navigationView() const = 0;
};

} // namespace lumeth
