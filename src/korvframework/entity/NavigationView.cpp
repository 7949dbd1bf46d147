/*
 * Drives one level of the navigation path on behalf of a view. The level takes a number and a flag
 * from the model, and navigates on the view's first render and again whenever the flag is raised.
 * Navigating first drops the levels below, then either asks the view to show the next name of the
 * path or announces that the path ends here. Dropping releases the flag and goes down through the
 * nested levels.
 */
#include "korvframework/entity/NavigationView.h"

#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/NavigationFinishEvent.h"
#include "korvframework/event/StateInfoChangeEvent.h"
#include "korvframework/exception/KorvException.h"
#include "korvframework/interfaces/INavigableView.h"
#include "korvframework/model/NavigationModel.h"

namespace lumeth {

namespace {

const QString kChangesChanged = QString::fromLatin1(StateInfoChangeEvent::CHANGES_CHANGED);
const QString kRender = QString::fromLatin1(Event::RENDER);
const QString kAddedToStage = QString::fromLatin1(Event::ADDED_TO_STAGE);

} // namespace

NavigationView::NavigationView(INavigableView& view, bool eraseable, bool cleanChilds)
    : m_view(view)
    , m_eraseable(eraseable)
    , m_cleanChilds(cleanChilds) {
    registerLevel();
    m_view.addEventListener(kRender, this, &NavigationView::onRender);
}

NavigationView::~NavigationView() {
    releaseFlag();
}

// Releases the former flag first, so that a level listens to one flag at a time. The model must
// already hold a flag at the new number when getNewIndex returns.
void NavigationView::registerLevel() {
    releaseFlag();
    NavigationModel& model = NavigationModel::getInstance();
    m_myIndex = model.getNewIndex();
    m_flag = model.navigationFlags().at(m_myIndex);
    m_flag->addEventListener(kChangesChanged, this, &NavigationView::onFlagChanged);
}

// Compares the flag itself and not just the number, since the model may by now hold another
// level's flag at that position.
bool NavigationView::isRegistered() const {
    const auto& flags = NavigationModel::getInstance().navigationFlags();
    return m_flag && m_myIndex < flags.size() && flags.at(m_myIndex) == m_flag;
}

// May be called repeatedly: drop() and the destructor both come here, and without a flag nothing
// happens.
void NavigationView::releaseFlag() {
    if (!m_flag)
        return;
    m_flag->removeEventListener(kChangesChanged, this, &NavigationView::onFlagChanged);
    m_flag.reset();
}

void NavigationView::onRender(Event&) {
    if (m_active)
        return;
    // Only the first render counts, so the listener goes before anything else happens.
    m_view.removeEventListener(kRender, this, &NavigationView::onRender);
    if (m_erased)
        return;
    // Only a level that is not eraseable listens for its view's return to the stage, which is its
    // way to register again after a drop.
    if (!m_eraseable) {
        m_active = true;
        m_view.addEventListener(kAddedToStage, this, &NavigationView::onAddedToStage);
    }
    // Dropped, or left without a flag by a lower level, before it was first drawn: its number is
    // no longer its own.
    if (!isRegistered())
        registerLevel();
    navigate();
}

void NavigationView::onAddedToStage(Event&) {
    // An active level was not dropped, so it keeps its number when its view is merely added to the
    // stage again.
    if (m_active)
        return;
    m_active = true;
    registerLevel();
    navigate();
}

void NavigationView::onFlagChanged(StateInfoChangeEvent& event) {
    // Held here: the navigation may drop this flag, or the level with it.
    const std::shared_ptr<StateControlInfo> flag = m_flag;
    // Lowering the flag below sends the same event once more; the changes() test stops that second
    // call from navigating again.
    if (!flag || flag.get() != event.stateControlInfo() || !flag->changes())
        return;
    navigate();
    flag->setChanges(false);
}

void NavigationView::navigate() {
    const INavigableContainer* container = m_view.mainContainer();
    if (!container)
        throw KorvException(KorvException::MAIN_CONTAINER_NEEDED);
    dropNavigableElements(*container);
    const QStringList path = NavigationModel::getInstance().currentState();
    // Level 0 with the path a/b shows b, at position 1. With just a, position 1 is past the end
    // and the finish event goes out through the view.
    const qsizetype position = static_cast<qsizetype>(m_myIndex) + 1;
    if (position < path.size()) {
        m_view.navigateTo(path.at(position));
    } else {
        NavigationFinishEvent finish;
        m_view.dispatchEvent(finish);
    }
}

// Clearing m_active lets onAddedToStage register the level anew. The nested levels are dropped
// before the elements are removed, because they are found through the container. Without a
// container the level itself is still dropped, whereas navigate() throws.
void NavigationView::drop() {
    m_active = false;
    releaseFlag();
    if (m_eraseable)
        m_erased = true;
    INavigableContainer* container = m_view.mainContainer();
    if (!container)
        return;
    dropNavigableElements(*container);
    if (m_cleanChilds) {
        // Bounded, so that a container that fails to remove cannot hold the navigation for ever.
        for (int remaining = container->numElements(); remaining > 0 && container->numElements() > 0;
             --remaining)
            container->removeElementAt(0);
    }
}

// Elements that are not navigable or have no level are skipped. Each drop() repeats this on its
// own container, so the whole branch below is released.
void NavigationView::dropNavigableElements(const INavigableContainer& container) {
    for (int i = 0; i < container.numElements(); ++i) {
        INavigableView* element = container.navigableElementAt(i);
        if (NavigationView* level = element ? element->navigationView() : nullptr)
            level->drop();
    }
}

} // namespace lumeth
