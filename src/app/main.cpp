// ゆいかざ: the program's entry. main builds the pieces and hands them to the
// start routine, which runs the program from start to exit.

#include "core/app_paths.h"
#include "core/main_window_steps.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "core/start_routine.h"
#include "platform/host_printer_system.h"
#include "platform/single_instance.h"
#include "sheet/default_data_files.h"
#include "sheet/program_steps.h"
#include "sheet/sheet_document.h"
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
    hooks.restoreMissingDataFiles = &sheet::restoreMissingDataFiles;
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

    // The shop's data and the sheet being composed live for the whole run.
    sheet::ShopData data(paths);
    data.photoBrightnessOffset =
        int(settings.number(core::keys::kCustom, core::keys::kPhotoBrightness, 5));
    platform::HostPrinterSystem printerSystem;
    sheet::SheetDocument document(data, printerSystem, messages);
    core::MainWindowSteps steps;
    sheet::addProgramSteps(steps, document);
    ui::MainWindowSession session(settings, messages, std::move(steps), &document);
    session.followCloseRequests(&closeRequest);

    core::StartRoutine start(settings, messages, paths, std::move(hooks));
    return start.run(session) == core::StartResult::EndedDuringStart ? 1 : 0;
}
