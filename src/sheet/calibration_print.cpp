#include "sheet/calibration_print.h"

#include "core/numeric.h"
#include "platform/pdf_printer.h"
#include "render/calibration_sheet.h"
#include "sheet/sheet_document.h"

#include <QPainter>

#include <algorithm>

namespace yk::sheet {

namespace {

const QString kPrepareTitle = QStringLiteral("印刷準備");

// The printer entry the paper names for the sheet's length, and on every
// way out the entry of before again, set up for the document's own paper.
class PaperPrinter {
public:
    PaperPrinter(SheetDocument &doc, const catalog::PaperDef &paper)
        : doc_(doc)
    {
        print::PrinterSelection &printers = doc_.printers();
        before_ = printers.list().selected();
        const int named
            = paper.printerName.isEmpty() ? -1 : printers.list().lastIndexOfText(paper.printerName);
        if (named >= 0 && named != before_) {
            // The selection moves the dots of the design it is given to the
            // new printer; a copy takes that, the document's stays as it is.
            // A paper without a size is only measured: the set-up for the
            // calibrated paper follows, and is the one that may refuse it.
            design::SheetDesign scratch = doc_.design();
            scratch.currentPaper = catalog::PaperDef {};
            switched_ = true;
            printers.selectEntry(named, scratch);
        }
    }
    ~PaperPrinter()
    {
        print::PrinterSelection &printers = doc_.printers();
        if (switched_) {
            design::SheetDesign scratch = doc_.design();
            scratch.currentPaper = catalog::PaperDef {};
            printers.selectEntry(before_, scratch);
        }
        printers.applyPaperToPrinter(doc_.design().currentPaper);
        doc_.refreshPage();
    }
    PaperPrinter(const PaperPrinter &) = delete;
    PaperPrinter &operator=(const PaperPrinter &) = delete;

private:
    SheetDocument &doc_;
    int before_ = -1;
    bool switched_ = false;
};

QString caption(const catalog::PaperDef &paper)
{
    QString name = paper.maker.trimmed();
    if (!paper.name.trimmed().isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral("  ")) + paper.name.trimmed();
    return QStringLiteral("位置合わせ  %1\n%2 × %3 mm  中心のずれ %4 mm")
        .arg(name)
        .arg(paper.width)
        .arg(paper.height)
        .arg(paper.centreOffset);
}

} // namespace

CalibrationPrint printCalibrationSheet(
    SheetDocument &doc, const catalog::PaperDef &paper, bool interactive)
{
    CalibrationPrint result;
    core::Messages &messages = doc.messages();
    if (paper.width <= 0 || paper.height <= 0) {
        messages.tell(
            QStringLiteral("用紙のサイズ（縦と横）を入れてから位置合わせをしてください。"),
            QStringLiteral("位置合わせ"), core::MessageIcon::Warning);
        result.outcome = PrintOutcome::Refused;
        return result;
    }
    const core::AppSettings &settings = doc.data().settings;
    print::PrinterSelection &printers = doc.printers();
    PaperPrinter printer(doc, paper);

    if (interactive && !settings.printerSlots[1].deviceName.isEmpty()
        && messages.show(
               QStringLiteral("印刷するプリンタ 『%1』").arg(printers.list().selectedText()),
               kPrepareTitle, core::MessageIcon::None, core::MessageButtons::OkCancel)
            != core::MessageAnswer::Ok) {
        result.outcome = PrintOutcome::Cancelled;
        return result;
    }
    // Fed against the right guide, the paper lies where the guide puts it:
    // the calibration must be printed the way the sheets will be.
    if (interactive && (paper.flags & catalog::PaperDef::kFlagRightGuide))
        messages.tell(QStringLiteral("右側の用紙ガイドを右端によせて下さい"), kPrepareTitle,
            core::MessageIcon::None);

    const core::Outcome setUp = printers.applyPaperToPrinter(paper);
    platform::PrinterDevice *device = printers.printer();
    if (setUp == core::Outcome::EndProgram || printers.geometry().paperRefused || !device) {
        result.outcome = PrintOutcome::Refused;
        return result;
    }
    const PrinterPage page = printerPage(printers, paper);

    device->setCopies(1);
    QPainter *painter = device->beginPage();
    const bool handedOver = painter != nullptr
        && (render::drawCalibrationSheet(*painter, page.pageGeometry(true), caption(paper)),
            device->endDocument());
    if (!handedOver) {
        messages.tell(QStringLiteral("プリンタ [%1] で位置合わせの用紙を印刷できませんでした。"
                                     "プリンタの電源と接続を確かめてください。")
                          .arg(device->name()),
            core::applicationTitle(), core::MessageIcon::Error);
        return result;
    }
    if (auto *pdf = dynamic_cast<platform::PdfPrinter *>(device))
        result.outputFile = pdf->lastFile();
    result.outcome = PrintOutcome::Printed;
    return result;
}

int correctedCentreOffset(int offsetMm, double readingMm)
{
    const long long moved = core::roundHalfEven(offsetMm + readingMm);
    return int(std::clamp<long long>(moved, -kCentreOffsetLimit, kCentreOffsetLimit));
}

} // namespace yk::sheet
