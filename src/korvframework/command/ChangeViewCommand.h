#pragma once

#include "korvframework/interfaces/IKorvCommand.h"

#include <QStringList>

#include <optional>

namespace lumeth {

// Stores the path that a ViewStateChangeEvent asks for and raises the change flag of the one level
// that has to show something new.
class ChangeViewCommand : public IKorvCommand {
public:
    void execute(KorvEvent& event) override;

private:
    // The level that has to navigate when the path changes from oldPath to newPath, if any.
    [[nodiscard]] static std::optional<qsizetype> levelToRaise(const QStringList& oldPath,
                                                               const QStringList& newPath);
};

} // namespace lumeth
