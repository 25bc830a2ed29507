#include "ui/browser_link.h"

#include <QDesktopServices>

#include <utility>

namespace yk::ui {

namespace {

BrowserOpener &currentOpener()
{
    // The desktop's opener starts the browser detached (xdg-open): no
    // command interpreter, nothing awaited.
    static BrowserOpener opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

bool openInBrowser(const QUrl &url)
{
    return url.isValid() && currentOpener()(url);
}

BrowserOpenerOverride::BrowserOpenerOverride(BrowserOpener opener)
    : previous_(std::exchange(currentOpener(), std::move(opener)))
{
}

BrowserOpenerOverride::~BrowserOpenerOverride()
{
    currentOpener() = std::move(previous_);
}

} // namespace yk::ui
