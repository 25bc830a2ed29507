#pragma once
// A design read from the patterns becomes the current sheet.

#include "sheet/sheet_document.h"

namespace yk::sheet {

// The pattern's paper is found again in the catalogue and becomes the front
// of the recent papers (paper button 0); the printer is set up for it; its
// inscription, unless it prints none, becomes the front of the recent
// inscriptions; then everything is fitted and laid out once, the background
// built again and the sheet repainted. A printer that refuses the paper has
// told the operator; the sheet is laid out on the page it has.
void applyLoadedPattern(SheetDocument &doc, const design::SheetDesign &loaded);

} // namespace yk::sheet
