#pragma once
// Everything of the printer page the drawing needs besides the design: the
// page geometry for the current paper, the print origin, the device's
// metrics and the size of the paper's area on the sheet.

#include "catalog/paper_def.h"
#include "platform/printer_device.h"
#include "print/print_geometry.h"
#include "print/print_origin.h"
#include "render/page_geometry.h"

#include <QSize>

namespace yk::print {
class PrinterSelection;
}

namespace yk::sheet {

struct PrinterPage {
    print::PrintGeometry geometry;
    print::PrintOrigin origin;
    platform::DeviceMetrics metrics;
    QSize surfaceSize; // the paper's area on the sheet, in dots

    // The geometry the layout and the drawing take; the print origin only
    // when asked for (the print job's page), 0 everywhere else.
    render::PageGeometry pageGeometry(bool atPrintOrigin = false) const;
};

// The page of the selection's current printer as set up for the paper; an
// empty page when there is no printer.
PrinterPage printerPage(const print::PrinterSelection &selection, const catalog::PaperDef &paper);

} // namespace yk::sheet
