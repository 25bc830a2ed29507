#pragma once
// The program's start and exit: one instance only, the crash flag, the
// DataFolder and its sub-folders made ready, the main window opened and run,
// and the state written back when it closes. The main window itself is built
// by the UI library and reached through MainWindowHost, so the whole routine
// runs in tests without a display.

#include "core/app_paths.h"
#include "core/app_state.h"
#include "core/messages.h"
#include "core/outcome.h"
#include "core/settings_store.h"

#include <QDateTime>

#include <functional>

namespace yk::core {

// The main window's life as the start routine drives it.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // Creates the main window, runs its loading and shows it. EndProgram when
    // the loading ended the program: the windows are gone again and nothing
    // has been written.
    virtual Outcome open(AppState &state) = 0;
    // Dispatches events until the main window has been hidden.
    virtual void run() = 0;
    // Unloads the main window, which writes the files of the exit.
    virtual void close() = 0;
};

// Steps of the start that other subsystems provide. An empty hook is skipped.
struct StartupHooks {
    // False when another instance of the program runs already.
    std::function<bool()> claimSingleInstance;
    // Writes every data file missing from the DataFolder from its built-in
    // default, telling the files that could not be written.
    std::function<void(const AppPaths &, Messages &)> restoreMissingDataFiles;
    // Cuts a damaged end off the print history.
    std::function<void(const AppPaths &)> repairHistory;
};

enum class StartResult {
    AnotherInstanceRuns, // ended at once, nothing touched
    EndedDuringStart, // a start-up check ended the program; the crash flag stays set
    Finished, // normal exit: exit time written, crash flag cleared
};

class StartRoutine {
public:
    using Clock = std::function<QDateTime()>;

    StartRoutine(SettingsStore &settings, Messages &messages, AppPaths paths, StartupHooks hooks,
        Clock clock = &QDateTime::currentDateTime);

    // Runs the program from start to exit; returns when it ends.
    StartResult run(MainWindowHost &host);

    const AppState &state() const { return state_; }

private:
    bool enterDataFolder();
    void checkCrashFlag();
    void prepareFolders();
    void rememberDataFolder();
    void readCustomSettings();
    void writeExit();

    SettingsStore &settings_;
    Messages &messages_;
    StartupHooks hooks_;
    Clock clock_;
    AppState state_;
};

} // namespace yk::core
