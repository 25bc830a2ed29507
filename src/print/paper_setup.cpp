#include "print/paper_setup.h"

#include "core/numeric.h"

namespace yk::print {

using platform::PageOrientation;
namespace code = platform::paper_code;

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kMmPerInch = 25.4;

const QString &startFailedTitle()
{
    static const QString t = QStringLiteral("起動失敗");
    return t;
}

// Step "measure": resolution, the paper's area in dots, colour depth.
void measurePage(const platform::PrinterDevice &printer, PrintGeometry &g)
{
    const platform::DeviceMetrics m = printer.metrics();
    g.dotsPerInchX = m.logPixelsX;
    g.dotsPerInchY = m.logPixelsY;
    const double excessWTwips = g.excessWidthMm * kTwipsPerInch / kMmPerInch;
    const double excessHTwips = g.excessHeightMm * kTwipsPerInch / kMmPerInch;
    g.pageWidthDots
        = core::roundInt((printer.pageWidthTwips() - excessWTwips) / printer.twipsPerDotX());
    g.pageHeightDots
        = core::roundInt((printer.pageHeightTwips() - excessHTwips) / printer.twipsPerDotY());
    g.colourDepthBits = m.bitsPixel;
    g.colourPlanes = m.planes;
}

void refusePaper(PrintGeometry &g, core::Messages &messages)
{
    messages.tell(QStringLiteral("このプリンター/用紙サイズではご使用いただけません。"),
        QStringLiteral("プリンタ/用紙不適合"), core::MessageIcon::Error);
    g.paperRefused = true;
}

// Sets a standard sheet: false when the printer refuses it or has another
// paper afterwards.
bool setStandardPaper(platform::PrinterDevice &printer, int paperCode)
{
    return paperCode != 0 && printer.setPaperCode(paperCode) && printer.paperCode() == paperCode;
}

} // namespace

core::Outcome applyPaperToPrinter(platform::PrinterDevice *printer, const catalog::PaperDef &paper,
    const core::PrinterSlot &slot, PaperSetup &setup, core::Messages &messages)
{
    PrintGeometry &g = setup.geometry;
    const int W = paper.width;
    const int H = paper.height;

    if (W == 0 || H == 0) {
        // No paper yet: measure the page as it is, check nothing.
        if (printer)
            measurePage(*printer, g);
        return core::Outcome::Continue;
    }

    g.paperRefused = false;
    if (!printer) {
        messages.tell(QStringLiteral("プリンタを設定してください。"), startFailedTitle(),
            core::MessageIcon::Error);
        return core::Outcome::EndProgram;
    }

    setup.standardCodes = findStandardPaperCodes(printer->papers());
    g.excessWidthMm = 0;
    g.excessHeightMm = 0;

    const bool portrait = W < H;
    printer->setOrientation(portrait ? PageOrientation::Portrait : PageOrientation::Landscape);

    bool useStandard = slot.forceStandardPaper;
    const PaperChoice choice = portrait
        ? choosePaperCode(printer->papers(), setup.standardCodes, H, W)
        : choosePaperCode(printer->papers(), setup.standardCodes, W, H);
    if (choice.fit == PaperFit::Exact || (paper.flags & catalog::PaperDef::kFlagRightGuide))
        useStandard = true;
    // A printer that cannot take a page of the paper's own size prints it on
    // a standard sheet.
    if (!useStandard && !printer->setPaperCode(code::kUserDefined))
        useStandard = true;
    // Narrow landscape papers are fed on a standard sheet.
    if (!portrait && H < 100)
        useStandard = true;

    if (useStandard) {
        if (setStandardPaper(*printer, choice.code)) {
            if (choice.fit == PaperFit::Enclosing) {
                g.excessWidthMm
                    = core::roundInt(printer->pageWidthTwips() * kMmPerInch / kTwipsPerInch - W);
                g.excessHeightMm
                    = core::roundInt(printer->pageHeightTwips() * kMmPerInch / kTwipsPerInch - H);
                // A paper larger than the largest sheet the printer has
                // would be printed with its edges cut off. The excess stays
                // as measured, so the page keeps the paper's size for the
                // layout and the preview.
                if (g.excessWidthMm < 0 || g.excessHeightMm < 0)
                    refusePaper(g, messages);
            }
        } else {
            refusePaper(g, messages);
        }
        g.narrowShiftMm = 0;
    } else if (portrait && W < 100) {
        // A narrow paper is fed centred on a 100 mm page.
        printer->setUserPageSizeTwips(5670, core::roundInt(H * core::kTwipsPerMm));
        g.narrowShiftMm = static_cast<int>(core::divTrunc(100 - W, 2));
    } else {
        printer->setUserPageSizeTwips(
            core::roundInt(W * core::kTwipsPerMm), core::roundInt(H * core::kTwipsPerMm));
        g.narrowShiftMm = 0;
    }

    measurePage(*printer, g);
    if (g.pageWidthDots == 0 || g.pageHeightDots == 0) {
        messages.tell(QStringLiteral("通常使うプリンタを設定してください。"), startFailedTitle(),
            core::MessageIcon::Error);
        return core::Outcome::EndProgram;
    }

    const platform::DeviceMetrics m = printer->metrics();
    g.leftOffsetDots = m.physicalOffsetX;
    g.rightMarginDots = m.physicalWidth - (m.horzRes + m.physicalOffsetX);
    if (slot.swapSideMargins) {
        g.leftOffsetDots = (m.physicalWidth - m.horzRes) - m.physicalOffsetX;
        if (g.leftOffsetDots < 0)
            g.leftOffsetDots = 0;
    }
    g.topOffsetDots = m.physicalOffsetY;
    g.verticalCentringDots
        = m.physicalOffsetY - static_cast<int>(core::divTrunc(m.physicalHeight - m.vertRes, 2));
    return core::Outcome::Continue;
}

} // namespace yk::print
