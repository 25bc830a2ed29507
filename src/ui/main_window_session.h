#pragma once
// The main window's life for the start routine: its loading (the steps other
// subsystems hand in, with the splash window, the screen check and the
// window placement in between), the main loop, and the unload that writes
// the state back.

#include "core/main_window_steps.h"
#include "core/messages.h"
#include "core/settings_store.h"
#include "core/start_routine.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;
class SplashWindow;
class SystemCloseRequest;

class MainWindowSession : public QObject, public core::MainWindowHost {
    Q_OBJECT
public:
    // The window composes `document`'s sheet; without one it stays empty
    // (tests of the start and exit alone).
    MainWindowSession(core::SettingsStore &settings, core::Messages &messages,
        core::MainWindowSteps steps, sheet::SheetDocument *document = nullptr,
        QObject *parent = nullptr);
    ~MainWindowSession() override;

    // A close request from the system hides the main window (the modal
    // windows are cancelled by the request itself).
    void followCloseRequests(SystemCloseRequest *request);

    // The screen the size check looks at; the primary screen by default.
    void setScreenSize(std::function<QSize()> screenSize);

    core::Outcome open(core::AppState &state) override;
    void run() override;
    void close() override;

    MainWindow *mainWindow() const { return window_.get(); }
    // Called once the window is shown, before the main loop runs.
    void setWindowShownHook(std::function<void(MainWindow &)> hook)
    {
        windowShown_ = std::move(hook);
    }

public slots:
    // Hides the main window, which ends the main loop.
    void requestClose();

private:
    core::Outcome abandon();

    core::SettingsStore &settings_;
    core::Messages &messages_;
    core::MainWindowSteps steps_;
    sheet::SheetDocument *document_ = nullptr;
    std::function<QSize()> screenSize_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<SplashWindow> splash_;
    bool closeRequested_ = false;
    std::function<void(MainWindow &)> windowShown_;
};

} // namespace yk::ui
