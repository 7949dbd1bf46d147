#include "platform/device/StartUpWarmUp.h"

#include <QLibrary>

namespace lumeth {

StartUpWarmUp::StartUpWarmUp()
    : m_thread([] {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
        // The library stays loaded for as long as the process runs; the store loads it again by
        // the same name and finds it.
        QLibrary secretStore(QStringLiteral("secret-1"), 0);
        secretStore.setLoadHints(QLibrary::PreventUnloadHint);
        (void)secretStore.load();
#endif
    }) {
}

StartUpWarmUp::~StartUpWarmUp() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace lumeth
