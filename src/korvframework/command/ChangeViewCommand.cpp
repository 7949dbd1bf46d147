/*
 * Turns a request for a new view into a new path in the navigation model, then works out which
 * single level must react and raises its flag. The path is stored first because the flag's
 * listeners run inside setChanges and read the path from the model.
 */
#include "korvframework/command/ChangeViewCommand.h"

#include "korvframework/entity/StateControlInfo.h"
#include "korvframework/event/ViewStateChangeEvent.h"
#include "korvframework/model/NavigationModel.h"

#include <algorithm>

namespace lumeth {

void ChangeViewCommand::execute(KorvEvent& event) {
    const auto* change = dynamic_cast<const ViewStateChangeEvent*>(&event);
    if (!change)
        return;
    NavigationModel& model = NavigationModel::getInstance();
    const QStringList oldPath = model.currentState();
    QStringList newPath;
    // Keeps the first index() names of the old path: with a/b/c, index 1 and state x the result is
    // a/x. An index of 0 or less keeps none.
    if (change->index() > 0)
        newPath = oldPath.mid(0, change->index());
    newPath += change->state();
    model.setOldState(oldPath);
    model.setCurrentState(newPath);

    const std::optional<qsizetype> level = levelToRaise(oldPath, newPath);
    // A level that has not registered cannot be raised; when it registers it reads the path itself.
    if (!level || *level >= model.navigationFlags().size())
        return;
    // Held here: raising the flag may drop it from the model.
    const std::shared_ptr<StateControlInfo> flag = model.navigationFlags().at(*level);
    flag->setChanges(true);
}

// Level n shows the name at position n + 1, so a first difference at position i belongs to level i
// - 1. From a/b/c to a/x they differ at 1, which gives level 0. A difference at position 0 has no
// level above it and yields none.
std::optional<qsizetype> ChangeViewCommand::levelToRaise(const QStringList& oldPath,
                                                         const QStringList& newPath) {
    const qsizetype newLength = newPath.size();
    const qsizetype oldLength = oldPath.size();
    if (newLength == 0)
        return std::nullopt;
    const qsizetype common = std::min(newLength, oldLength);
    for (qsizetype i = 0; i < common; ++i) {
        if (newPath.at(i) != oldPath.at(i))
            return i >= 1 ? std::optional<qsizetype>(i - 1) : std::nullopt;
    }
    if (newLength == oldLength)
        return std::nullopt;
    // One path begins with the other, so the last shared name's level reacts: a to a/b gives level
    // 0, which shows b, and a/b/c to a/b gives level 1, which has nothing further to show.
    if (newLength > oldLength)
        return oldLength >= 1 ? oldLength - 1 : 0;
    return newLength - 1;
}

} // namespace lumeth
