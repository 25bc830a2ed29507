#pragma once
// The work the main window does while it loads and when it unloads, handed in
// as steps so that each subsystem joins the start-up and the exit without the
// window knowing its files. The window runs the groups in this order and puts
// its own steps (splash window, screen check, placement) between them.

#include "core/outcome.h"

#include <functional>
#include <vector>

namespace yk::core {

// A start-up step: EndProgram when the program cannot go on (the step has
// told the operator already). The rest of the start-up is then skipped,
// nothing is written, and the crash flag stays set.
using StartStep = std::function<Outcome()>;
// An exit step: writes what the run changed.
using ExitStep = std::function<void()>;

struct MainWindowSteps {
    // Before the splash window: the installed printers and the default one.
    std::vector<StartStep> findPrinters;
    // NOSHI.INI, the photo purge of the print history, the picture map,
    // CSTR.DIC, PAPER.SDT, OMOTE.SDT and BUNS.SDT, then the printer list.
    std::vector<StartStep> readSettingsAndCatalogues;
    // (screen check and window placement run here)
    // paper.his, omote.his, then NOSHI.DEF with the last design.
    std::vector<StartStep> readLastState;
    // The current paper applied to the current printer, the first layout and
    // preview, the monthly and the daily backup.
    std::vector<StartStep> finishLoading;

    // On unload, in order: paper.his, omote.his, NOSHI.DEF. The window saves
    // its own placement after these.
    std::vector<ExitStep> writeOnUnload;
};

// Runs steps in order until one ends the program.
Outcome runStartSteps(const std::vector<StartStep> &steps);
void runExitSteps(const std::vector<ExitStep> &steps);

} // namespace yk::core
