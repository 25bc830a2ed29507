#pragma once
// The document's part of the main window's start-up and exit: the printers
// found, the settings and catalogues read, the slot printers checked and the
// printer list filled, the recent lists and the last design read, the printer
// set up for its paper (a refusal ends the start) and the sheet laid out; at
// exit the design records its printer and paper.his, omote.his and NOSHI.DEF
// are written.

#include "core/main_window_steps.h"
#include "sheet/sheet_document.h"

namespace yk::sheet {

// Adds the steps to their groups. The document must outlive the steps.
void addProgramSteps(core::MainWindowSteps &steps, SheetDocument &document);

} // namespace yk::sheet
