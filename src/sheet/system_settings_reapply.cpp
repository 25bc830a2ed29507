#include "sheet/system_settings_reapply.h"

namespace yk::sheet {

void reapplySystemSettings(SheetDocument &doc)
{
    design::SheetDesign &design = doc.editDesign();
    // The list filled anew selects the current slot's entry again, which
    // switches to the slot's printer (the positions move to its resolution
    // when it has another) and sets it up for the paper, once.
    doc.printers().fillPrinterList(design);
    doc.refreshPage();
    doc.layOutAll();
}

} // namespace yk::sheet
