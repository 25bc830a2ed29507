// The printer layer without a print server: the built-in PDF printer, the
// simulated printer and the host's list of printers.

#include "platform/host_printer_system.h"
#include "platform/pdf_printer.h"
#include "platform/simulated_printer.h"
#include "platform/system_printer.h"
#include "support/gui_app.h"
#include "support/pdf_file.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk::platform;

namespace {

// The PDF printer offers eight papers, with sizes in tenths of a millimetre (2100 × 2970 is 210 ×
// 297 mm), and it has no unprintable margin, so the printable area equals the page.
TEST(PdfPrinter, OffersItsPapersAtFullResolutionWithoutMargins)
{
    QTemporaryDir dir;
    PdfPrinter pdf(dir.path());
    EXPECT_EQ(pdf.name(), QStringLiteral("PDF出力"));

    struct Expected {
        int code, w, l;
    };
    const QList<PaperEntry> papers = pdf.papers();
    const Expected expected[] = {{11, 1480, 2100}, {13, 1820, 2570}, {9, 2100, 2970},
        {12, 2570, 3640}, {8, 2970, 4200}, {257, 3290, 4830}, {258, 3640, 5140}, {66, 4200, 5940}};
    ASSERT_EQ(papers.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(papers[i].code, expected[i].code) << i;
        EXPECT_EQ(papers[i].widthTenthMm, expected[i].w) << i;
        EXPECT_EQ(papers[i].lengthTenthMm, expected[i].l) << i;
    }

    ASSERT_TRUE(pdf.setPaperCode(paper_code::kA4));
    pdf.setOrientation(PageOrientation::Landscape);
    const DeviceMetrics m = pdf.metrics();
    EXPECT_EQ(m.logPixelsX, 720);
    EXPECT_EQ(m.logPixelsY, 720);
    EXPECT_EQ(m.physicalOffsetX, 0);
    EXPECT_EQ(m.physicalOffsetY, 0);
    EXPECT_EQ(m.physicalWidth, 8419); // 297 mm at 720 dpi, landscape
    // 210 mm at 720 dpi is 210 / 25.4 × 720 ≈ 5952.8, rounded to 5953; in landscape that is the
    // height.
    EXPECT_EQ(m.physicalHeight, 5953);
    EXPECT_EQ(m.horzRes, m.physicalWidth);
    EXPECT_EQ(m.vertRes, m.physicalHeight);
    // The twip width is not rounded to whole dots: 297 × 1440 / 25.4 ≈ 16837.8, and it must match
    // within 1e-6.
    EXPECT_NEAR(pdf.pageWidthTwips(), 297 * 1440 / 25.4, 1e-6);
}

// A user-defined size is given as width and height in the current orientation; turning the page
// afterwards swaps the two.
TEST(PdfPrinter, KeepsAUserDefinedPageAsSeenInEitherOrientation)
{
    QTemporaryDir dir;
    PdfPrinter pdf(dir.path());
    pdf.setOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(pdf.setPaperCode(paper_code::kUserDefined));
    pdf.setUserPageSizeTwips(13608, 5103); // 240 x 90 mm at 56.7 twips per mm
    EXPECT_EQ(pdf.paperCode(), paper_code::kUserDefined);
    EXPECT_DOUBLE_EQ(pdf.pageWidthTwips(), 13608);
    EXPECT_DOUBLE_EQ(pdf.pageHeightTwips(), 5103);
    pdf.setOrientation(PageOrientation::Portrait);
    EXPECT_DOUBLE_EQ(pdf.pageWidthTwips(), 5103);
    EXPECT_DOUBLE_EQ(pdf.pageHeightTwips(), 13608);
    // A code outside the printer's own list is refused and leaves the earlier choice in place.
    EXPECT_FALSE(pdf.setPaperCode(5)); // not one of its papers
    EXPECT_EQ(pdf.paperCode(), paper_code::kUserDefined);
}

// Each beginPage/endDocument pair is one job and one file; the PDF subfolder does not exist
// beforehand, so the printer creates it.
TEST(PdfPrinter, WritesEachJobAsAVectorPdfOfThePageSizeNamedByDateAndTime)
{
    // QFont and text drawing need a GUI application to exist first.
    yk::test::guiApp();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("PDF"));
    PdfPrinter pdf(folder);
    pdf.setOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(pdf.setPaperCode(paper_code::kUserDefined));
    pdf.setUserPageSizeTwips(13608, 5103);

    // Two jobs run back to back, possibly within one second; the name pattern below allows a -N
    // suffix, so the second need not overwrite the first.
    for (int job = 0; job < 2; ++job) {
        QPainter *p = pdf.beginPage();
        ASSERT_NE(p, nullptr);
        p->setFont(QFont(QStringLiteral("IPAMincho"), 40));
        p->drawText(100, 400, QStringLiteral("御祝"));
        p->drawLine(0, 0, 1000, 1000);
        ASSERT_TRUE(pdf.endDocument());
    }

    const QStringList files = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(u',').toStdString(); // no leftovers, no clash
    EXPECT_TRUE(QFileInfo(pdf.lastFile())
                    .fileName()
                    .contains(QRegularExpression(QStringLiteral(R"(^\d{8}-\d{6}(-\d+)?\.pdf$)"))));
    const QByteArray bytes = yk::test::readWholeFile(pdf.lastFile());
    const QList<QSizeF> pages = yk::test::pdfPageSizes(bytes);
    ASSERT_EQ(pages.size(), 1);
    // The landscape user size comes out as a 240 × 90 mm page in PDF points, within one point.
    EXPECT_NEAR(pages[0].width(), 240 * yk::test::kPointsPerMm, 1.0);
    EXPECT_NEAR(pages[0].height(), 90 * yk::test::kPointsPerMm, 1.0);
    // Text went in as a font, not as a picture of it.
    EXPECT_TRUE(bytes.contains("/Font"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

// A plain file at the folder's path makes the job impossible: beginPage gives no painter, and
// endDocument then reports failure.
TEST(PdfPrinter, AJobThatCannotBeWrittenFailsAndLeavesNothing)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("PDF")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    PdfPrinter pdf(blocker.fileName());
    EXPECT_EQ(pdf.beginPage(), nullptr);
    EXPECT_FALSE(pdf.endDocument());
}

// With no system printers, the PDF printer is the only name and the default; open matches names
// exactly, so another letter case gives nothing.
TEST(HostPrinterSystem, WithoutSystemPrintersOffersThePdfPrinterAsDefault)
{
    QTemporaryDir dir;
    HostPrinterSystem host(std::make_unique<SimulatedPrinterSystem>(), dir.path());
    EXPECT_EQ(host.printerNames(), QStringList {QStringLiteral("PDF出力")});
    EXPECT_EQ(host.defaultPrinterName(), QStringLiteral("PDF出力"));
    auto device = host.open(QStringLiteral("PDF出力"));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->metrics().logPixelsX, 720);
    EXPECT_EQ(host.open(QStringLiteral("pdf出力")), nullptr);
}

// System printers come first in their own order and the PDF printer last; a set default is kept,
// and an empty one falls back to the first system printer.
TEST(HostPrinterSystem, ListsTheSystemPrintersFirstAndKeepsTheirDefault)
{
    QTemporaryDir dir;
    auto system = std::make_unique<SimulatedPrinterSystem>();
    SimulatedPrinterConfig a, b;
    a.name = QStringLiteral("Inkjet");
    b.name = QStringLiteral("Laser");
    system->printers = {a, b};

    system->defaultName = QStringLiteral("Laser");
    {
        // The host owns its printer system, so this scope hands it a copy and keeps the original
        // for the second host below.
        SimulatedPrinterSystem copy = *system;
        HostPrinterSystem host(std::make_unique<SimulatedPrinterSystem>(copy), dir.path());
        EXPECT_EQ(host.printerNames(),
            (QStringList {
                QStringLiteral("Inkjet"), QStringLiteral("Laser"), QStringLiteral("PDF出力")}));
        EXPECT_EQ(host.defaultPrinterName(), QStringLiteral("Laser"));
        ASSERT_NE(host.open(QStringLiteral("Inkjet")), nullptr);
    }
    // No default designated: the first system printer stands in.
    system->defaultName.clear();
    HostPrinterSystem host(std::move(system), dir.path());
    EXPECT_EQ(host.defaultPrinterName(), QStringLiteral("Inkjet"));
}

// The simulated printer keeps every paper code it was asked for and builds its metrics from a
// separate dpi per axis, less margins counted in dots.
TEST(SimulatedPrinter, RecordsWhatWasSetAndRefusesWhatItIsToldTo)
{
    yk::test::guiApp();
    SimulatedPrinterConfig c;
    c.name = QStringLiteral("Sim");
    c.papers = {{9, 2100, 2970, QStringLiteral("A4")}, {13, 1820, 2570, QStringLiteral("B5")}};
    c.dpiX = 360;
    c.dpiY = 720;
    c.marginLeft = 10;
    c.marginRight = 30;
    c.marginTop = 20;
    c.marginBottom = 40;
    c.customSizes = false;
    c.refusedCodes = {13};
    SimulatedPrinter sim(c);

    // customSizes is false, so the user-defined code is refused; 13 is in the paper list but
    // refused through refusedCodes.
    EXPECT_FALSE(sim.setPaperCode(paper_code::kUserDefined));
    EXPECT_FALSE(sim.setPaperCode(13));
    EXPECT_TRUE(sim.setPaperCode(9));
    sim.setOrientation(PageOrientation::Portrait);
    // Refused attempts are recorded too, in call order, while the current code stays the last one
    // accepted.
    EXPECT_EQ(sim.codesSet(), (QList<int> {256, 13, 9}));
    EXPECT_EQ(sim.paperCode(), 9);

    const DeviceMetrics m = sim.metrics();
    EXPECT_EQ(m.physicalWidth, 2976); // 210 mm at 360 dpi
    EXPECT_EQ(m.physicalHeight, 8419); // 297 mm at 720 dpi
    // The printable width loses the left and right margins (10 + 30 dots); the height loses 20 +
    // 40.
    EXPECT_EQ(m.horzRes, 2976 - 40);
    EXPECT_EQ(m.vertRes, 8419 - 60);
    // 1440 twips per inch over 360 dpi gives 4 twips per dot.
    EXPECT_DOUBLE_EQ(sim.twipsPerDotX(), 4.0);

    sim.setCopies(3);
    QPainter *p = sim.beginPage();
    ASSERT_NE(p, nullptr);
    p->drawRect(0, 0, 100, 50);
    EXPECT_TRUE(sim.endDocument());
    ASSERT_EQ(sim.pages().size(), 1);
    EXPECT_EQ(sim.pages()[0].boundingRect(), QRect(0, 0, 100, 50));
    EXPECT_EQ(sim.copies(), 3);
}

TEST(SystemPrinter, UsesThePrintersOwnResolutionUpTo720Dpi)
{
    struct Case {
        QList<int> supported;
        int qtDefault;
        int expected;
    };
    // Each case lists the printer's resolutions and Qt's default. The highest listed value not
    // above 720 wins (600 from 150…2400). When every listed value is above 720, 1200 is expected,
    // the smallest one. With an empty list, a default of 300 is kept but 1200 becomes 600.
    const Case cases[] = {
        {{150, 300, 600, 1200, 2400}, 1200, 600},
        {{360, 720, 1440}, 1440, 720},
        {{1200, 2400}, 1200, 1200},
        {{}, 300, 300},
        {{}, 1200, 600},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SystemPrinter::chooseResolution(c.supported, c.qtDefault), c.expected)
            << c.expected;
}

} // namespace
