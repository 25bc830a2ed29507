#pragma once
// What follows the system settings dialog, whether it was confirmed or not:
// the settings may name other printers, other automatic sizes, spacings and
// positions, so the printer list is filled again, the printer set up for the
// paper and the whole sheet laid out and repainted with a new background.

#include "sheet/sheet_document.h"

namespace yk::sheet {

void reapplySystemSettings(SheetDocument &document);

} // namespace yk::sheet
