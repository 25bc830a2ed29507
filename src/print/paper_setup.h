#pragma once
// Setting a printer up for a paper: orientation, the printer paper (one of its
// standard sheets, or a user-defined page of the paper's own size) and the
// measured page.

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "core/outcome.h"
#include "platform/printer_device.h"
#include "print/paper_matching.h"
#include "print/print_geometry.h"

namespace yk::print {

// What the last set-up found and measured; kept between set-ups (a set-up
// without a paper only measures, with the excess values as they stand).
struct PaperSetup {
    PrintGeometry geometry;
    StandardPaperCodes standardCodes;
};

// Sets `printer` up for `paper` as the printer slot asks and measures the
// page into `setup`. A printer that cannot take the paper (no sheet for it,
// or only sheets smaller than the paper) is reported and leaves
// geometry.paperRefused set. No printer at all, or a page that
// measures nothing, is reported and ends the program. printer may be null
// (the system has no printer).
core::Outcome applyPaperToPrinter(platform::PrinterDevice *printer, const catalog::PaperDef &paper,
    const core::PrinterSlot &slot, PaperSetup &setup, core::Messages &messages);

} // namespace yk::print
