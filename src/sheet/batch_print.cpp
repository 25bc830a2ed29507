/*
 * Prints a BatchList as one job. printBatch saves the document's design in a DesignRestore, which
 * blocks the document's signals, and sets up the printer for that design's paper unless the caller
 * passes pages. For each chosen row, composeBatchSheet writes the row into the document and lays
 * it out, one page is drawn per copy, and recordSheet adds the sheet to the print history with a
 * thumbnail. PrinterPages adapts the printer device to SheetPages. The saved design returns when
 * the restore is destroyed.
 */
#include "sheet/batch_print.h"

#include "design/print_history.h"
#include "platform/pdf_printer.h"
#include "render/sheet_composition.h"
#include "sheet/sheet_document.h"

#include <QPainter>
#include <QSignalBlocker>

namespace yk::sheet {

namespace {

// The pages of the selected printer, one document for the whole job.
class PrinterPages : public SheetPages {
public:
    explicit PrinterPages(platform::PrinterDevice &device)
        : device_(device)
    {
        // Every copy is a page of its own: the rows' counts differ.
        device_.setCopies(1);
    }
    QPainter *nextPage() override
    {
        // The first call begins the document and its first page. Later calls start another page on
        // the same painter, and a refused new page returns null, which stops the job.
        if (!painter_) {
            painter_ = device_.beginPage();
            return painter_;
        }
        return device_.newPage() ? painter_ : nullptr;
    }
    // If no page was ever begun there is nothing to hand over, so finish returns false.
    bool finish() override { return painter_ && device_.endDocument(); }
    QString target() const override { return device_.name(); }

private:
    platform::PrinterDevice &device_;
    QPainter *painter_ = nullptr;
};

// The document's own design back, laid out, and one word to the window, on
// every way out of the job.
class DesignRestore {
public:
    explicit DesignRestore(SheetDocument &doc)
        : doc_(doc)
        , saved_(doc.design())
        , blocker_(&doc)
    {
    }
    // Unblocking comes before setDesign and layOutAll, so the restore's own signals reach the
    // window.
    ~DesignRestore()
    {
        blocker_.unblock();
        doc_.setDesign(saved_);
        doc_.layOutAll();
    }
    const design::SheetDesign &saved() const { return saved_; }
    DesignRestore(const DesignRestore &) = delete;
    DesignRestore &operator=(const DesignRestore &) = delete;

private:
    SheetDocument &doc_;
    design::SheetDesign saved_;
    QSignalBlocker blocker_;
};

void recordSheet(SheetDocument &doc, const QDate &today)
{
    QImage thumbnail;
    pictures::ImageHolder holder;
    // When no thumbnail can be captured, the history entry is still appended, with an empty image.
    if (render::captureThumbnail(holder, drawnPreview(doc)))
        thumbnail = holder.image();
    const design::PrintHistory history(doc.data().paths.dataFolder());
    const design::PrintHistory::Appended added = history.append(doc.design(), today, thumbnail);
    // A failed history write and a failed thumbnail write are reported separately, and at most one
    // of them is told.
    if (added.status == design::PrintHistory::Appended::Status::Failed)
        tellWriteFailed(doc.messages(), design::PrintHistory::fileName(), added.error);
    else if (!added.thumbnailError.isEmpty())
        tellWriteFailed(
            doc.messages(), design::PrintHistory::thumbnailFileName(), added.thumbnailError);
}

} // namespace

BatchPrintResult printBatch(
    SheetDocument &doc, const BatchList &list, const BatchPrintOptions &options, SheetPages *pages)
{
    BatchPrintResult result;
    core::Messages &messages = doc.messages();
    print::PrinterSelection &printers = doc.printers();

    QList<int> rows = options.rows;
    // An empty rows option means every list row in order; for example, a three-row list gives rows
    // 0, 1 and 2.
    if (rows.isEmpty())
        for (int r = 0; r < list.rows.size(); ++r)
            rows.append(r);

    // Held in an optional so it can be reset early at the end, which restores the design before
    // pushCurrentPaper.
    std::optional<DesignRestore> restore;
    restore.emplace(doc);
    // base refers to the restore's saved copy, so every row is composed from the operator's design
    // and not from the previous row's.
    const design::SheetDesign &base = restore->saved();

    std::unique_ptr<PrinterPages> printerPages;
    if (!pages) {
        // refreshPage takes the page the printer now reports, so every row is laid out on the real
        // paper. A refused paper or a missing printer ends the job before any page is drawn, and
        // the destructor still restores the design.
        const core::Outcome setUp = printers.applyPaperToPrinter(base.currentPaper);
        doc.refreshPage();
        if (setUp == core::Outcome::EndProgram || doc.page().geometry.paperRefused
            || !printers.printer()) {
            result.outcome = PrintOutcome::Refused;
            return result;
        }
        printerPages = std::make_unique<PrinterPages>(*printers.printer());
        pages = printerPages.get();
    }

    const QDate today = options.today.isValid() ? options.today : QDate::currentDate();
    // The rows change texts, not pictures: the photograph is composed once.
    render::PhotoLayer photoLayer(&messages);
    photoLayer.setKeepOnPrinter(true);
    const SheetDocument::PrinterPageOptions pageOptions {nullptr, nullptr, &photoLayer};
    bool pageFailed = false;
    for (int i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        // Rows outside the list are skipped with no refusal and no progress call.
        if (row < 0 || row >= list.rows.size())
            continue;
        const BatchSheet sheet = composeBatchSheet(doc, base, list, row, options.checks);
        if (!sheet.printable()) {
            result.refused.append({row, sheet.refusal});
        } else {
            // Each copy is a separate page, because PrinterPages set the device's copies to 1. A
            // row with 3 copies adds three pages and one sheet.
            for (int copy = 0; copy < sheet.copies && !pageFailed; ++copy) {
                QPainter *painter = pages->nextPage();
                if (!painter) {
                    pageFailed = true;
                    break;
                }
                painter->save();
                const render::LeftOut leftOut = doc.drawPrinterPage(*painter, pageOptions);
                painter->restore();
                // The page is counted before drawing failures are checked.
                ++result.pages;
                if (leftOut.failed)
                    pageFailed = true;
            }
            // A failed page stops the whole job; that row's sheet is neither counted nor recorded.
            if (pageFailed)
                break;
            ++result.sheets;
            if (options.record)
                recordSheet(doc, today);
        }
        if (options.progress && !options.progress(i + 1, int(rows.size()))) {
            // cancelled is set only when rows remained; stopping after the last row does not count
            // as a cancel.
            result.cancelled = i + 1 < rows.size();
            break;
        }
    }

    // finish runs only when at least one page exists. A job in which every row was refused hands
    // nothing over and still ends as Printed.
    const bool handedOver = result.pages > 0 && pages->finish();
    if (pageFailed || (result.pages > 0 && !handedOver)) {
        messages.tell(QStringLiteral("[%1] に印刷を渡せませんでした。").arg(pages->target()),
            core::applicationTitle(), core::MessageIcon::Error);
        result.outcome = PrintOutcome::Failed;
        return result;
    }
    // Only the document's own printer can be the PDF printer; with caller-supplied pages there is
    // no output file to report.
    if (printerPages && handedOver)
        if (auto *pdf = dynamic_cast<platform::PdfPrinter *>(printers.printer()))
            result.outputFile = pdf->lastFile();
    if (options.record && result.sheets > 0) {
        // The design is restored before pushCurrentPaper, so the operator's design is what gets
        // pushed. This happens only when a sheet was recorded.
        restore.reset();
        doc.pushCurrentPaper();
    }
    result.outcome = PrintOutcome::Printed;
    return result;
}

} // namespace yk::sheet
