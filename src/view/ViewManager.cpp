#include "view/ViewManager.h"

#include "korvframework/entity/NavigationView.h"
#include "utils/Constants.h"
#include "view/PravikView.h"
#include "view/ScreenTable.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace lumeth {

ViewManager::ViewManager(QWidget* parent)
    : UIComponent(parent) {
    setObjectName(Constants::SCREEN_HOST);
    for (const ScreenEntry& entry : screenTable())
        m_slots.insert(entry.name, Slot{entry.make, {}});
    // The container exists from the start: the navigation may reach the host before its first
    // polish, while the application is still arriving on the stage.
    initialize();
    // Made last: the level driver listens on the host for its first render and its arrivals.
    m_navigationView = std::make_unique<NavigationView>(*this, /*eraseable=*/true);
}

ViewManager::~ViewManager() {
    // The level goes first, so that nothing navigates while the screens go.
    m_navigationView.reset();
    for (const Slot& slot : std::as_const(m_slots))
        delete slot.screen.data();
}

void ViewManager::createChildren() {
    if (m_mainContainer)
        return;
    m_mainContainer = new QWidget(this);
    m_mainContainer->setObjectName(QStringLiteral("mainContainer"));
    // The screen on show fills the container; what lies outside it is clipped.
    auto* content = new QVBoxLayout(m_mainContainer);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(m_mainContainer);
}

INavigableContainer* ViewManager::mainContainer() const {
    return m_mainContainer ? const_cast<ViewManager*>(this) : nullptr;
}

PravikView* ViewManager::screen(const QString& name) const {
    return m_slots.value(name).screen;
}

void ViewManager::setScreenFactory(const QString& name, ScreenFactory factory) {
    m_slots[name].factory = std::move(factory);
}

void ViewManager::prepare(const QString& name) {
    const auto slot = m_slots.find(name);
    if (slot != m_slots.end() && !slot->screen && slot->factory)
        slot->screen = slot->factory();
}

void ViewManager::navigateTo(const QString& name) {
    const auto slot = m_slots.find(name);
    if (slot == m_slots.end() || (!slot->screen && !slot->factory)) {
        qWarning("ViewManager: no screen called '%s'", qPrintable(name));
        return;
    }
    initialize();
    while (numElements() > 0)
        removeElementAt(numElements() - 1);
    if (!slot->screen)
        slot->screen = slot->factory();
    if (slot->screen)
        addView(slot->screen);
}

void ViewManager::addView(PravikView* view) {
    // Arriving in the display wires the screen, so it is wired before it becomes current.
    view->setParent(m_mainContainer);
    m_mainContainer->layout()->addWidget(view);
    view->show();
    if (m_currentView != view) {
        m_currentView = view;
        emit currentViewChanged();
    }
    Event changed(QString::fromLatin1(CURRENT_VIEW_CHANGED), /*bubbles=*/true);
    dispatchEvent(changed);
}

int ViewManager::numElements() const {
    return m_mainContainer ? m_mainContainer->layout()->count() : 0;
}

INavigableView* ViewManager::navigableElementAt(int index) const {
    QLayoutItem* item = m_mainContainer->layout()->itemAt(index);
    return item ? dynamic_cast<INavigableView*>(item->widget()) : nullptr;
}

void ViewManager::removeElementAt(int index) {
    QLayoutItem* item = m_mainContainer->layout()->takeAt(index);
    if (!item)
        return;
    QWidget* element = item->widget();
    delete item;
    if (element) {
        element->hide();
        element->setParent(nullptr);
    }
}

} // namespace lumeth
