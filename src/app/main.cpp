// ゆいかざ: the program's entry. main builds the pieces and hands them to the
// start routine, which runs the program from start to exit.

#include "core/app_paths.h"
#include "core/main_window_steps.h"
#include "core/settings_store.h"
#include "core/start_routine.h"
#include "platform/single_instance.h"
#include "ui/close_request.h"
#include "ui/main_window_session.h"
#include "ui/qt_messages.h"

#include <QApplication>

using namespace yk;

namespace {

// The steps of the start that other subsystems provide: the built-in data
// files and the print history repair.
void wireStartupHooks(core::StartupHooks &hooks)
{
    (void)hooks;
}

// What the main window reads while it loads and writes when it unloads:
// printers, NOSHI.INI, catalogues, recent lists and the last design.
void wireMainWindowSteps(core::MainWindowSteps &steps, core::Messages &messages)
{
    (void)steps;
    (void)messages;
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything else: a logout during start-up must still end cleanly.
    ui::SystemCloseRequest::installSignalHandlers();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yuzorine"));
    // The start routine decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::SystemCloseRequest closeRequest;

    platform::SingleInstance instance(platform::SingleInstance::defaultLockPath());
    core::IniSettingsStore settings;
    ui::QtMessages messages;

    core::StartupHooks hooks;
    hooks.claimSingleInstance = [&instance] { return instance.tryClaim(); };
    wireStartupHooks(hooks);

    core::MainWindowSteps steps;
    wireMainWindowSteps(steps, messages);
    ui::MainWindowSession session(settings, messages, std::move(steps));
    session.followCloseRequests(&closeRequest);

    core::StartRoutine start(settings, messages,
                             core::AppPaths(core::AppPaths::defaultDataFolder()),
                             std::move(hooks));
    return start.run(session) == core::StartResult::EndedDuringStart ? 1 : 0;
}
