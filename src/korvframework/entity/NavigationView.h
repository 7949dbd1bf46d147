#pragma once

#include "platform/events/ListenerOwner.h"

#include <memory>

namespace lumeth {

class Event;
class INavigableContainer;
class INavigableView;
class StateControlInfo;
class StateInfoChangeEvent;

// The driver of one navigation level, made by its view at the view's construction. It takes a
// level number at once and navigates at the view's first render; when its flag is raised it
// drops the navigable children of its view and asks the view to show the path's name that
// follows its level. A level that is not eraseable follows its view back onto the display with a
// fresh number after its parent has dropped it; an eraseable one registers only once.
class NavigationView : public ListenerOwner {
public:
    explicit NavigationView(INavigableView& view, bool eraseable = false, bool cleanChilds = true);
    ~NavigationView();
    NavigationView(const NavigationView&) = delete;
    NavigationView& operator=(const NavigationView&) = delete;

    [[nodiscard]] INavigableView& view() const { return m_view; }
    [[nodiscard]] bool eraseable() const { return m_eraseable; }
    [[nodiscard]] bool cleanChilds() const { return m_cleanChilds; }
    [[nodiscard]] unsigned myIndex() const { return m_myIndex; }
    // Registered and navigated since it was last dropped.
    [[nodiscard]] bool isActive() const { return m_active; }

private:
    void registerLevel();
    [[nodiscard]] bool isRegistered() const;
    void releaseFlag();

    void onRender(Event& event);
    void onAddedToStage(Event& event);
    void onFlagChanged(StateInfoChangeEvent& event);

    void navigate();
    void drop();
    static void dropNavigableElements(const INavigableContainer& container);

    INavigableView& m_view;
    const bool m_eraseable;
    const bool m_cleanChilds;
    unsigned m_myIndex = 0;
    bool m_active = false;
    bool m_erased = false;
    std::shared_ptr<StateControlInfo> m_flag;
};

} // namespace lumeth
