#pragma once
// Opening an address in the desktop's default browser. The program hands the
// address to the desktop's URL opener and goes on; it never waits for the
// browser. Tests put an opener of their own in place so that no browser
// starts.

#include <QUrl>

#include <functional>

namespace yk::ui {

using BrowserOpener = std::function<bool(const QUrl &)>;

// True when the desktop took the address (not that the page loaded).
bool openInBrowser(const QUrl &url);

// While it lives, openInBrowser() calls opener instead of the desktop.
class BrowserOpenerOverride {
public:
    explicit BrowserOpenerOverride(BrowserOpener opener);
    ~BrowserOpenerOverride();
    BrowserOpenerOverride(const BrowserOpenerOverride &) = delete;
    BrowserOpenerOverride &operator=(const BrowserOpenerOverride &) = delete;

private:
    BrowserOpener previous_;
};

} // namespace yk::ui
