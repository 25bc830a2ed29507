// The print job from the document: what it asks the operator, what goes to
// the printer and what it records, with a simulated printer that keeps its
// pages, and the built-in "PDF出力".

#include "design/print_history.h"
#include "pictures/thumbnail_file.h"
#include "print/sim_printers.h"
#include "sheet/print_job.h"
#include "support/file_bytes.h"
#include "support/gui_app.h"
#include "support/history_file.h"
#include "support/shop_folder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <thread>

using namespace yk;
using core::MessageAnswer;
using sheet::PrintOutcome;

namespace {

// The title every question asked before printing carries.
const QString kConfirmTitle = QStringLiteral("印刷準備");

// One simulated inkjet that is also the default printer; failEnd makes it fail when the document
// ends.
std::unique_ptr<platform::SimulatedPrinterSystem> inkjetSystem(bool failEnd = false)
{
    auto system = std::make_unique<platform::SimulatedPrinterSystem>();
    platform::SimulatedPrinterConfig inkjet = test::inkjet();
    inkjet.refusedCodes = {8}; // A3, the sheet of a 400 × 600 paper
    inkjet.failEndDocument = failEnd;
    system->printers = {inkjet};
    system->defaultName = inkjet.name;
    return system;
}

// The page drawn by another thread, as the window has it drawn.
void onAnotherThread(const std::function<void()> &work)
{
    // Joining at once keeps the call synchronous, while the drawing still runs off the calling
    // thread.
    std::thread t(work);
    t.join();
}

class PrintJobTest : public ::testing::Test {
protected:
    // failEnd reaches the shop's printer system here, so a derived fixture can choose a failing
    // printer before the shop folder exists.
    explicit PrintJobTest(bool failEnd = false)
        : shop(inkjetSystem(failEnd))
    {
    }

    void SetUp() override
    {
        test::guiApp();
        ASSERT_TRUE(shop.load());
        design::SheetDesign &d = doc().editDesign();
        d.chooseRecentInscription(0, QStringLiteral("御祝"));
        d.names[0] = QStringLiteral("山田太郎");
        d.musubiFile.clear(); // the texts alone on the page
        // Three copies, so the tests can see them go as one document and copies reset to 1 after a
        // print.
        d.copies = 3;
        doc().layOutAll();
        // Messages from loading and layout are dropped, so each test sees only what printing
        // shows.
        shop.messages.shown.clear();
    }

    sheet::SheetDocument &doc() { return *shop.doc; }
    platform::SimulatedPrinter *printer()
    {
        // The cast reaches the pages and copy count the simulated printer kept.
        return dynamic_cast<platform::SimulatedPrinter *>(doc().printers().printer());
    }
    sheet::PrintResult print(sheet::PrintOptions options = {}, sheet::PrintJobHooks hooks = {})
    {
        // Unless a test gives its own, page drawing runs on a joined thread.
        if (!hooks.runAside)
            hooks.runAside = &onAnotherThread;
        return sheet::PrintJob(doc(), hooks).run(options);
    }
    QString dataFile(const QString &name) const { return shop.paths.file(name); }
    std::vector<test::ReadEntry> history() const
    {
        return test::historyEntries(
            test::readWholeFile(dataFile(design::PrintHistory::fileName())));
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &m : shop.messages.shown)
            texts << m.text;
        return texts;
    }

    test::ShopFolder shop;
};

// The page as the printer received it, on white.
QImage pageImage(QPicture page, QSize size)
{
    // White first, because the recorded page draws only its inks.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    page.play(&p);
    return image;
}

TEST(LightInk, GreyOfTheDensity)
{
    const struct {
        int density, grey;
    } cases[] = {{100, 0}, {50, 128}, {40, 153}, {5, 243}, {0, 255}};
    for (const auto &c : cases)
        EXPECT_EQ(sheet::lightInkGrey(c.density), c.grey) << c.density;
}

TEST_F(PrintJobTest, PrintsTheCopiesInOneDocumentAndRecordsTheSheet)
{
    const catalog::PaperDef paper = doc().design().currentPaper;
    const sheet::PrintResult result = print();
    ASSERT_EQ(result.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(shop.messages.shown.empty()) << shownTexts().join(u'|').toStdString();
    // The three copies go as one page with a copy count, not as three pages.
    ASSERT_EQ(printer()->pages().size(), 1);
    EXPECT_EQ(printer()->copies(), 3);

    const auto entries = history();
    ASSERT_EQ(entries.size(), 1u);
    // The header is today's day number and the history image number 1.
    EXPECT_EQ(
        entries[0].header, QByteArray::number(design::dayNumber(QDate::currentDate())) + ",1");
    const QImage thumbnail
        = pictures::ThumbnailFile(dataFile(design::PrintHistory::thumbnailFileName())).readPage(1);
    EXPECT_EQ(thumbnail.size(), QSize(100, 60));
    EXPECT_EQ(result.historyImage, 1);

    // A print brings the paper and inscription to the front of the recent lists and sets copies
    // back to 1.
    EXPECT_EQ(shop.data.recentPapers.at(0), paper);
    EXPECT_EQ(doc().design().paperSlot, 0);
    EXPECT_EQ(shop.data.recentInscriptions.at(0), QStringLiteral("御祝"));
    EXPECT_EQ(doc().design().copies, 1);
}

TEST_F(PrintJobTest, AsksWhatTheShopsPrintersCallFor)
{
    const struct {
        const char *what;
        QString slot1;
        QString slot2;
        int16_t flags;
        bool lightInk;
        QString lightInkPrinter;
        MessageAnswer answer;
        QStringList asked;
        PrintOutcome outcome;
    } cases[] = {
        {"no second printer", {}, QStringLiteral("Inkjet"), 0, false, {}, MessageAnswer::Ok, {},
            PrintOutcome::Printed},
        {"cancelled", QStringLiteral("Inkjet"), {}, 0, false, {}, MessageAnswer::Cancel,
            {QStringLiteral("印刷するプリンタ 『通常使うプリンタ』")}, PrintOutcome::Cancelled},
        {"right guide", QStringLiteral("Inkjet"), {}, 1, false, {}, MessageAnswer::Ok,
            {QStringLiteral("印刷するプリンタ 『通常使うプリンタ』"),
                QStringLiteral("右側の用紙ガイドを右端によせて下さい")},
            PrintOutcome::Printed},
        {"light-ink printer", QStringLiteral("Inkjet"), {}, 0, true, QStringLiteral("PDF出力"),
            MessageAnswer::Ok, {QStringLiteral("印刷するプリンタ 『PDF出力』")},
            PrintOutcome::Printed},
    };
    for (const auto &c : cases) {
        core::AppSettings &s = shop.data.settings;
        s.printerSlots[1].deviceName = c.slot1;
        s.printerSlots[2].deviceName = c.slot2;
        s.printerSlots[0].lightInkDeviceName = c.lightInkPrinter;
        doc().editDesign().currentPaper.flags = c.flags;
        doc().editDesign().copies = 2;
        // The history is removed each round, so its size shows whether this round recorded.
        QFile::remove(dataFile(design::PrintHistory::fileName()));
        shop.messages.shown.clear();
        // An answer is queued only when slot 1 names a printer, since only then is the printer
        // question asked.
        if (!c.slot1.isEmpty())
            shop.messages.answerNext(c.answer);
        sheet::PrintOptions options;
        options.lightInk = c.lightInk;

        const sheet::PrintResult result = print(options);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(shownTexts(), c.asked) << c.what;
        for (const auto &m : shop.messages.shown)
            EXPECT_EQ(m.title, kConfirmTitle) << c.what;
        const bool printed = c.outcome == PrintOutcome::Printed;
        EXPECT_EQ(history().size(), printed ? 1u : 0u) << c.what;
        // Copies return to 1 only after a print; a cancel keeps the 2 set here.
        EXPECT_EQ(doc().design().copies, printed ? 1 : 2) << c.what;
    }
}

TEST_F(PrintJobTest, LightInkGreysTheTextsOfItsPageOnly)
{
    // Density 50 makes the light-ink grey 128, as lightInkGrey gives.
    shop.data.settings.printerSlots[0].lightInkDensity = 50;
    const std::array<int, 8> palette = shop.data.settings.inkPalette;
    sheet::PrintOptions options;
    options.lightInk = true;
    ASSERT_EQ(print(options).outcome, PrintOutcome::Printed);
    ASSERT_EQ(print().outcome, PrintOutcome::Printed);
    // The shop's palette is the same after both prints; light ink changes only the page drawn.
    EXPECT_EQ(shop.data.settings.inkPalette, palette);

    // The darkest ink of each page: the inks' own colour inside the glyphs.
    const QSize size = doc().page().surfaceSize;
    int darkest[2] = {255, 255};
    for (int i = 0; i < 2; ++i) {
        const QImage page = pageImage(printer()->pages()[i], size);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                darkest[i] = std::min(darkest[i], qGray(page.pixel(x, y)));
    }
    // The light-ink page's darkest pixel is grey 128, the ordinary page's is black.
    EXPECT_EQ(darkest[0], 128);
    EXPECT_EQ(darkest[1], 0);
}

// A light-ink printer of another resolution: the page goes there laid out
// for it, and the slot's printer, its page and the design come back as they
// were.
TEST_F(PrintJobTest, TheLightInkPrinterIsLeftForTheSlotsOwnAfterwards)
{
    // The built-in PDF printer as light-ink printer, a resolution other than the inkjet's.
    shop.data.settings.printerSlots[0].lightInkDeviceName = QStringLiteral("PDF出力");
    const design::SheetDesign before = doc().design();
    const sheet::PrinterPage page = doc().page();
    sheet::PrintOptions options;
    options.lightInk = true;
    const sheet::PrintResult result = print(options);
    ASSERT_EQ(result.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(QFile::exists(result.outputFile));
    // The PDF is written into the shop's PDF folder.
    EXPECT_EQ(QFileInfo(result.outputFile).dir(), QDir(shop.pdfFolder.path()));

    // After the job the document is back on the slot's own printer and page.
    EXPECT_EQ(doc().printers().printer()->name(), QStringLiteral("Inkjet"));
    EXPECT_EQ(doc().page().geometry, page.geometry);
    // Only copies and the two recent-list slots may differ from before.
    design::SheetDesign expected = before;
    expected.copies = 1;
    expected.paperSlot = 0;
    expected.omoteSlot = 0;
    EXPECT_EQ(doc().design(), expected);
}

TEST_F(PrintJobTest, APaperThePrinterRefusesPrintsNothing)
{
    // The printer refuses this paper's sheet size, so the job stops before anything is drawn or
    // recorded.
    doc().editDesign().currentPaper = test::paper(400, 600);
    const std::array<int, 8> palette = shop.data.settings.inkPalette;
    sheet::PrintOptions options;
    options.lightInk = true;
    EXPECT_EQ(print(options).outcome, PrintOutcome::Refused);
    EXPECT_EQ(shownTexts(),
        QStringList {QStringLiteral("このプリンター/用紙サイズではご使用いただけません。")});
    EXPECT_TRUE(printer()->pages().isEmpty());
    EXPECT_TRUE(history().empty());
    // The copies and palette are untouched even though light ink was asked for.
    EXPECT_EQ(doc().design().copies, 3);
    EXPECT_EQ(shop.data.settings.inkPalette, palette);
}

TEST_F(PrintJobTest, TheCentreTestShowsTheMarginReportFirst)
{
    const struct {
        QString text;
        int reports;
    } cases[] = {{QStringLiteral("中心試験ー"), 1}, {QStringLiteral("中心試験ー "), 0}};
    for (const auto &c : cases) {
        doc().editDesign().omoteText = c.text;
        int reports = 0;
        sheet::PrintJobHooks hooks;
        // The hook counts calls, and inside it checks that no page has gone out yet.
        hooks.showMarginReport = [&] {
            ++reports;
            // Shown before the page goes out.
            EXPECT_TRUE(printer()->pages().isEmpty() || reports == 0);
        };
        const int pagesBefore = int(printer()->pages().size());
        ASSERT_EQ(print({}, hooks).outcome, PrintOutcome::Printed);
        EXPECT_EQ(reports, c.reports) << c.text.toStdString();
        // Either way one page is printed.
        EXPECT_EQ(printer()->pages().size(), pagesBefore + 1);
    }
}

class FailingPrinterTest : public PrintJobTest {
protected:
    // Passes failEnd, so the printer fails when the document ends.
    FailingPrinterTest()
        : PrintJobTest(true)
    {
    }
};

TEST_F(FailingPrinterTest, APrinterThatDoesNotTakeTheJobIsToldAndNothingIsRecorded)
{
    // The outcome is Failed, with one message naming the printer, no history entry and copies
    // still 3.
    EXPECT_EQ(print().outcome, PrintOutcome::Failed);
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_TRUE(shop.messages.shown[0].text.startsWith(
        QStringLiteral("プリンタ [Inkjet] に印刷を渡せませんでした。")));
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(doc().design().copies, 3);
}

// The built-in printer writes the sheet where the operator finds it, with
// the texts as text.
TEST(PdfPrinterJob, WritesTheSheetIntoThePdfFolder)
{
    test::guiApp();
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    design::SheetDesign &d = shop.doc->editDesign();
    d.chooseRecentInscription(0, QStringLiteral("御中元"));
    d.names[0] = QStringLiteral("鈴木花子");
    shop.doc->layOutAll();
    // With default hooks and the shop's own printer, the job writes a PDF into the shop's PDF
    // folder.
    const sheet::PrintResult result = sheet::PrintJob(*shop.doc).run({});
    ASSERT_EQ(result.outcome, PrintOutcome::Printed);
    EXPECT_EQ(QDir(shop.pdfFolder.path()).entryList({QStringLiteral("*.pdf")}),
        QStringList {QFileInfo(result.outputFile).fileName()});
    // The file name carries today's date as yyyyMMdd.
    EXPECT_TRUE(QFileInfo(result.outputFile)
                    .fileName()
                    .contains(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));

    // The text check needs pdftotext and is skipped without it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-raw"), result.outputFile, QStringLiteral("-")});
    p.waitForFinished();
    // Line breaks are removed, so text wrapped across lines still matches.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("御中元"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("鈴木花子"))) << text.toStdString();
}

} // namespace
