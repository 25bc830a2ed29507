#pragma once
// A paper chosen from the shop's catalogue becomes the sheet's paper.

#include "catalog/paper_def.h"

namespace yk::sheet {

class SheetDocument;

// `chosen` becomes the current paper and the front of the recent papers,
// paper button 0 is chosen, and the sheet changes over to it from the
// paper it had (keepLayout: "レイアウト固定", the layout kept in proportion);
// the background layer is built again. Runs also while the paper dialog's
// guard is on: the guard keeps the paper buttons' own events out, and ends
// here.
void applyChosenPaper(SheetDocument &doc, const catalog::PaperDef &chosen, bool keepLayout);

} // namespace yk::sheet
