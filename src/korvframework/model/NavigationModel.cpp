/*
 * Keeps the change flags in a list whose positions serve as level numbers. getNewIndex adds a flag
 * and listens to it; a listed flag that reports a change while its changes() is true cuts the list
 * right behind itself.
 */
#include "korvframework/model/NavigationModel.h"

#include "korvframework/controller/KorvController.h"
#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/StateInfoChangeEvent.h"

namespace lumeth {

NavigationModel& NavigationModel::getInstance() {
    static NavigationModel* const instance = new NavigationModel;
    return *instance;
}

NavigationModel::NavigationModel()
    : m_controller(std::make_unique<KorvController>()) {}

NavigationModel::~NavigationModel() = default;

unsigned NavigationModel::getNewIndex() {
    auto flag = std::make_shared<StateControlInfo>();
    flag->addEventListener(QString::fromLatin1(StateInfoChangeEvent::CHANGES_CHANGED), this,
                           &NavigationModel::onFlagChanged);
    m_navigationFlags.append(std::move(flag));
    return static_cast<unsigned>(m_navigationFlags.size() - 1);
}

void NavigationModel::onFlagChanged(StateInfoChangeEvent& event) {
    StateControlInfo* flag = event.stateControlInfo();
    if (!flag || !flag->changes())
        return;
    for (qsizetype position = 0; position < m_navigationFlags.size(); ++position) {
        if (m_navigationFlags.at(position).get() == flag) {
            // With flags 0 to 3, raising flag 1 removes 3 and then 2, and the next getNewIndex
            // returns 2.
            dropFlagsAfter(position);
            return;
        }
    }
}

void NavigationModel::dropFlagsAfter(qsizetype position) {
    while (m_navigationFlags.size() > position + 1) {
        // The local pointer keeps the flag alive until the listener is off; a flag still held
        // elsewhere then no longer calls this model.
        const std::shared_ptr<StateControlInfo> flag = m_navigationFlags.takeLast();
        flag->removeEventListener(QString::fromLatin1(StateInfoChangeEvent::CHANGES_CHANGED), this,
                                  &NavigationModel::onFlagChanged);
    }
}

} // namespace lumeth
