#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QMouseEvent;

namespace lumeth {

class UIComponent;

// A key pressed while the stage's window has the focus. Cancelable: preventDefault() on the back
// key stops the stage's default action (leaving the app).
class KeyboardEvent : public Event {
public:
    static constexpr char KEY_DOWN[] = "keyDown";

    KeyboardEvent(const QString& type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    [[nodiscard]] int key() const { return m_key; }
    [[nodiscard]] Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    // Qt::Key_Back, and on the desktop Escape, which stands for the phone's back key.
    [[nodiscard]] bool isBackKey() const;

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    int m_key;
    Qt::KeyboardModifiers m_modifiers;
};

// A tap (a press and its release) seen on the stage, after the widget it hit has handled it.
class TapEvent : public Event {
public:
    static constexpr char CLICK[] = "click";

    TapEvent(const QString& type, QWidget* target, QPoint stagePosition);

    // The deepest widget under the press (a modal backdrop when one covers the point); may be gone
    // by the time a listener runs, hence the guard.
    [[nodiscard]] QWidget* targetWidget() const { return m_target; }
    [[nodiscard]] QPoint stagePosition() const { return m_stagePosition; }
    // The target is widget itself or lies inside it.
    [[nodiscard]] bool hits(const QWidget* widget) const;

    [[nodiscard]] std::unique_ptr<Event> clone() const override;

private:
    QPointer<QWidget> m_target;
    QPoint m_stagePosition;
};

// The window's content as the app sees it: the root widget (the application object) and its whole
// widget tree, pop-ups included.
//  - Every key press in the window reaches the stage's KEY_DOWN listeners exactly once, in the order
//    of their registration (however Qt propagates the event among widgets), before any widget sees
//    it. For the back key the stage then runs its default action, unless a listener cancelled it:
//    the window closes (the phone leaves the app). The back key (press and release) is consumed by
//    the stage: no widget gets it.
//  - Every tap (a press of the left button, or a touch that Qt turns into one, and its release) in
//    the window reaches the widget it hits first; then, in the same turn of the event loop once that
//    delivery is done, the stage dispatches TapEvent::CLICK to its listeners. The tap is posted to
//    the stage when its release comes, before the widgets handle the release: it comes after that
//    delivery and before whatever they post themselves (Qt has no hook at the end of an input
//    event's propagation). Tests wait for it (QTRY_*).
//  - A UIComponent that enters the root's widget tree (made a descendant of it, or the root itself
//    when the stage is made) gets Event::ADDED_TO_STAGE, parents before children, synchronously
//    inside the call that added it; one that leaves it gets UIComponent::REMOVED_FROM_STAGE. A
//    component that is already on the stage gets nothing more.
//  - ACTIVATE and DEACTIVATE follow the application's state (QGuiApplication::applicationState:
//    active, and any other state), dispatched on the stage on each change only.
//  - A component constructed directly with a parent that is on the stage enters it at its first
//    polish or pass at the latest (Qt announces a new child before the child's class is built).
//  - RENDER: see requestRender.
//  - The soft keyboard's notices on its text inputs: see SoftKeyboardNotices.
// One stage per root; it is a child of its root and ends with it. Make it once the root is fully
// made: making it puts the root's tree on the stage at once.
class Stage : public QObject, public EventDispatcher {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Stage)

public:
    static constexpr char ACTIVATE[] = "activate";
    static constexpr char DEACTIVATE[] = "deactivate";

    // Makes root the stage's root and puts its tree on the stage (ADDED_TO_STAGE on each component).
    explicit Stage(QWidget* root);
    ~Stage() override;

    [[nodiscard]] QWidget* root() const { return m_root; }
    // The stage whose root is widget or an ancestor of it (parents followed across windows).
    [[nodiscard]] static Stage* of(const QWidget* widget);

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

    // What the back key does when no listener cancelled it; by default the root's window closes.
    // An empty action does nothing.
    void setBackKeyDefaultAction(std::function<void()> action);

    // The application's state changed; connected to QGuiApplication::applicationStateChanged, and
    // called directly by tests. The stage starts from the application's state when it is made.
    void applicationStateChanged(Qt::ApplicationState state);
    [[nodiscard]] bool isActive() const { return m_active; }

    // component asked for Event::RENDER (UIComponent::invalidateRender): it gets it just before the
    // window next paints (the stage asks the window for a paint). Nothing paints while the window
    // is hidden, so neither does RENDER come then.
    void requestRender(UIComponent* component);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class UIComponent;

    // A widget got a new parent: its components follow it on or off a stage.
    static void parentChanged(QWidget* widget);
    // A component made with a parent was polished or ran its first pass.
    static void arrived(UIComponent* component);
    static void enterFrom(QWidget* widget, bool parentsComplete);
    static void leaveWalk(QWidget* widget, Stage* target);
    static void enterWalk(QWidget* widget, Stage* target);

    [[nodiscard]] bool isInWindow(const QWidget* widget) const;
    bool filterKey(QWidget* receiver, QKeyEvent* event);
    void filterTap(QWidget* receiver, QMouseEvent* event);
    void flushRenders();

    // The tap under way: the widget the press hit, in stage coordinates.
    struct Press {
        QPointer<QWidget> target;
        QPoint stagePosition;
        QPointF globalPosition;
        bool active = false;
    };

    QPointer<QWidget> m_root;
    std::function<void()> m_backKeyDefault;
    bool m_active = true;
    Press m_press;
    // The key press the stage is delivering to the widgets itself, and the next widget of Qt's own
    // propagation of it that must not get it again.
    QKeyEvent* m_keyInFlight = nullptr;
    QKeyEvent* m_keyDelivered = nullptr;
    QPointer<QWidget> m_keyDeliveredNext;
    std::vector<QPointer<UIComponent>> m_renderQueue;
};

} // namespace lumeth
