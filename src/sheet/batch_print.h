#pragma once
// A list of names printed as one job: the design the operator composed,
// each row's cells written into it, one page per sheet and as many pages as
// the row's copies, all in one document for the printer (or one file). A
// row that cannot be printed is left out and said why; the others go out.
// The progress is told after every sheet, and a cancel stops between two
// sheets: what was drawn by then is handed over and recorded.
//
// The printer is set up for the design's paper once; every sheet is laid
// out by the document's chains as after a load, so the job prints exactly
// what the window would show with that row typed in. The document gets its
// own design back at the end, laid out again, and says nothing to the
// window meanwhile.

#include "sheet/batch_list.h"
#include "sheet/batch_sheet.h"
#include "sheet/print_job.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

namespace yk::sheet {

class SheetDocument;

// Where the pages of a job go.
class SheetPages {
public:
    virtual ~SheetPages() = default;
    // The painter of the next page in printer dots from the printable
    // area's top-left corner; the first call opens the document. Null when
    // the page cannot be started.
    virtual QPainter *nextPage() = 0;
    // Ends the document and hands it over; false when it could not be.
    virtual bool finish() = 0;
    // The printer's name or the file, for the messages.
    virtual QString target() const = 0;
};

struct BatchRefusal {
    int row = 0; // of the list, from 0
    QString reason;
};

struct BatchPrintOptions {
    QList<int> rows; // the rows to print, in this order; empty: every row
    // Each printed sheet into the print history (not for a script).
    bool record = true;
    QDate today; // the history's date; today when not given
    BatchChecks checks;
    // After each row (printed or refused): how many of the rows are done.
    // False stops the job before the next sheet.
    std::function<bool(int done, int total)> progress;
};

struct BatchPrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    int sheets = 0; // rows printed
    int pages = 0; // with their copies
    bool cancelled = false;
    QList<BatchRefusal> refused;
    QString outputFile; // the file "PDF出力" wrote
};

// The job on the document's printer (pages null) or into other pages (a
// file). Refused rows are not told: the caller shows them, with the rows.
BatchPrintResult printBatch(SheetDocument &doc, const BatchList &list,
    const BatchPrintOptions &options, SheetPages *pages = nullptr);

} // namespace yk::sheet
