/*
 * Builds the program's long-lived objects on runProgram's stack and hands them to the start
 * routine, which drives the main window session. Everything lives until run returns. The start
 * hooks let the start routine claim the single instance, restore missing data files and repair the
 * print history without depending on those subsystems directly.
 */
#include "ui/program.h"

#include "core/app_paths.h"
#include "core/main_window_steps.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "core/start_routine.h"
#include "platform/host_printer_system.h"
#include "platform/single_instance.h"
#include "sheet/default_data_files.h"
#include "sheet/print_history_steps.h"
#include "sheet/program_steps.h"
#include "sheet/sheet_document.h"
#include "ui/backup_progress.h"
#include "ui/close_request.h"
#include "ui/main_window.h"
#include "ui/main_window_session.h"
#include "ui/qt_messages.h"

#include <QApplication>

namespace yk::ui {

int runProgram(QApplication &app, const ProgramHooks &programHooks)
{
    // The start routine decides when the program ends, not the last window.
    app.setQuitOnLastWindowClosed(false);
    SystemCloseRequest closeRequest;

    // Only the lock's path is set here. The claim happens when the start routine calls
    // claimSingleInstance.
    platform::SingleInstance instance(platform::SingleInstance::defaultLockPath());
    core::IniSettingsStore settings;
    QtMessages messages;

    const core::AppPaths paths(core::AppPaths::defaultDataFolder());

    // The steps of the start that other subsystems provide.
    core::StartupHooks hooks;
    hooks.claimSingleInstance = [&instance] { return instance.tryClaim(); };
    hooks.restoreMissingDataFiles
        = [](const core::AppPaths &p, core::Messages &m) { sheet::restoreMissingDataFiles(p, m); };
    hooks.repairHistory = &sheet::repairPrintHistory;

    // The shop's data and the sheet being composed live for the whole run.
    sheet::ShopData data(paths);
    // The photo brightness offset comes from the custom settings section and is 5 when the key is
    // absent.
    data.photoBrightnessOffset
        = int(settings.number(core::keys::kCustom, core::keys::kPhotoBrightness, 5));
    platform::HostPrinterSystem printerSystem;
    sheet::SheetDocument document(data, printerSystem, messages);
    core::MainWindowSteps steps;
    sheet::addProgramSteps(steps, document);
    // The lambda reads the settings each time it is called, so the backup step sees their values
    // at that moment rather than at start.
    sheet::addAutomaticBackupStep(
        steps, document, [&settings] { return automaticBackupEnvironment(settings); });
    // The steps are moved into the session, so the local steps object must not be used after this
    // line.
    MainWindowSession session(settings, messages, std::move(steps), &document);
    session.followCloseRequests(&closeRequest);
    if (programHooks.windowShown)
        session.setWindowShownHook(programHooks.windowShown);

    core::StartRoutine start(settings, messages, paths, std::move(hooks));
    // Only EndedDuringStart returns 1. Every other start result counts as a normal exit and
    // returns 0.
    return start.run(session) == core::StartResult::EndedDuringStart ? 1 : 0;
}

} // namespace yk::ui
