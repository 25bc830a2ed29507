// The start-up and the exit as the program wires them: the data-file steps and
// the printer steps run in the main window's groups on a data folder, then
// the exit writes the files back.

#include "core/picture_seeding.h"
#include "platform/host_printer_system.h"
#include "print/sim_printers.h"
#include "settings/settings_file.h"
#include "sheet/default_data_files.h"
#include "sheet/program_steps.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using core::Outcome;

namespace {

class StartUpSteps : public ::testing::Test {
protected:
    QTemporaryDir data;
    QTemporaryDir pdfFolder;
    core::AppPaths paths {data.path()};
    test::ScriptedMessages messages;
    std::unique_ptr<sheet::ShopData> shop;
    std::unique_ptr<sheet::SheetDocument> doc;
    core::MainWindowSteps steps;

    void SetUp() override
    {
        core::createSubFolders(paths);
        sheet::restoreMissingDataFiles(paths);
    }

    // The main window's loading, group after group, as far as it gets.
    Outcome load(const platform::PrinterSystem &printers)
    {
        doc.reset();
        shop = std::make_unique<sheet::ShopData>(paths);
        steps = core::MainWindowSteps {};
        doc = std::make_unique<sheet::SheetDocument>(*shop, printers, messages);
        sheet::addProgramSteps(steps, *doc);
        for (const auto *group : {&steps.findPrinters, &steps.readSettingsAndCatalogues,
                 &steps.readLastState, &steps.finishLoading})
            if (core::runStartSteps(*group) == Outcome::EndProgram)
                return Outcome::EndProgram;
        return Outcome::Continue;
    }

    QByteArray bytes(const QString &name) const
    {
        return yk::test::readWholeFile(paths.file(name));
    }
    void write(const QString &name, const QByteArray &content) const
    {
        QFile f(paths.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Replaces the lines (1-based) of NOSHI.DEF.
    void editDesignFile(const QMap<int, QString> &lines) const
    {
        QStringList all = test::crLfLines(bytes(QStringLiteral("NOSHI.DEF")));
        QByteArray out;
        for (int i = 0; i < all.size(); ++i)
            out += platform::toSjis(lines.value(i + 1, all[i])) + "\r\n";
        write(QStringLiteral("NOSHI.DEF"), out);
    }
    QStringList designFileLines() const
    {
        return test::crLfLines(bytes(QStringLiteral("NOSHI.DEF")));
    }
};

// A machine without any system printer (no print server at all): the
// built-in printer is the default and takes the last design's paper.
TEST_F(StartUpSteps, NewShopWithoutSystemPrinterLoadsOnThePdfPrinterAndWritesBackAtExit)
{
    platform::HostPrinterSystem host(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdfFolder.path());
    ASSERT_EQ(load(host), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(doc->printers().printer(), nullptr);
    EXPECT_EQ(doc->printers().printer()->name(), QStringLiteral("PDF出力"));

    const design::SheetDesign &d = doc->design();
    EXPECT_EQ(d.paperSlot, 0);
    EXPECT_EQ(d.currentPaper.name, QStringLiteral("B５判"));
    EXPECT_EQ(d.currentPaper.width, 257);
    EXPECT_EQ(d.currentPaper.height, 182);
    const print::PrintGeometry &g = doc->printers().geometry();
    EXPECT_FALSE(g.paperRefused);
    EXPECT_EQ(g.dotsPerInchX, 720);
    // The built-in design was saved at 360 dpi: its dot positions double.
    EXPECT_EQ(d.soeOffsetX, 598);
    EXPECT_EQ(d.freeOffsetX[1], -208);
    EXPECT_EQ(d.photoX, 1290);
    EXPECT_EQ(d.logoY, -644);
    EXPECT_EQ(d.savedDpiX, 720);

    doc->editDesign().names[0] = QStringLiteral("山田 太郎");
    QFile::remove(paths.file(QStringLiteral("paper.his")));
    QFile::remove(paths.file(QStringLiteral("NOSHI.DEF")));
    core::runExitSteps(steps.writeOnUnload);
    const QStringList recent = test::crLfLines(bytes(QStringLiteral("paper.his")));
    ASSERT_EQ(recent.size(), 57);
    EXPECT_EQ(recent[0], QStringLiteral("## PPHIST V3 ##"));
    EXPECT_EQ(recent[1], QStringLiteral("\"B５判\""));
    const QStringList lines = designFileLines();
    ASSERT_EQ(lines.size(), 96);
    EXPECT_EQ(lines[9], QStringLiteral("山田 太郎"));
    EXPECT_EQ(lines[72], QStringLiteral("720,720"));
    EXPECT_EQ(lines[58], QStringLiteral("0,1290,644,10,55,-246,10,0,0,0"));
}

// Two system printers: the default one at 600 dpi in slot 0, "Inkjet" at
// 360 dpi in slot 1 (NOSHI.INI names it).
class ShopPrinters : public StartUpSteps {
protected:
    platform::SimulatedPrinterSystem system;

    void SetUp() override
    {
        StartUpSteps::SetUp();
        platform::SimulatedPrinterConfig laser = test::inkjet(QStringLiteral("Laser"));
        laser.dpiX = laser.dpiY = 600;
        system.printers = {laser, test::inkjet(QStringLiteral("Inkjet"))};
        system.defaultName = QStringLiteral("Laser");

        std::optional<core::AppSettings> settings
            = core::parseSettingsFile(sheet::defaultFileContent(core::settingsFileName()));
        ASSERT_TRUE(settings);
        settings->printerSlots[1].deviceName = QStringLiteral("Inkjet");
        ASSERT_TRUE(
            core::saveSettings(paths.file(core::settingsFileName()), *settings, {}, messages));
    }
};

// The last design was saved on the 360 dpi printer of slot 1: its positions
// are in that printer's dots already and must not move when the start-up
// switches from the default printer to it.
TEST_F(ShopPrinters, DesignOnAnotherSlotKeepsThePositionsOfItsOwnResolution)
{
    editDesignFile({{57, QStringLiteral("Inkjet")}});
    ASSERT_EQ(load(system), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(doc->printers().printer()->name(), QStringLiteral("Inkjet"));
    EXPECT_EQ(doc->printers().currentSlot(), 1);
    const design::SheetDesign &d = doc->design();
    EXPECT_EQ(d.soeOffsetX, 299);
    EXPECT_EQ(d.photoX, 645);
    EXPECT_EQ(d.logoY, -322);
    EXPECT_EQ(d.savedDpiX, 360);

    // Saved on the default printer instead: moved from 360 to 600 dpi once.
    editDesignFile({{57, QStringLiteral("通常使うプリンタ")}});
    ASSERT_EQ(load(system), Outcome::Continue);
    EXPECT_EQ(doc->printers().printer()->name(), QStringLiteral("Laser"));
    EXPECT_EQ(doc->editDesign().soeOffsetX, 498); // 498.3
    EXPECT_EQ(doc->editDesign().savedDpiX, 600);

    // Then picking slot 1 moves them from 600 to 360 dpi.
    ASSERT_EQ(doc->printers().selectEntry(1, doc->editDesign()), Outcome::Continue);
    EXPECT_EQ(doc->editDesign().soeOffsetX, 299);
    EXPECT_EQ(doc->editDesign().savedDpiX, 360);
}

// The design is saved with the printer it ended up on: a printer that is
// gone is reported at one start, not at every start.
TEST_F(ShopPrinters, ExitSavesTheDesignWithThePrinterItIsOn)
{
    editDesignFile({{57, QStringLiteral("Gone")}});
    ASSERT_EQ(load(system), Outcome::Continue);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
        QStringLiteral("使用したプリンタ [Gone] がみつかりません。\r\n"
                       "プリンタ１ [通常使うプリンタ] で代用します。"));
    core::runExitSteps(steps.writeOnUnload);
    EXPECT_EQ(designFileLines().value(56), QStringLiteral("通常使うプリンタ"));

    messages.shown.clear();
    ASSERT_EQ(load(system), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(doc->printers().selectEntry(1, doc->editDesign()), Outcome::Continue);
    core::runExitSteps(steps.writeOnUnload);
    EXPECT_EQ(designFileLines().value(56), QStringLiteral("Inkjet"));
}

// The last design's paper cannot be set on the printer: told once, and the
// start ends before anything is written.
TEST_F(ShopPrinters, RefusedPaperEndsTheStart)
{
    system.printers[0].refusedCodes = {13}; // B5 on the default printer
    system.printers[1].refusedCodes = {13};
    for (const QString &printer : {QStringLiteral(""), QStringLiteral("Inkjet")}) {
        messages.shown.clear();
        editDesignFile({{57, printer}});
        EXPECT_EQ(load(system), Outcome::EndProgram) << printer.toStdString();
        ASSERT_EQ(messages.shown.size(), 1u) << printer.toStdString();
        EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("このプリンター/用紙サイズではご使用いただけません。"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("プリンタ/用紙不適合"));
    }
}

// A design that chose no recent paper takes its paper from the catalogue;
// one the catalogue no longer has gives way to the first recent paper
// rather than a sheet of no size.
TEST_F(StartUpSteps, DesignWithoutRecentPaperFindsItsPaperOrTakesTheFirstRecentOne)
{
    platform::HostPrinterSystem host(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdfFolder.path());
    struct Case {
        QString name;
        int slot, width, height;
    };
    for (const Case &c : {Case {QStringLiteral("A３判"), -1, 420, 297},
             Case {QStringLiteral("無い紙"), 0, 257, 182}}) {
        editDesignFile({{25, QStringLiteral("-1 ")}, {28, '"' + c.name + '"'}});
        ASSERT_EQ(load(host), Outcome::Continue) << c.name.toStdString();
        const catalog::PaperDef &paper = doc->editDesign().currentPaper;
        EXPECT_EQ(doc->editDesign().paperSlot, c.slot) << c.name.toStdString();
        EXPECT_EQ(paper.width, c.width) << c.name.toStdString();
        EXPECT_EQ(paper.height, c.height) << c.name.toStdString();
        EXPECT_FALSE(doc->printers().geometry().paperRefused);
        EXPECT_GT(doc->printers().geometry().pageWidthDots, 0);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A damaged paper catalogue ends the loading before the recent papers and
// the design are read, so the exit steps never run on half a state.
TEST_F(StartUpSteps, DamagedPaperCatalogueEndsTheLoading)
{
    write(QStringLiteral("PAPER.SDT"), "garbage\r\n 3 \r\n");
    platform::HostPrinterSystem host(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdfFolder.path());
    EXPECT_EQ(load(host), Outcome::EndProgram);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text, QStringLiteral("用紙データファイル [PAPER.SDT] が壊れています。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル異常"));
    EXPECT_TRUE(doc->editDesign().currentPaper.name.isEmpty()); // NOSHI.DEF was not read
}

} // namespace

// The data folder gone at exit (a shared disk unplugged): nothing can be
// written, and the operator hears of each file instead of losing the run's
// changes in silence.
TEST_F(StartUpSteps, ExitWritesThatFailAreTold)
{
    platform::HostPrinterSystem host(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdfFolder.path());
    ASSERT_EQ(load(host), Outcome::Continue);
    ASSERT_TRUE(QDir(paths.dataFolder()).removeRecursively());
    core::runExitSteps(steps.writeOnUnload);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("ファイル [paper.his] に書き込めませんでした。")));
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("ファイル [omote.his] に書き込めませんでした。")));
    EXPECT_TRUE(messages.shown[2].text.startsWith(
        QStringLiteral("ファイル [NOSHI.DEF] に書き込めませんでした。")));
    EXPECT_EQ(messages.shown[2].title, QStringLiteral("ファイル異常"));
}
