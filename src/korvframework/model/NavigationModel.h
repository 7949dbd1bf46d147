#pragma once

#include "platform/events/ListenerOwner.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace lumeth {

class KorvController;
class StateControlInfo;
class StateInfoChangeEvent;

// The navigation state of the process: the current and previous paths and the change flags of the
// registered levels, a level's number being the position of its flag. Created on first use, with
// the command registry, and never destroyed.
class NavigationModel : public ListenerOwner {
public:
    static NavigationModel& getInstance();

    [[nodiscard]] const QStringList& currentState() const { return m_currentState; }
    void setCurrentState(const QStringList& state) { m_currentState = state; }
    [[nodiscard]] const QStringList& oldState() const { return m_oldState; }
    void setOldState(const QStringList& state) { m_oldState = state; }

    [[nodiscard]] const QList<std::shared_ptr<StateControlInfo>>& navigationFlags() const {
        return m_navigationFlags;
    }
    [[nodiscard]] KorvController& controller() const { return *m_controller; }

    // Appends a new flag, subscribes to it and returns its position: the new level's number.
    unsigned getNewIndex();

private:
    // The tests start each case from an empty model.
    friend class NavigationModelTestAccess;

    NavigationModel();
    ~NavigationModel();
    NavigationModel(const NavigationModel&) = delete;
    NavigationModel& operator=(const NavigationModel&) = delete;

    // A raised flag makes every level after it obsolete.
    void onFlagChanged(StateInfoChangeEvent& event);
    void dropFlagsAfter(qsizetype position);

    const std::unique_ptr<KorvController> m_controller;
    QStringList m_currentState;
    QStringList m_oldState;
    QList<std::shared_ptr<StateControlInfo>> m_navigationFlags;
};

} // namespace lumeth
