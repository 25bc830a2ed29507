#pragma once
// The printer a yuikaza-render run draws for: the printer of slot 0 as the
// program chooses it at start, or the one named on the command line (an
// entry of the printer list, or a printer of the system by its own name).
// The printer is set up for the design's paper, and the design's dragged
// positions move to its resolution, as when the program loads a design.

#include "core/app_settings.h"
#include "core/messages.h"
#include "design/sheet_design.h"
#include "print/printer_selection.h"

namespace yk::cli {

// False when there is no such printer, the paper has no size, or the printer
// refuses the paper; each is reported through messages.
bool choosePrinter(print::PrinterSelection &selection, core::AppSettings &settings,
                   const platform::PrinterSystem &system, const QString &name,
                   design::SheetDesign &design, core::Messages &messages);

} // namespace yk::cli
