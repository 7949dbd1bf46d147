/*
 * Drives a widget's life cycle from posted events, polishes, resizes and the calls of its Stage.
 * initialize() makes the children and requests both passes, postPass() merges requests into one
 * event, and runPendingPasses() commits properties, lays out, then reports completion. Hooks and
 * listeners may delete the component, so a QPointer is held across such calls where members are
 * used afterwards; a false result tells the caller to touch nothing more.
 */
#include "platform/ui/UIComponent.h"

#include "platform/ui/Stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>

namespace lumeth {

namespace {

// One posted event carries every pass a component asked for since the last one ran.
QEvent::Type passEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

const QString kCreationComplete = QString::fromLatin1(UIComponent::CREATION_COMPLETE);
const QString kAddedToStage = QString::fromLatin1(Event::ADDED_TO_STAGE);
const QString kRemovedFromStage = QString::fromLatin1(UIComponent::REMOVED_FROM_STAGE);
const QString kRender = QString::fromLatin1(Event::RENDER);

} // namespace

UIComponent::UIComponent(QWidget* parent)
    : QWidget(parent)
    , m_arrivalPending(parent != nullptr) {}

UIComponent::~UIComponent() = default;

void UIComponent::initialize() {
    if (m_initialized)
        return;
    // Set before createChildren(), so a call of initialize() from inside it returns at once
    // instead of making the children twice.
    m_initialized = true;
    const QPointer<UIComponent> guard(this);
    createChildren();
    if (!guard)
        return;
    invalidateProperties();
    invalidateDisplayList();
}

void UIComponent::invalidateProperties() {
    m_propertiesPending = true;
    postPass();
}

void UIComponent::invalidateDisplayList() {
    m_displayListPending = true;
    postPass();
}

void UIComponent::postPass() {
    if (m_passPosted)
        return;
    m_passPosted = true;
    // Qt owns the posted event and discards it if the component is destroyed first.
    QCoreApplication::postEvent(this, new QEvent(passEventType()));
}

void UIComponent::invalidateRender() {
    // Off the stage only this flag records the request; enterStage() passes it on later.
    m_renderPending = true;
    if (Stage* onStage = stage())
        onStage->requestRender(this);
}

// An event posted earlier stays in the queue; when it arrives it finds no pending flag and runs no
// hook, unless something was invalidated again meanwhile.
void UIComponent::validateNow() {
    const QPointer<UIComponent> guard(this);
    initialize();
    if (!guard || !runPendingPasses())
        return;
    validateChildren(this);
}

// Depth first, each component's children read after its own passes, which may have made them.
void UIComponent::validateChildren(QWidget* parent) {
    // A guarded copy, because the passes run below may delete, add or move children while the loop
    // goes on.
    QList<QPointer<QWidget>> children;
    for (QObject* child : parent->children()) {
        if (child->isWidgetType())
            children.append(static_cast<QWidget*>(child));
    }
    for (const QPointer<QWidget>& child : children) {
        if (!child || child->parentWidget() != parent)
            continue;
        if (auto* component = qobject_cast<UIComponent*>(child.data())) {
            component->initialize();
            if (!child || !component->runPendingPasses())
                continue;
        }
        // Plain widgets are descended into as well, so a component nested in an ordinary container
        // is still reached.
        validateChildren(child);
    }
}

Stage* UIComponent::stage() const {
    return m_onStage ? m_stage.data() : nullptr;
}

EventDispatcher* UIComponent::eventParent() const {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* dispatcher = dynamic_cast<EventDispatcher*>(ancestor))
            return dispatcher;
    }
    return nullptr;
}

void UIComponent::updateDisplayList(int width, int height) {
    Q_UNUSED(width)
    Q_UNUSED(height)
}

bool UIComponent::event(QEvent* event) {
    if (event->type() == passEventType()) {
        // Cleared before the pass runs, so an invalidation made during it posts a new event rather
        // than being lost.
        m_passPosted = false;
        runPass();
        return true;
    }
    if (event->type() == QEvent::Polish) {
        const QPointer<UIComponent> guard(this);
        if (m_arrivalPending)
            Stage::arrived(this);
        if (!guard)
            return true;
        initialize();
        if (!guard)
            return true;
    }
    return QWidget::event(event);
}

bool UIComponent::runPass() {
    const QPointer<UIComponent> guard(this);
    if (m_arrivalPending) {
        Stage::arrived(this);
        if (!guard)
            return false;
    }
    initialize();
    if (!guard)
        return false;
    return runPendingPasses();
}

void UIComponent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before child creation there is nothing to lay out; initialize() requests the layout itself.
    if (!m_initialized)
        return;
    // The layout that a resize runs sees the properties committed, as the pass's layout does.
    if (!commitPendingProperties())
        return;
    const QPointer<UIComponent> guard(this);
    // This layout also serves a pending request. Clearing the flag first keeps a request that
    // updateDisplayList() makes while it runs.
    m_displayListPending = false;
    updateDisplayList(width(), height());
    if (!guard)
        return;
    m_firstLayoutDone = true;
    completeCreationIfReady();
}

bool UIComponent::commitPendingProperties() {
    if (!m_propertiesPending)
        return true;
    // Cleared first, so a setter called from commitProperties() gets a further pass. Three setters
    // before a pass thus cost one commit, and one setter inside it costs a second.
    m_propertiesPending = false;
    const QPointer<UIComponent> guard(this);
    commitProperties();
    if (!guard)
        return false;
    m_firstPropertiesDone = true;
    return true;
}

bool UIComponent::runPendingPasses() {
    if (!m_initialized)
        return true;
    if (!commitPendingProperties())
        return false;
    if (m_displayListPending) {
        m_displayListPending = false;
        const QPointer<UIComponent> guard(this);
        updateDisplayList(width(), height());
        if (!guard)
            return false;
        m_firstLayoutDone = true;
    }
    return completeCreationIfReady();
}

bool UIComponent::completeCreationIfReady() {
    // Either pass may be the last to finish: a resize before any commit was requested leaves
    // m_firstPropertiesDone false, and the later pass completes creation.
    if (m_creationComplete || !m_firstPropertiesDone || !m_firstLayoutDone)
        return true;
    // Set before the handler, which may itself cause a pass and come back here.
    m_creationComplete = true;
    const QPointer<UIComponent> guard(this);
    creationCompleteHandler();
    if (!guard)
        return false;
    Event complete(kCreationComplete);
    dispatchEvent(complete);
    return !guard.isNull();
}

bool UIComponent::enterStage(Stage* stage) {
    const QPointer<UIComponent> guard(this);
    // Its children exist when it arrives; they, and those that its creation adds, enter after its
    // event has been handled, also when a listener of it lets other events run meanwhile (a
    // nested event loop that polishes them).
    m_entering = true;
    initialize();
    if (!guard)
        return false;
    m_stage = stage;
    m_onStage = true;
    // A first entry always asks for RENDER; a later one does so only if a request is still open.
    if (!m_renderedOnce || m_renderPending)
        invalidateRender();
    Event added(kAddedToStage);
    dispatchEvent(added);
    if (!guard)
        return false;
    m_entering = false;
    return true;
}

bool UIComponent::leaveStage() {
    const QPointer<UIComponent> guard(this);
    // Cleared before the dispatch, so listeners already see stage() as nullptr.
    m_onStage = false;
    m_stage = nullptr;
    Event removed(kRemovedFromStage);
    dispatchEvent(removed);
    return !guard.isNull();
}

void UIComponent::dispatchRender() {
    // Cleared before the dispatch, so a request made by a listener stays pending.
    m_renderPending = false;
    m_renderedOnce = true;
    Event render(kRender);
    dispatchEvent(render);
}

} // namespace lumeth
