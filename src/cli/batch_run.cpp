/*
 * Runs a batch list through the print button's job for the command-line tool. runBatch reads the
 * list and warns on the error stream of columns no item takes. It then calls printBatch with
 * recording off, giving it a PdfFilePages sink for the Out action and a null sink otherwise.
 * Refused rows are listed with their line of the file, and the exit status is chosen from the
 * outcome, the page count and the refusals. PdfFilePages opens its file on the first nextPage,
 * adds a page on each later call, and commits only in finish.
 */
#include "cli/batch_run.h"

#include "cli/render_options.h"
#include "cli/render_tool.h"
#include "sheet/batch_print.h"
#include "sheet/sheet_document.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace yk::cli {

namespace {

// The pages of the list in one PDF of the printer page's size, drawn where
// the printer would put them; the file appears only when complete.
class PdfFilePages : public sheet::SheetPages {
public:
    PdfFilePages(const QString &path, const sheet::PrinterPage &page)
        : path_(path)
        , file_(path)
        , metrics_(page.metrics)
    {
    }
    // Ends the painter and drops the writer before cancelling, so a job that stops before finish
    // leaves no partial file at the path.
    ~PdfFilePages() override
    {
        if (painter_.isActive())
            painter_.end();
        writer_.reset();
        file_.cancelWriting();
    }

    QPainter *nextPage() override
    {
        // A later page: the transform saved for the previous page is restored first, so the scale
        // and offset are never stacked page on page.
        if (painter_.isActive()) {
            painter_.restore();
            if (!writer_->newPage())
                return nullptr;
        } else if (!open()) {
            return nullptr;
        }
        painter_.save();
        // One printer dot along the page is dpiX / dpiY dots of the writer.
        painter_.scale(1.0, double(metrics_.logPixelsX) / metrics_.logPixelsY);
        // Moves the origin to the printable area's corner on the sheet, where the printer's own
        // drawing origin lies.
        painter_.translate(metrics_.physicalOffsetX, metrics_.physicalOffsetY);
        return &painter_;
    }
    bool finish() override
    {
        // Returns false when no page was ever started, so a job with no pages writes no file.
        if (!painter_.isActive())
            return false;
        painter_.restore();
        const bool ended = painter_.end();
        writer_.reset();
        if (!ended) {
            error_ = QStringLiteral("PDF を作れません。");
            return false;
        }
        if (!file_.commit()) {
            error_ = file_.errorString();
            return false;
        }
        return true;
    }
    QString target() const override { return QDir::toNativeSeparators(path_); }
    const QString &error() const { return error_; }

private:
    bool open()
    {
        const platform::DeviceMetrics &m = metrics_;
        // Every metric divides a size below, so a zero or negative one is refused before the file
        // is opened.
        if (m.logPixelsX <= 0 || m.logPixelsY <= 0 || m.physicalWidth <= 0
            || m.physicalHeight <= 0) {
            error_ = QStringLiteral("用紙の大きさがありません。");
            return false;
        }
        if (!file_.open(QIODevice::WriteOnly)) {
            error_ = file_.errorString();
            return false;
        }
        writer_ = std::make_unique<QPdfWriter>(&file_);
        writer_->setResolution(m.logPixelsX);
        writer_->setCreator(QStringLiteral("ゆいかざ"));
        // For example, 4960 dots across at 600 dpi give 4960 × 72 / 600 = 595.2 points.
        const QSizeF points(
            m.physicalWidth * 72.0 / m.logPixelsX, m.physicalHeight * 72.0 / m.logPixelsY);
        const bool landscape = points.width() > points.height();
        // A wider-than-tall sheet is described as its portrait size with landscape orientation, so
        // the writer's page has the printer page's shape.
        const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
            QPageSize::ExactMatch);
        writer_->setPageLayout(QPageLayout(size,
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!painter_.begin(writer_.get())) {
            error_ = QStringLiteral("PDF を作れません。");
            return false;
        }
        return true;
    }

    QString path_;
    QSaveFile file_;
    platform::DeviceMetrics metrics_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QString error_;
};

} // namespace

int runBatch(sheet::SheetDocument &doc, const RenderOptions &options, const QString &listPath,
    const QString &outPath, QTextStream &out, QTextStream &err)
{
    core::Messages &messages = doc.messages();
    const sheet::BatchListRead read = sheet::readBatchList(listPath);
    if (!read.list) {
        messages.tell(read.error, core::applicationTitle(), core::MessageIcon::Error);
        return kExitFailed;
    }
    const sheet::BatchList &list = *read.list;
    const QStringList unknown = list.unmappedColumns();
    if (!unknown.isEmpty()) {
        err << QStringLiteral(
            "yuikaza-render: 一覧の列 %1 はどの項目にも当たらないので使いません。\n")
                   .arg(unknown.join(QStringLiteral("、")));
        err.flush();
    }

    sheet::BatchPrintOptions print;
    print.record = false; // a script prints from the shop's data but never changes it
    print.checks = sheet::BatchChecks::forThisComputer();
    // For any action other than Out this stays null, and printBatch receives a null page sink.
    std::unique_ptr<PdfFilePages> file;
    if (options.action == RenderAction::Out)
        file = std::make_unique<PdfFilePages>(outPath, doc.page());
    const sheet::BatchPrintResult result = sheet::printBatch(doc, list, print, file.get());

    for (const sheet::BatchRefusal &r : result.refused)
        // The header is line 1 of the file; a row is told by its data line.
        err << QStringLiteral("yuikaza-render: %1 行目を印刷しませんでした: %2\n")
                   .arg(r.row + 2)
                   .arg(r.reason);
    err.flush();
    if (result.outcome != sheet::PrintOutcome::Printed) {
        // Only a failure of the PDF file itself is told here; any other outcome ends with the
        // failure status and no message from this function.
        if (file && !file->error().isEmpty())
            messages.tell(QStringLiteral("ファイル [%1] を作れませんでした。%2")
                              .arg(QDir::toNativeSeparators(outPath), file->error()),
                core::applicationTitle(), core::MessageIcon::Error);
        return kExitFailed;
    }
    // A run in which every row was refused prints nothing, and that is told as an error.
    if (result.pages == 0) {
        messages.tell(QStringLiteral("一覧に印刷できる行がありませんでした。"),
            core::applicationTitle(), core::MessageIcon::Error);
        return kExitFailed;
    }
    if (!result.outputFile.isEmpty()) {
        out << QDir::toNativeSeparators(result.outputFile) << '\n';
        out.flush();
    }
    // Some rows may have gone out and still give kExitFailed when any row was refused.
    return result.refused.isEmpty() ? kExitOk : kExitFailed;
}

} // namespace yk::cli
