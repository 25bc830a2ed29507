#pragma once
// Guided calibration of a paper's centre offset: the calibration sheet
// printed on the paper as a sheet of it would be printed (its printer, its
// page set-up, its print origin), then the operator's reading of where the
// paper's real centre lies on the sheet's rulers turned into the new offset.

#include "catalog/paper_def.h"
#include "sheet/print_job.h"

namespace yk::sheet {

class SheetDocument;

struct CalibrationPrint {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString outputFile; // the file "PDF出力" wrote
};

// Prints the calibration sheet of `paper` (its fields as they are being
// edited, not yet in the catalogue) on the printer the paper names, else on
// the current one. Asks as the print job asks (the printer, the right
// guide); a paper without a size is refused with a word to the operator.
// The printer is set up for the sheet's own paper again afterwards.
CalibrationPrint printCalibrationSheet(
    SheetDocument &doc, const catalog::PaperDef &paper, bool interactive = true);

// The centre offsets the paper catalogue keeps, in whole millimetres.
constexpr int kCentreOffsetLimit = 20;

// The offset that moves the cross onto the paper's centre, read at
// `readingMm` on the horizontal ruler (+ to the right) of a sheet printed
// with `offsetMm`: rounded to whole millimetres, halves to even, and kept
// within ±kCentreOffsetLimit.
int correctedCentreOffset(int offsetMm, double readingMm);

} // namespace yk::sheet
