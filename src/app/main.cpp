// ゆいかざ: the program's entry. main builds the pieces and hands them to the
// start routine, which runs the program from start to exit.

#include "core/app_paths.h"
#include "core/default_data_files.h"
#include "core/main_window_steps.h"
#include "core/program_state.h"
#include "core/settings_store.h"
#include "core/start_routine.h"
#include "platform/host_printer_system.h"
#include "platform/single_instance.h"
#include "print/printer_steps.h"
#include "ui/application_setup.h"
#include "ui/close_request.h"
#include "ui/main_window_session.h"
#include "ui/qt_messages.h"

#include <QApplication>

using namespace yk;

namespace {

// The steps of the start that other subsystems provide; an empty hook is
// skipped. To be filled here:
//   hooks.restoreMissingDataFiles: write each missing data file from its
//       built-in default (the ten files, in their fixed order);
//   hooks.repairHistory: cut a damaged end off the print history.
void wireStartupHooks(core::StartupHooks &hooks)
{
    hooks.restoreMissingDataFiles = &core::restoreMissingDataFiles;
}

// What the main window reads while it loads and writes when it unloads, each
// list in order (see core/main_window_steps.h). To be filled here, with the
// objects they fill living for the whole run:
//   steps.findPrinters: the installed printers, ending when there is none;
//   steps.readSettingsAndCatalogues: NOSHI.INI, the photo purge, the picture
//       map, CSTR.DIC, PAPER.SDT (its damaged header ends the program),
//       OMOTE.SDT and BUNS.SDT, the printer list;
//   steps.readLastState: paper.his, omote.his, NOSHI.DEF;
//   steps.finishLoading: the paper applied to the printer, the preview, the
//       monthly and daily backups;
//   steps.writeOnUnload: paper.his, omote.his, NOSHI.DEF.
void wireMainWindowSteps(core::MainWindowSteps &steps, core::ProgramState &state,
                         print::PrinterSelection &printers, const core::AppPaths &paths,
                         core::Messages &messages)
{
    core::addDataFileSteps(steps, state, paths, messages);
    print::addPrinterSteps(steps, printers, state);
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything else: a logout during start-up must still end cleanly.
    ui::SystemCloseRequest::installSignalHandlers();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yuzorine"));
    ui::setUpApplication(app);
    // The start routine decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::SystemCloseRequest closeRequest;

    platform::SingleInstance instance(platform::SingleInstance::defaultLockPath());
    core::IniSettingsStore settings;
    ui::QtMessages messages;

    const core::AppPaths paths(core::AppPaths::defaultDataFolder());

    core::StartupHooks hooks;
    hooks.claimSingleInstance = [&instance] { return instance.tryClaim(); };
    wireStartupHooks(hooks);

    core::ProgramState state;
    platform::HostPrinterSystem printerSystem;
    print::PrinterSelection printers(printerSystem, state.settings, messages);
    core::MainWindowSteps steps;
    wireMainWindowSteps(steps, state, printers, paths, messages);
    ui::MainWindowSession session(settings, messages, std::move(steps));
    session.followCloseRequests(&closeRequest);

    core::StartRoutine start(settings, messages, paths, std::move(hooks));
    return start.run(session) == core::StartResult::EndedDuringStart ? 1 : 0;
}
