#include "platform/ui/UIComponent.h"

#include "platform/ui/Stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>

namespace lumeth {

namespace {
// One posted event carries every pass a component asked for since the last one ran.
const QEvent::Type kPassEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

UIComponent::UIComponent(QWidget* parent)
    : QWidget(parent) {}

UIComponent::~UIComponent() = default;

void UIComponent::initialize() {
    if (m_initialized)
        return;
    m_initialized = true;
    createChildren();
    invalidateProperties();
    invalidateDisplayList();
}

void UIComponent::invalidateProperties() {
    m_propertiesPending = true;
    if (!m_passPosted) {
        m_passPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kPassEvent));
    }
}

void UIComponent::invalidateDisplayList() {
    m_displayListPending = true;
    if (!m_passPosted) {
        m_passPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kPassEvent));
    }
}

void UIComponent::invalidateRender() {
    m_renderPending = true;
    if (Stage* onStage = stage())
        onStage->requestRender(this);
}

void UIComponent::validateNow() {
    initialize();
    runPendingPasses();
    // Children made by a pass are validated too; the list is taken again after each member.
    const QList<UIComponent*> descendants = findChildren<UIComponent*>();
    for (const QPointer<UIComponent>& child : QList<QPointer<UIComponent>>(descendants.begin(), descendants.end())) {
        if (child) {
            child->initialize();
            child->runPendingPasses();
        }
    }
}

Stage* UIComponent::stage() const {
    return m_onStage ? Stage::of(this) : nullptr;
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
    if (event->type() == kPassEvent) {
        m_passPosted = false;
        initialize();
        runPendingPasses();
        return true;
    }
    if (event->type() == QEvent::Polish)
        initialize();
    return QWidget::event(event);
}

void UIComponent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_initialized)
        return;
    if (m_propertiesPending) {
        m_propertiesPending = false;
        commitProperties();
        m_firstPropertiesDone = true;
    }
    m_displayListPending = false;
    updateDisplayList(width(), height());
    m_firstLayoutDone = true;
    completeCreationIfReady();
}

void UIComponent::runPendingPasses() {
    if (!m_initialized)
        return;
    const QPointer<UIComponent> guard(this);
    if (m_propertiesPending) {
        m_propertiesPending = false;
        commitProperties();
        if (!guard)
            return;
        m_firstPropertiesDone = true;
    }
    if (m_displayListPending) {
        m_displayListPending = false;
        updateDisplayList(width(), height());
        if (!guard)
            return;
        m_firstLayoutDone = true;
    }
    completeCreationIfReady();
}

void UIComponent::completeCreationIfReady() {
    if (m_creationComplete || !m_firstPropertiesDone || !m_firstLayoutDone)
        return;
    m_creationComplete = true;
    const QPointer<UIComponent> guard(this);
    creationCompleteHandler();
    if (!guard)
        return;
    Event complete(QString::fromLatin1(CREATION_COMPLETE));
    dispatchEvent(complete);
}

void UIComponent::setOnStage(bool onStage) {
    if (m_onStage == onStage)
        return;
    m_onStage = onStage;
    if (onStage) {
        initialize();
        if (!m_renderedOnce || m_renderPending)
            invalidateRender();
        Event added(QString::fromLatin1(Event::ADDED_TO_STAGE));
        dispatchEvent(added);
    } else {
        Event removed(QString::fromLatin1(REMOVED_FROM_STAGE));
        dispatchEvent(removed);
    }
}

void UIComponent::dispatchRender() {
    m_renderPending = false;
    m_renderedOnce = true;
    Event render(QString::fromLatin1(Event::RENDER));
    dispatchEvent(render);
}

} // namespace lumeth
