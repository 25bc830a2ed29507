// A machine without any system printer: the built-in PDF printer takes every
// paper of the built-in catalogue.

#include "catalog/default_papers.h"
#include "platform/host_printer_system.h"
#include "platform/simulated_printer.h"
#include "print/printer_selection.h"
#include "support/scripted_messages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::print;

namespace {

// The host is given a simulated system with no printers configured, so the built-in PDF printer is
// the only one listed and becomes both the default and the current printer.
TEST(BuiltInPrinter, TakesEveryPaperOfTheBuiltInCatalogue)
{
    QTemporaryDir pdfFolder;
    platform::HostPrinterSystem host(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdfFolder.path());
    core::AppSettings settings;
    test::ScriptedMessages messages;
    design::SheetDesign design;
    PrinterSelection selection(host, settings, messages);

    ASSERT_EQ(selection.enumeratePrinters(), core::Outcome::Continue);
    EXPECT_EQ(selection.defaultPrinter(), QStringLiteral("PDF出力"));
    ASSERT_EQ(selection.fillPrinterList(design), core::Outcome::Continue);
    ASSERT_NE(selection.printer(), nullptr);
    EXPECT_EQ(selection.printer()->name(), QStringLiteral("PDF出力"));

    const catalog::PaperCatalogue catalogue = catalog::defaultPaperCatalogue();
    int papers = 0;
    for (int i = 0; i < catalogue.count(); ++i) {
        // Empty catalogue slots are skipped and not counted, so the final count checks the number
        // of real papers only.
        if (catalogue.isEmpty(i))
            continue;
        ++papers;
        const catalog::PaperDef &paper = catalogue.at(i);
        const QString which
            = QStringLiteral("%1 %2x%3").arg(paper.name).arg(paper.width).arg(paper.height);
        design.currentPaper = paper;
        ASSERT_EQ(selection.applyPaperToPrinter(paper), core::Outcome::Continue)
            << which.toStdString();
        const PrintGeometry &g = selection.geometry();
        EXPECT_FALSE(g.paperRefused) << which.toStdString();
        EXPECT_EQ(g.dotsPerInchX, 720);
        EXPECT_EQ(g.dotsPerInchY, 720);
        EXPECT_EQ(g.leftOffsetDots, 0);
        EXPECT_EQ(g.verticalCentringDots, 0);
        // The paper's area on the page is the paper (a narrow one lies on a
        // 100 mm page), to within half a millimetre.
        const double widthMm = g.narrowShiftMm > 0 ? 100 : paper.width;
        // 15 dots at 720 dpi is about 0.53 mm; A4's 210 mm, for example, is expected near 5952.8
        // dots.
        EXPECT_NEAR(g.pageWidthDots, widthMm * 720 / 25.4, 15) << which.toStdString();
        EXPECT_NEAR(g.pageHeightDots, paper.height * 720 / 25.4, 15) << which.toStdString();
        EXPECT_GE(g.excessWidthMm, 0) << which.toStdString();
        EXPECT_GE(g.excessHeightMm, 0) << which.toStdString();
    }
    EXPECT_EQ(papers, 43); // 45 slots, two of them empty
    // No paper of the catalogue may raise a dialog, refusal or otherwise.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
