/*
 * Checks how cli::choosePrinter resolves a command-line printer name against a simulated printer
 * system and the shop's printer slots, rescales the design's dragged positions to the chosen
 * printer's resolution, and reports failures through scripted messages. The Choice fixture holds
 * two printers, Office at 300 dpi as the system default and Shop at 600 dpi, slot 1 naming Shop,
 * and an A4 design. Each choose() call builds fresh shop data and a document from those fields, so
 * a test edits the fields first and calls choose last.
 */
#include "cli/printer_choice.h"
#include "platform/simulated_printer.h"
#include "sheet/sheet_document.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;

namespace {

// Every simulated printer offers the same three papers; the refusal test further down refuses
// their codes by number.
platform::SimulatedPrinterConfig printer(const QString &name, int dpi)
{
    platform::SimulatedPrinterConfig c;
    c.name = name;
    c.papers = {{11, 1480, 2100, QStringLiteral("A5")}, {9, 2100, 2970, QStringLiteral("A4")},
        {8, 2970, 4200, QStringLiteral("A3")}};
    // Office at 300 and Shop at 600 give a factor of 2, which the dragged-positions test relies
    // on.
    c.dpiX = c.dpiY = dpi;
    return c;
}

struct Choice {
    platform::SimulatedPrinterSystem system;
    core::AppSettings settings;
    design::SheetDesign design;
    test::ScriptedMessages messages;

    Choice()
    {
        system.printers = {printer("Office", 300), printer("Shop", 600)};
        system.defaultName = "Office";
        // Slot 1 pairs a display text with the device Shop; that text resolves both as a
        // command-line name and as the design's saved printer.
        settings.printerSlots[1].deviceName = "Shop";
        settings.printerSlots[1].displayName = "店のプリンタ";
        // An A4 design matches a paper that both printers offer, so no paper is refused unless a
        // test changes this.
        design.currentPaper.name = "A4";
        design.currentPaper.width = 210;
        design.currentPaper.height = 297;
    }

    std::unique_ptr<sheet::ShopData> data;
    std::unique_ptr<sheet::SheetDocument> doc;

    // Settings are copied into the data at call time, so edits to settings must come before this
    // call; data is declared before doc, so it is destroyed after it.
    bool choose(const QString &name)
    {
        data = std::make_unique<sheet::ShopData>(core::AppPaths(QStringLiteral("/nonexistent")));
        data->settings = settings;
        doc = std::make_unique<sheet::SheetDocument>(*data, system, messages);
        doc->setDesign(design);
        // A false result comes with a message recorded in messages.
        return cli::choosePrinter(*doc, system, name);
    }
    const print::PrinterSelection &selection() const { return doc->printers(); }
};

} // namespace

TEST(PrinterChoice, ByListEntryBySystemNameOrSlotZero)
{
    struct Case {
        QString name;
        QString printer;
        int slot;
    } cases[] = {
        {"", "Office", 0}, // slot 0: the system default
        {"通常使うプリンタ", "Office", 0}, // slot 0's entry by its text
        {"店のプリンタ", "Shop", 1}, // slot 1's entry
        {"Shop", "Shop", 0}, // a system printer by its own name
    };
    // A fresh fixture for each case keeps one case's choice from carrying into the next.
    for (const Case &c : cases) {
        Choice f;
        ASSERT_TRUE(f.choose(c.name)) << c.name.toStdString();
        EXPECT_EQ(f.selection().printer()->name(), c.printer) << c.name.toStdString();
        EXPECT_EQ(f.selection().currentSlot(), c.slot) << c.name.toStdString();
        EXPECT_FALSE(f.selection().geometry().paperRefused);
        EXPECT_TRUE(f.messages.shown.empty());
    }
}

// Going from 300 to 600 dpi doubles each dragged position and keeps its sign: 30 becomes 60 and
// -50 becomes -100.
TEST(PrinterChoice, DraggedPositionsMoveToThePrinterResolution)
{
    Choice f;
    f.design.savedDpiX = f.design.savedDpiY = 300;
    f.design.omoteOffsetY = 30;
    f.design.logoX = -50;
    ASSERT_TRUE(f.choose("Shop"));
    EXPECT_EQ(f.doc->design().omoteOffsetY, 60);
    EXPECT_EQ(f.doc->design().logoX, -100);
    EXPECT_EQ(f.doc->design().savedDpiX, 600);
}

TEST(PrinterChoice, UnknownPrinterPaperWithoutSizeAndRefusedPaperFail)
{
    {
        Choice f;
        // The error message lists the known printers, joined by a comma and a space in system
        // order.
        EXPECT_FALSE(f.choose("office")); // names are compared exactly
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].title, QStringLiteral("プリンタ名エラー"));
        EXPECT_TRUE(f.messages.shown[0].text.contains("Office, Shop"));
    }
    {
        Choice f;
        // A zero width leaves the paper size unknown, which fails even on the default printer.
        f.design.currentPaper.width = 0;
        EXPECT_FALSE(f.choose(""));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_TRUE(f.messages.shown[0].text.contains("大きさがわかりません"));
    }
    {
        Choice f;
        // Code 256 is refused along with the three listed papers, so no paper is left to fall back
        // to; the message is compared whole.
        for (auto &p : f.system.printers)
            p.refusedCodes = {8, 9, 11, 256};
        EXPECT_FALSE(f.choose(""));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text,
            QStringLiteral("このプリンター/用紙サイズではご使用いただけません。"));
    }
}

// Without a printer on the command line the design's own printer is taken,
// as the program's start takes it: a design saved on slot 1 draws on slot 1.
TEST(PrinterChoice, TheDesignsSavedPrinterWithoutAName)
{
    // With an empty name the design's saved slot 1 text wins, unlike the first case, where an
    // empty name gives slot 0.
    Choice f;
    f.design.designPrinter = QStringLiteral("店のプリンタ");
    ASSERT_TRUE(f.choose(""));
    EXPECT_EQ(f.selection().printer()->name(), QStringLiteral("Shop"));
    EXPECT_EQ(f.selection().currentSlot(), 1);
    EXPECT_TRUE(f.messages.shown.empty());
}
