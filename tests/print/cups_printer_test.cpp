// A real print queue: scripts/test starts a private print server with a
// cups-pdf queue and names it in YK_TEST_CUPS_QUEUE, with the folder its PDF
// files arrive in as YK_TEST_CUPS_PDF_DIR. Without them these tests skip.

#include "platform/host_printer_system.h"
#include "platform/system_printer.h"
#include "print/paper_matching.h"
#include "print/paper_setup.h"
#include "print/sim_printers.h"
#include "support/gui_app.h"
#include "support/pdf_file.h"
#include "support/scripted_messages.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QThread>

#include <set>

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::platform;

namespace {

// Tests are skipped when the queue variable is empty. The GUI application is set up only after
// that check, so skipped runs never reach it.
class CupsQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        queue_ = qEnvironmentVariable("YK_TEST_CUPS_QUEUE");
        pdfDir_ = qEnvironmentVariable("YK_TEST_CUPS_PDF_DIR");
        if (queue_.isEmpty())
            GTEST_SKIP() << "no private print server (run through scripts/test)";
        test::guiApp();
    }

    // Each call opens a fresh device on the queue and hands ownership to the caller; the tests
    // assert it is non-null before using it.
    std::unique_ptr<PrinterDevice> open() const { return SystemPrinters().open(queue_); }

    QString queue_;
    QString pdfDir_;
};

TEST_F(CupsQueue, IsListedBeforeTheBuiltInPrinter)
{
    // The system's queues come first and the built-in PDF printer last; the private server's queue
    // is also expected to be the default.
    const QStringList names = HostPrinterSystem().printerNames();
    EXPECT_TRUE(names.contains(queue_)) << names.join(u',').toStdString();
    EXPECT_EQ(names.back(), QStringLiteral("PDF出力"));
    EXPECT_EQ(HostPrinterSystem().defaultPrinterName(), queue_);
}

TEST_F(CupsQueue, MatchesA4ExactlyAndSetsItUp)
{
    auto printer = open();
    ASSERT_NE(printer, nullptr);
    const QList<PaperEntry> papers = printer->papers();
    // PaperEntry holds a code, width and length in tenths of a millimetre, and a name, so A4 is
    // 2100 x 2970 under code 9.
    EXPECT_TRUE(papers.contains(PaperEntry {9, 2100, 2970, QStringLiteral("A4")}));
    // The longer side is passed first, so 297, 210 is A4 laid landscape; the queue's own list
    // gives an exact match on code 9.
    EXPECT_EQ(print::choosePaperCode(papers, print::findStandardPaperCodes(papers), 297, 210),
        (print::PaperChoice {9, print::PaperFit::Exact}));
    // Every paper can be chosen by its code and reads back as itself, also
    // papers of the same size as another (Letter and ANSI A).
    std::set<int> codes;
    for (const PaperEntry &p : papers) {
        // insert returns false for a code already seen, so each paper's code must appear only once
        // in the list.
        EXPECT_TRUE(codes.insert(p.code).second) << p.code;
        EXPECT_TRUE(printer->setPaperCode(p.code)) << p.name.toStdString();
        EXPECT_EQ(printer->paperCode(), p.code) << p.name.toStdString();
    }
    // JIS B sizes carry the well-known codes, ISO B ones do not.
    EXPECT_EQ(print::findPaperCodeBySize(papers, 182, 257), 13);
    EXPECT_EQ(print::findPaperCodeBySize(papers, 257, 364), 12);

    print::PaperSetup setup;
    test::ScriptedMessages messages;
    // A 297 x 210 paper with a default slot should land on A4 turned landscape, with no dialog.
    ASSERT_EQ(print::applyPaperToPrinter(printer.get(), test::paper(297, 210), {}, setup, messages),
        core::Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(printer->paperCode(), 9);
    EXPECT_EQ(printer->orientation(), PageOrientation::Landscape);
    // The queue's resolution is read back rather than assumed, and the page in dots is checked to
    // within one dot of the paper's millimetres at that resolution.
    const int dpi = setup.geometry.dotsPerInchX;
    EXPECT_GT(dpi, 0);
    EXPECT_NEAR(setup.geometry.pageWidthDots, 297 * dpi / 25.4, 1);
    EXPECT_NEAR(setup.geometry.pageHeightDots, 210 * dpi / 25.4, 1);
}

TEST_F(CupsQueue, SetsAUserDefinedSizeAndReadsItBack)
{
    auto printer = open();
    ASSERT_NE(printer, nullptr);
    printer->setOrientation(PageOrientation::Portrait);
    ASSERT_TRUE(printer->setPaperCode(paper_code::kUserDefined));
    // At 56.7 twips per millimetre, 100 mm is 5670 and 200 mm is 11340; a tolerance of 3 twips is
    // about 0.05 mm.
    printer->setUserPageSizeTwips(5670, 11340); // 100 x 200 mm
    EXPECT_EQ(printer->paperCode(), paper_code::kUserDefined);
    EXPECT_NEAR(printer->pageWidthTwips(), 5670, 3);
    EXPECT_NEAR(printer->pageHeightTwips(), 11340, 3);
    const DeviceMetrics m = printer->metrics();
    // The device metrics must agree with the twips: 100 mm expressed in device pixels at the
    // horizontal resolution.
    EXPECT_NEAR(m.physicalWidth, 100 * m.logPixelsX / 25.4, 1);

    printer->setOrientation(PageOrientation::Landscape);
    // After the turn to landscape, 240 x 90 mm (13608 x 5103 twips) must read back with the width
    // and height as given.
    printer->setUserPageSizeTwips(13608, 5103); // 240 x 90 mm
    EXPECT_NEAR(printer->pageWidthTwips(), 13608, 3);
    EXPECT_NEAR(printer->pageHeightTwips(), 5103, 3);
}

TEST_F(CupsQueue, APrintedPageArrivesAsAPdfOfTheSizeAskedFor)
{
    ASSERT_FALSE(pdfDir_.isEmpty());
    const QDir out(pdfDir_);
    // PDF files already present are recorded so that only a file new after the job counts as its
    // output.
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    auto printer = open();
    ASSERT_NE(printer, nullptr);
    printer->setOrientation(PageOrientation::Portrait);
    ASSERT_TRUE(printer->setPaperCode(paper_code::kUserDefined));
    printer->setUserPageSizeTwips(5670, 11340);
    QPainter *p = printer->beginPage();
    ASSERT_NE(p, nullptr);
    p->setFont(QFont(QStringLiteral("IPAMincho"), 36));
    p->drawText(100, 300, QStringLiteral("御祝"));
    // endDocument finishes the single page and submits the job.
    ASSERT_TRUE(printer->endDocument());

    // The spooler converts the job in the background; wait for it, bounded.
    QString arrived;
    QByteArray bytes;
    // Waiting is bounded to 60 s, polling every 200 ms.
    const QDeadlineTimer deadline(60 * 1000);
    while (!deadline.hasExpired()) {
        for (const QString &f : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(f))
                arrived = out.filePath(f);
        if (!arrived.isEmpty()) {
            bytes = test::readWholeFile(arrived);
            // A file still being written lacks its closing %%EOF marker, so polling goes on until
            // the marker is there.
            if (bytes.trimmed().endsWith("%%EOF"))
                break;
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(arrived.isEmpty()) << "no PDF arrived in " << pdfDir_.toStdString();
    // If the deadline passed with a partly written file, bytes holds that partial content and the
    // page check below fails on it.
    const QList<QSizeF> pages = test::pdfPageSizes(bytes);
    ASSERT_EQ(pages.size(), 1);
    // 100 mm is about 283.5 points; 1.5 points is about 0.53 mm.
    EXPECT_NEAR(pages[0].width(), 100 * test::kPointsPerMm, 1.5);
    EXPECT_NEAR(pages[0].height(), 200 * test::kPointsPerMm, 1.5);
}

} // namespace
