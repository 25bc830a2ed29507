#pragma once
// The printer a yuikaza-render run draws for: the printer the design was
// saved on, chosen as the program's start chooses it, or the one named on
// the command line (an entry of the printer list, or a printer of the system
// by its own name). The printer is set up for the design's paper, and the
// design's dragged positions move to its resolution, as when the program
// loads a design.

#include "platform/printer_system.h"
#include "sheet/sheet_document.h"

namespace yk::cli {

// False when there is no such printer, the paper has no size, or the printer
// refuses the paper; each is reported through the document's messages.
bool choosePrinter(
    sheet::SheetDocument &document, const platform::PrinterSystem &system, const QString &name);

} // namespace yk::cli
