#pragma once
// One row of a list of names as a sheet: the row's cells written into a copy
// of the design the operator composed, the sheet laid out by the document's
// own chains, and whether it can be printed as it is. A row is refused
// rather than printed wrong: a name that runs off the paper even at the
// smallest size, an inscription face the computer does not have, a
// character the code page cannot hold (it would need an external
// character), a copy count that is no number.

#include "design/sheet_design.h"
#include "sheet/batch_list.h"

#include <QString>
#include <QStringList>

namespace yk::sheet {

class SheetDocument;

// What the checks need besides the sheet, found once for a whole list.
struct BatchChecks {
    // The typefaces the computer has (as the font list offers them); empty:
    // faces are not checked.
    QStringList knownFaces;

    // The faces of the program's font list.
    static BatchChecks forThisComputer();
};

// The design with the row's cells: every mapped column sets its field, a
// blank cell clears it, except a blank inscription or copy count, which
// keep the design's. Line breaks of the side inscription become CR LF.
design::SheetDesign applyBatchRow(const design::SheetDesign &base, const BatchList &list, int row);

struct BatchSheet {
    int copies = 1;
    QString refusal; // why the row cannot be printed, in the program's words; empty: it can
    bool printable() const { return refusal.isEmpty(); }
};

// Takes the row's design into the document and lays it out as after a
// load (the printer and its page stay as they are), then checks it.
BatchSheet composeBatchSheet(SheetDocument &doc, const design::SheetDesign &base,
    const BatchList &list, int row, const BatchChecks &checks);

} // namespace yk::sheet
