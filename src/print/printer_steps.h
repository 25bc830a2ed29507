#pragma once
// The printer's part of the main window's start-up: find the printers, check
// the slots' printer names once NOSHI.INI is read, fill the printer list,
// select the printer the last design names, and set the printer up for the
// current paper; a paper the printer refuses ends the start. At exit the
// design records the printer it is on.

#include "core/main_window_steps.h"
#include "core/program_state.h"
#include "print/printer_selection.h"

namespace yk::print {

// Adds the printer steps after the data-file steps already in `steps`.
void addPrinterSteps(core::MainWindowSteps &steps, PrinterSelection &selection,
                     core::ProgramState &state);

// After a design was read: its printer, the page for its paper, and its dot
// positions moved to the printer's resolution.
core::Outcome applyDesignToPrinter(PrinterSelection &selection, design::SheetDesign &design);

} // namespace yk::print
