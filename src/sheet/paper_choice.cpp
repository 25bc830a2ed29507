/*
 * Makes a catalogue paper the sheet's paper. The old paper is copied first because changePaper
 * needs both the old and the new one.
 */
#include "sheet/paper_choice.h"

#include "sheet/sheet_document.h"

namespace yk::sheet {

void applyChosenPaper(SheetDocument &doc, const catalog::PaperDef &chosen, bool keepLayout)
{
    const catalog::PaperDef previous = doc.design().currentPaper;
    doc.editDesign().currentPaper = chosen;
    doc.data().recentPapers.pushCurrent(chosen);
    doc.editDesign().paperSlot = 0;
    doc.setPaperChangeBusy(false);
    doc.changePaper(previous, keepLayout);
    doc.rebuildBackground();
}

} // namespace yk::sheet
