#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <QPointer>
#include <QWidget>

namespace lumeth {

class Stage;

// The life cycle that every screen, bar, dialog and list row goes through, in Qt terms:
//  - child creation: createChildren(), once, from the first polish (or initialize()), base first;
//  - property pass: setters call invalidateProperties(); one coalesced pass (a posted event) runs
//    commitProperties() before the next layout and paint, however many setters asked;
//  - layout pass: updateDisplayList(width, height) from every resize and from invalidateDisplayList();
//  - creation complete: after the first property pass and the first layout pass, once in the
//    component's life: creationCompleteHandler(), then CREATION_COMPLETE dispatched on it;
//  - added to / removed from stage: dispatched on the component (Event::ADDED_TO_STAGE,
//    REMOVED_FROM_STAGE) each time it becomes part of, or leaves, the widget tree under a Stage's
//    root, parents before their children; see Stage;
//  - render: Event::RENDER dispatched on the component just before the window next paints, for the
//    components that asked with invalidateRender() (and for every component once, before its first
//    paint on the stage).
// Events dispatched on a component bubble to the nearest ancestor widget that is an EventDispatcher.
// A component may delete itself from its passes and from the handlers and events of its life cycle;
// nothing of it runs afterwards. Two exceptions, where Qt goes on using the widget after our code
// returns, want deleteLater(): a layout run by a resize, and the stage events of the widget that a
// setParent() (or a layout's addWidget) moved.
// The dispatcher is a virtual base, shared with interfaces such as INavigableView.
class UIComponent : public QWidget, public virtual EventDispatcher {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UIComponent)

public:
    static constexpr char CREATION_COMPLETE[] = "creationComplete";
    static constexpr char REMOVED_FROM_STAGE[] = "removedFromStage";

    explicit UIComponent(QWidget* parent = nullptr);
    ~UIComponent() override;

    // Runs child creation now when it has not run yet; a component that is never polished (not
    // shown, not grabbed) is thus made ready by whoever needs its children.
    void initialize();
    [[nodiscard]] bool isInitialized() const { return m_initialized; }
    [[nodiscard]] bool isCreationComplete() const { return m_creationComplete; }

    void invalidateProperties();
    void invalidateDisplayList();
    void invalidateRender();
    // Runs child creation and every pending pass now, this component's and its descendants'.
    void validateNow();

    [[nodiscard]] bool isOnStage() const { return m_onStage && !m_stage.isNull(); }
    // The stage this component stands on, or nullptr while it is off the stage.
    [[nodiscard]] Stage* stage() const;

    [[nodiscard]] EventDispatcher* eventParent() const override;

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    virtual void updateDisplayList(int width, int height);
    virtual void creationCompleteHandler() {}

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Stage;
    // Called by the stage only. Both return false when the component was destroyed meanwhile.
    bool enterStage(Stage* stage);
    bool leaveStage();
    void dispatchRender();

    void postPass();
    // Each returns false when the component was destroyed by what it ran.
    bool runPass();
    bool runPendingPasses();
    bool commitPendingProperties();
    bool completeCreationIfReady();
    static void validateChildren(QWidget* parent);

    QPointer<Stage> m_stage;
    bool m_initialized = false;
    bool m_creationComplete = false;
    bool m_propertiesPending = false;
    bool m_displayListPending = false;
    bool m_passPosted = false;
    bool m_firstPropertiesDone = false;
    bool m_firstLayoutDone = false;
    bool m_renderPending = false;
    bool m_renderQueued = false;
    bool m_renderedOnce = false;
    bool m_onStage = false;
    // Entering the stage: its children are not entered from elsewhere until it has its event.
    bool m_entering = false;
    // Made with a parent: Qt announced it to its parent before it was a component, so it looks for
    // the stage itself, at its first polish or pass.
    bool m_arrivalPending = false;
};

} // namespace lumeth
