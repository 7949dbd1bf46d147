#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumeth {

class PravikView;

// One of the app's screens: the name of its slot in the host (also its object name), the path that
// navigates to it, and how it is made.
struct ScreenEntry {
    QString name;
    QStringList path;
    PravikView* (*make)();
};

// The app's six screens in the host's order: the one place that ties each name to its class.
// The host, the tests and the benchmarks take their screens from here.
[[nodiscard]] const QList<ScreenEntry>& screenTable();

} // namespace lumeth
