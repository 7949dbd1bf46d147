#pragma once

#include <QUrl>

#include <functional>

namespace lumeth {

// Opens addresses outside the app, in the system's browser. Tests put a handler in its place to see
// the address without a browser opening.
class SystemBrowser {
public:
    using Handler = std::function<void(const QUrl&)>;

    static void open(const QUrl& url);
    // An empty handler goes back to the system's browser.
    static void setHandler(Handler handler);
};

} // namespace lumeth
