#include "platform/ui/Stage.h"

#include "platform/ui/input/SoftKeyboard.h"
#include "platform/ui/UIComponent.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace lumeth {

namespace {

const QString kKeyDown = QString::fromLatin1(KeyboardEvent::KEY_DOWN);
const QString kClick = QString::fromLatin1(TapEvent::CLICK);
const QString kActivate = QString::fromLatin1(Stage::ACTIVATE);
const QString kDeactivate = QString::fromLatin1(Stage::DEACTIVATE);

// Every stage, the first made first; the first one follows the widget tree for all of them.
std::vector<Stage*>& stages() {
    static std::vector<Stage*> instance;
    return instance;
}

// Bumped at every new parent of any widget, so that a walk sees whether a listener moved widgets.
quint64 s_treeGeneration = 0;

// A tap seen on the stage, dispatched once the release that ended it has been delivered.
class TapDelivery : public QEvent {
public:
    static QEvent::Type kind() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    TapDelivery(QWidget* target, QPoint stagePosition)
        : QEvent(kind())
        , target(target)
        , stagePosition(stagePosition) {}

    QPointer<QWidget> target;
    QPoint stagePosition;
};

UIComponent* componentOf(QWidget* widget) {
    // A widget still being made or destroyed is a plain QWidget here, not yet or no longer a component.
    return qobject_cast<UIComponent*>(widget);
}

// The children of widget as guards, taken once: listeners may add, move or delete any of them.
QList<QPointer<QWidget>> childWidgets(const QWidget* widget) {
    QList<QPointer<QWidget>> children;
    for (QObject* child : widget->children()) {
        if (child && child->isWidgetType())
            children.append(static_cast<QWidget*>(child));
    }
    return children;
}

bool hasChildWidgets(const QWidget* widget) {
    const QObjectList& children = widget->children();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QObject* child) { return child && child->isWidgetType(); });
}

bool isBackKey(int key) {
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

} // namespace

KeyboardEvent::KeyboardEvent(const QString& type, int key, Qt::KeyboardModifiers modifiers)
    : Event(type, false, true)
    , m_key(key)
    , m_modifiers(modifiers) {}

bool KeyboardEvent::isBackKey() const {
    return lumeth::isBackKey(m_key);
}

std::unique_ptr<Event> KeyboardEvent::clone() const {
    return std::make_unique<KeyboardEvent>(type(), m_key, m_modifiers);
}

TapEvent::TapEvent(const QString& type, QWidget* target, QPoint stagePosition)
    : Event(type)
    , m_target(target)
    , m_stagePosition(stagePosition) {}

bool TapEvent::hits(const QWidget* widget) const {
    const QWidget* target = m_target;
    return widget && target && (target == widget || widget->isAncestorOf(target));
}

std::unique_ptr<Event> TapEvent::clone() const {
    return std::make_unique<TapEvent>(type(), m_target, m_stagePosition);
}

Stage::Stage(QWidget* root)
    : QObject(root)
    , m_root(root)
    , m_active(QGuiApplication::applicationState() == Qt::ApplicationActive) {
    Q_ASSERT(root);
    Q_ASSERT_X(std::none_of(stages().cbegin(), stages().cend(),
                            [root](Stage* other) { return other->root() == root; }),
               "Stage", "one stage per root");
    m_backKeyDefault = [this] {
        if (m_root)
            m_root->window()->close();
    };
    stages().push_back(this);
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Stage::applicationStateChanged);
    // The soft keyboard's notices for the text inputs on this stage.
    new SoftKeyboardNotices(this);
    enterWalk(root, this);
}

Stage::~Stage() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    auto& all = stages();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The components keep no stage: theirs reads as gone. No event is dispatched from here, as the
    // root and its tree may be halfway destroyed.
}

Stage* Stage::of(const QWidget* widget) {
    const auto& all = stages();
    if (all.empty())
        return nullptr;
    for (const QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        for (Stage* stage : all) {
            if (stage->m_root.data() == ancestor)
                return stage;
        }
    }
    return nullptr;
}

int Stage::width() const {
    return m_root ? m_root->width() : 0;
}

int Stage::height() const {
    return m_root ? m_root->height() : 0;
}

void Stage::setBackKeyDefaultAction(std::function<void()> action) {
    m_backKeyDefault = std::move(action);
}

void Stage::applicationStateChanged(Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    Event changed(active ? kActivate : kDeactivate);
    dispatchEvent(changed);
}

void Stage::requestRender(UIComponent* component) {
    if (!component || component->stage() != this)
        return;
    if (!component->m_renderQueued) {
        component->m_renderQueued = true;
        m_renderQueue.emplace_back(component);
    }
    // One pixel is enough to make the window paint, and with it dispatch the queue; a component
    // that changes asks for its own repaint.
    QWidget* window = m_root->window();
    if (window->isVisible())
        window->update(QRect(0, 0, 1, 1));
}

void Stage::flushRenders() {
    if (m_renderQueue.empty())
        return;
    // Components that ask again from a RENDER listener get it before the paint after this one.
    std::vector<QPointer<UIComponent>> rendering;
    rendering.swap(m_renderQueue);
    const QPointer<Stage> self(this);
    for (const QPointer<UIComponent>& component : rendering) {
        if (!component)
            continue;
        component->m_renderQueued = false;
        if (component->m_renderPending && component->stage() == this)
            component->dispatchRender();
        if (!self)
            return;
    }
    // The queue keeps its room for the next paints.
    if (m_renderQueue.empty()) {
        rendering.clear();
        m_renderQueue.swap(rendering);
    }
}

bool Stage::isInWindow(const QWidget* widget) const {
    return m_root && widget->window() == m_root->window();
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched->isWidgetType() && !stages().empty() && stages().front() == this)
            parentChanged(static_cast<QWidget*>(watched));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWidgetType() && isInWindow(static_cast<QWidget*>(watched)))
            return filterKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType() && isInWindow(static_cast<QWidget*>(watched)))
            filterTap(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        break;
    case QEvent::UpdateRequest:
        if (m_root && (watched == m_root->window() || watched == m_root->window()->windowHandle()))
            flushRenders();
        break;
    default:
        break;
    }
    return false;
}

bool Stage::filterKey(QWidget* receiver, QKeyEvent* event) {
    const bool back = isBackKey(event->key());
    if (event->type() == QEvent::KeyRelease) {
        // The back key's release is the stage's too, so that the platform does not act on it.
        if (!back)
            return false;
        event->accept();
        return true;
    }
    if (event == m_keyInFlight)
        return false;
    if (event == m_keyDelivered && receiver == m_keyDeliveredNext) {
        // Qt goes on offering the press to the parents of the widget the stage delivered it to,
        // which had it already.
        m_keyDeliveredNext = receiver->isWindow() ? nullptr : receiver->parentWidget();
        if (!m_keyDeliveredNext)
            m_keyDelivered = nullptr;
        event->ignore();
        return true;
    }
    m_keyDelivered = nullptr;
    m_keyDeliveredNext = nullptr;

    const QPointer<Stage> self(this);
    const QPointer<QWidget> target(receiver);
    KeyboardEvent keyDown(kKeyDown, event->key(), event->modifiers());
    dispatchEvent(keyDown);
    if (!self)
        return true;
    if (back) {
        if (!keyDown.isDefaultPrevented() && m_backKeyDefault) {
            const std::function<void()> action = m_backKeyDefault;
            action();
        }
        event->accept();
        return true;
    }
    if (!target)
        return true;

    // The widgets get the press now, from here, so that the stage sees it once however far Qt
    // propagates it.
    QKeyEvent* const outer = m_keyInFlight;
    m_keyInFlight = event;
    QCoreApplication::instance()->notify(receiver, event);
    if (!self)
        return true;
    m_keyInFlight = outer;
    if (!event->isAccepted() && target && !target->isWindow()) {
        m_keyDelivered = event;
        m_keyDeliveredNext = target->parentWidget();
    }
    return true;
}

void Stage::filterTap(QWidget* receiver, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        // Qt offers an unaccepted release to the parents too; the first sight of it ends the tap.
        if (!m_press.active)
            return;
        m_press.active = false;
        QCoreApplication::postEvent(this, new TapDelivery(m_press.target, m_press.stagePosition));
        return;
    }
    // Qt offers an unaccepted press to the parents as copies: the deepest widget saw it first.
    if (m_press.active && m_press.target && receiver->isAncestorOf(m_press.target) &&
        event->globalPosition() == m_press.globalPosition)
        return;
    const QPoint local = event->position().toPoint();
    const bool inRoot = receiver == m_root || m_root->isAncestorOf(receiver);
    m_press.target = receiver;
    m_press.stagePosition =
        inRoot ? receiver->mapTo(m_root, local) : m_root->mapFromGlobal(event->globalPosition().toPoint());
    m_press.globalPosition = event->globalPosition();
    m_press.active = true;
}

bool Stage::event(QEvent* event) {
    if (event->type() == TapDelivery::kind()) {
        auto* tap = static_cast<TapDelivery*>(event);
        TapEvent click(kClick, tap->target, tap->stagePosition);
        dispatchEvent(click);
        return true;
    }
    return QObject::event(event);
}

void Stage::parentChanged(QWidget* widget) {
    ++s_treeGeneration;
    UIComponent* component = componentOf(widget);
    // A widget being made has no children yet, and is no component yet: nothing can follow it.
    if (!component && !hasChildWidgets(widget))
        return;
    if (component)
        component->m_arrivalPending = false;
    enterFrom(widget, false);
}

void Stage::arrived(UIComponent* component) {
    component->m_arrivalPending = false;
    enterFrom(component, true);
}

// Brings widget's subtree where widget now stands: off every stage it left, onto the one it is on.
// Components above it that are not on the stage yet (made with a parent, not yet polished) enter
// first; while one of them is still being made (parentsComplete false), the subtree waits for it.
void Stage::enterFrom(QWidget* widget, bool parentsComplete) {
    Stage* target = of(widget);
    const QPointer<QWidget> guard(widget);
    const quint64 generation = s_treeGeneration;
    leaveWalk(widget, target);
    if (!target || !guard)
        return;
    if (generation != s_treeGeneration && of(widget) != target)
        return;
    QWidget* top = widget;
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (UIComponent* component = componentOf(ancestor)) {
            if (component->m_entering)
                return;
            if (component->isOnStage() && component->stage() == target)
                break;
            if (component->m_arrivalPending && !parentsComplete)
                return;
            top = ancestor;
        }
        if (ancestor == target->root())
            break;
    }
    enterWalk(top, target);
}

void Stage::leaveWalk(QWidget* widget, Stage* target) {
    if (UIComponent* component = componentOf(widget)) {
        // Off the stage, its descendants are off too; on the target, they are on it too.
        if (!component->m_onStage)
            return;
        if (component->stage() == target && target)
            return;
        if (!component->stage()) {
            // Its stage is gone: nobody is left to tell.
            component->m_onStage = false;
        } else {
            const quint64 generation = s_treeGeneration;
            if (!component->leaveStage())
                return;
            // A listener that moved it has had it followed already.
            if (generation != s_treeGeneration && of(widget) != target)
                return;
        }
    }
    for (const QPointer<QWidget>& child : childWidgets(widget)) {
        if (child && child->parentWidget() == widget)
            leaveWalk(child, target);
    }
}

void Stage::enterWalk(QWidget* widget, Stage* target) {
    if (UIComponent* component = componentOf(widget)) {
        if (component->m_entering)
            return;
        if (component->isOnStage() && component->stage() == target)
            return;
        component->m_arrivalPending = false;
        const quint64 generation = s_treeGeneration;
        if (!component->enterStage(target))
            return;
        if (generation != s_treeGeneration && of(widget) != target)
            return;
    }
    for (const QPointer<QWidget>& child : childWidgets(widget)) {
        if (child && child->parentWidget() == widget)
            enterWalk(child, target);
    }
}

} // namespace lumeth
