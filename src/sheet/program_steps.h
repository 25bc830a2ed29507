#pragma once
// The document's part of the main window's start-up and exit: the printers
// found, the settings and catalogues read, the slot printers checked and the
// printer list filled, the recent lists and the last design read, the printer
// set up for its paper (a refusal ends the start) and the sheet laid out; at
// exit the design records its printer and paper.his, omote.his and NOSHI.DEF
// are written.

#include "backup/automatic_backups.h"
#include "core/main_window_steps.h"
#include "sheet/sheet_document.h"

#include <functional>

namespace yk::sheet {

// Adds the steps to their groups. The document must outlive the steps.
void addProgramSteps(core::MainWindowSteps &steps, SheetDocument &document);

// The monthly and the daily automatic backup, after the first layout. The
// environment (last exit, clock, volumes, how a long copy is run) is asked
// for when the step runs.
void addAutomaticBackupStep(core::MainWindowSteps &steps, SheetDocument &document,
    std::function<backup::AutomaticBackupEnvironment()> environment);

} // namespace yk::sheet
