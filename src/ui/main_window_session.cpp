#include "ui/main_window_session.h"

#include "core/screen_check.h"
#include "core/settings_keys.h"
#include "ui/close_request.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/window_placement.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace yk::ui {

using core::Outcome;

MainWindowSession::MainWindowSession(core::SettingsStore &settings, core::Messages &messages,
    core::MainWindowSteps steps, sheet::SheetDocument *document, QObject *parent)
    : QObject(parent)
    , settings_(settings)
    , messages_(messages)
    , steps_(std::move(steps))
    , document_(document)
    , screenSize_([] {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize();
    })
{
}

MainWindowSession::~MainWindowSession() = default;

void MainWindowSession::followCloseRequests(SystemCloseRequest *request)
{
    connect(request, &SystemCloseRequest::requested, this, &MainWindowSession::requestClose);
    if (SystemCloseRequest::pending())
        requestClose();
}

void MainWindowSession::setScreenSize(std::function<QSize()> screenSize)
{
    screenSize_ = std::move(screenSize);
}

Outcome MainWindowSession::open(core::AppState &)
{
    window_ = std::make_unique<MainWindow>(document_, &settings_);
    if (core::runStartSteps(steps_.findPrinters) == Outcome::EndProgram)
        return abandon();

    splash_ = std::make_unique<SplashWindow>();
    splash_->showNow();
    if (core::runStartSteps(steps_.readSettingsAndCatalogues) == Outcome::EndProgram)
        return abandon();

    const QSize screen = screenSize_();
    if (core::checkScreenSize(screen, messages_) == Outcome::EndProgram)
        return abandon();
    restoreWindowPlacement(settings_, core::keys::kMainWindow, window_.get());
    if (core::isSmallestScreen(screen)) {
        window_->move(0, 0);
        window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    }

    if (core::runStartSteps(steps_.readLastState) == Outcome::EndProgram
        || core::runStartSteps(steps_.finishLoading) == Outcome::EndProgram)
        return abandon();

    splash_.reset();
    // A close request during the loading: the window never shows and the
    // main loop does not start; the exit path still runs.
    if (!closeRequested_) {
        window_->show();
        if (windowShown_)
            windowShown_(*window_);
    }
    return Outcome::Continue;
}

// The program ends during start-up: the windows go without writing anything,
// so nothing half-loaded is saved over the files.
Outcome MainWindowSession::abandon()
{
    splash_.reset();
    window_.reset();
    return Outcome::EndProgram;
}

void MainWindowSession::run()
{
    if (!window_ || closeRequested_ || !window_->isVisible())
        return;
    // Other windows (dialogs, the zoom window) belong to the main window and
    // are no reason to go on once it has been closed.
    QEventLoop loop;
    connect(window_.get(), &MainWindow::hidden, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindowSession::close()
{
    if (!window_)
        return;
    core::runExitSteps(steps_.writeOnUnload);
    saveWindowPlacement(settings_, core::keys::kMainWindow, window_.get());
    window_.reset();
}

void MainWindowSession::requestClose()
{
    closeRequested_ = true;
    if (window_)
        window_->hide();
}

} // namespace yk::ui
