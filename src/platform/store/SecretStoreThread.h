#pragma once

#include <functional>

class QObject;
class QThread;

namespace lumeth {

// The one thread on which the device's secret store is used, for the whole process. The keychain
// library queues its jobs in one process-wide queue that lives on the thread of the first job and
// hears of each job's end there, so every job must be made on that same thread and the thread must
// outlive them all: it starts when first asked for and is joined when the application goes, after
// the work given to it so far.
class SecretStoreThread {
public:
    SecretStoreThread() = delete;

    // Runs work on the thread, after all the work posted before it.
    static void post(std::function<void()> work);
    // Moves a store that is a QObject (and has no parent) to the thread, so that its jobs and timers
    // live there; call before posting work that uses it.
    static void adopt(QObject* object);
    [[nodiscard]] static QThread* thread();
};

} // namespace lumeth
