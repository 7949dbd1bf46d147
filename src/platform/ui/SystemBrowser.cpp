/*
 * Hands a valid, non-empty address to the installed handler, or to QDesktopServices when none is
 * set; other addresses are dropped before either sees them.
 */
#include "platform/ui/SystemBrowser.h"

#include <QDesktopServices>

namespace lumeth {

namespace {
SystemBrowser::Handler& handler() {
    static SystemBrowser::Handler instance;
    return instance;
}
} // namespace

void SystemBrowser::open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty())
        return;
    if (const Handler& current = handler())
        current(url);
    else
        QDesktopServices::openUrl(url);
}

void SystemBrowser::setHandler(Handler handler) {
    ::lumeth::handler() = std::move(handler);
}

} // namespace lumeth
