/*
 * Writes each job through QPdfWriter into a temporary file named like the final one with ".part"
 * appended, and renames it only when the document ends complete. beginPage opens the file and the
 * painter on its first call and returns the same painter until endDocument; newPage works only
 * inside an open job. The page size comes from the PaperTablePrinter state, converted to
 * millimetres, with no margins.
 */
#include "platform/pdf_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>

namespace yk::platform {

namespace {

// Codes without a well-known number are the printer's own, above the code of
// the user-defined size.
constexpr int kA3NobiCode = paper_code::kUserDefined + 1;
constexpr int kB3Code = paper_code::kUserDefined + 2;

PaperTableConfig pdfConfig()
{
    PaperTableConfig c;
    c.name = PdfPrinter::printerName();
    c.papers = PdfPrinter::paperList();
    c.dpiX = c.dpiY = PdfPrinter::kDpi;
    c.customSizes = true;
    return c;
}

QString uniqueName(const QDir &dir, const QString &stem)
{
    QString name = stem + QStringLiteral(".pdf");
    // Counts up from 2 while either the PDF or its ".part" exists. A job started in the same
    // second, or one still being written, therefore gets stem-2.pdf, stem-3.pdf and so on.
    for (int n = 2; dir.exists(name) || dir.exists(name + QStringLiteral(".part")); ++n)
        name = stem + QStringLiteral("-%1.pdf").arg(n);
    return name;
}

} // namespace

const QString &PdfPrinter::printerName()
{
    static const QString n = QStringLiteral("PDF出力");
    return n;
}

QList<PaperEntry> PdfPrinter::paperList()
{
    // B3 is listed at 364 x 514 mm, the size the paper matching knows it by.
    return {
        {paper_code::kA5, 1480, 2100, QStringLiteral("A5")},
        {paper_code::kB5, 1820, 2570, QStringLiteral("B5")},
        {paper_code::kA4, 2100, 2970, QStringLiteral("A4")},
        {paper_code::kB4, 2570, 3640, QStringLiteral("B4")},
        {paper_code::kA3, 2970, 4200, QStringLiteral("A3")},
        {kA3NobiCode, 3290, 4830, QStringLiteral("A3ノビ")},
        {kB3Code, 3640, 5140, QStringLiteral("B3")},
        {paper_code::kA2, 4200, 5940, QStringLiteral("A2")},
    };
}

QString PdfPrinter::defaultFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location falls back to the home folder.
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("PDF"));
}

// The base constructor has already selected A5, the first table entry; the body switches to A4.
PdfPrinter::PdfPrinter(QString folder)
    : PaperTablePrinter(pdfConfig())
    , folder_(std::move(folder))
{
    // A4 is the usual first paper of a printer.
    setPaperCode(paper_code::kA4);
}

PdfPrinter::~PdfPrinter()
{
    // A job that was opened and never ended leaves no half-written file.
    if (painter_.isActive()) {
        painter_.end();
        writer_.reset();
        QFile::remove(partPath_);
    }
}

QPainter *PdfPrinter::beginPage()
{
    // A second call within a job returns the open painter without creating another file.
    if (painter_.isActive())
        return &painter_;
    QDir dir(folder_);
    // mkpath creates the folder with any missing parents; if that fails, no job starts.
    if (!dir.mkpath(QStringLiteral(".")))
        return nullptr;
    // The stem is exact to the second; uniqueName resolves names that are already taken.
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    finalPath_ = dir.filePath(uniqueName(dir, stem));
    partPath_ = finalPath_ + QStringLiteral(".part");

    writer_ = std::make_unique<QPdfWriter>(partPath_);
    writer_->setResolution(kDpi);
    writer_->setCreator(QStringLiteral("ゆいかざ"));
    writer_->setTitle(QFileInfo(finalPath_).completeBaseName());
    const QSizeF paperMm(
        twipsToTenthMm(paperWidthTwips_) / 10.0, twipsToTenthMm(paperLengthTwips_) / 10.0);
    // ExactMatch keeps the size as given instead of snapping it to a named size, so A3ノビ and B3
    // keep their own measurements.
    const QPageSize size(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // The paper is always given in portrait; the layout's orientation turns it, just as
    // pageWidthTwips swaps the sides.
    const QPageLayout layout(size,
        orientation() == PageOrientation::Landscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
    writer_->setPageLayout(layout);
    // On failure the writer is dropped before its partial file is removed.
    if (!painter_.begin(writer_.get())) {
        writer_.reset();
        QFile::remove(partPath_);
        return nullptr;
    }
    return &painter_;
}

bool PdfPrinter::newPage()
{
    return painter_.isActive() && writer_ && writer_->newPage();
}

bool PdfPrinter::endDocument()
{
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    // The writer is destroyed before the size check and the rename, so it no longer holds the
    // file.
    writer_.reset();
    // The file appears under its own name only when it is complete.
    if (!ended || QFileInfo(partPath_).size() == 0 || !QFile::rename(partPath_, finalPath_)) {
        QFile::remove(partPath_);
        return false;
    }
    lastFile_ = finalPath_;
    return true;
}

} // namespace yk::platform
