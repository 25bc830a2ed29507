#pragma once
// Where the sheet's top-left corner lies on the printer page, in the
// printer's dots: the paper's centre offset, the narrow-paper shift, the
// printer's unprintable offsets and, on a larger standard sheet, where the
// paper lies on it.

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "platform/printer_device.h"
#include "print/print_geometry.h"

namespace yk::print {

struct PrintOrigin {
    int xDots = 0;
    int yDots = 0;
    bool operator==(const PrintOrigin &) const = default;
};

// orientation: the printer's, as set up for the paper.
PrintOrigin computePrintOrigin(const catalog::PaperDef &paper, const core::PrinterSlot &slot,
    const PrintGeometry &geometry, platform::PageOrientation orientation);

} // namespace yk::print
