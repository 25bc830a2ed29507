#include "cli/printer_choice.h"
#include "platform/simulated_printer.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;

namespace {

platform::SimulatedPrinterConfig printer(const QString &name, int dpi)
{
    platform::SimulatedPrinterConfig c;
    c.name = name;
    c.papers = {{11, 1480, 2100, QStringLiteral("A5")},
                {9, 2100, 2970, QStringLiteral("A4")},
                {8, 2970, 4200, QStringLiteral("A3")}};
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
        settings.printerSlots[1].deviceName = "Shop";
        settings.printerSlots[1].displayName = "店のプリンタ";
        design.currentPaper.name = "A4";
        design.currentPaper.width = 210;
        design.currentPaper.height = 297;
    }

    bool choose(const QString &name, print::PrinterSelection &selection)
    {
        return cli::choosePrinter(selection, settings, system, name, design, messages);
    }
};

} // namespace

TEST(PrinterChoice, ByListEntryBySystemNameOrSlotZero)
{
    struct Case {
        QString name;
        QString printer;
        int slot;
    } cases[] = {
        {"", "Office", 0},                       // slot 0: the system default
        {"通常使うプリンタ", "Office", 0},        // slot 0's entry by its text
        {"店のプリンタ", "Shop", 1},              // slot 1's entry
        {"Shop", "Shop", 0},                      // a system printer by its own name
    };
    for (const Case &c : cases) {
        Choice f;
        print::PrinterSelection selection(f.system, f.settings, f.messages);
        ASSERT_TRUE(f.choose(c.name, selection)) << c.name.toStdString();
        EXPECT_EQ(selection.printer()->name(), c.printer) << c.name.toStdString();
        EXPECT_EQ(selection.currentSlot(), c.slot) << c.name.toStdString();
        EXPECT_FALSE(selection.geometry().paperRefused);
        EXPECT_TRUE(f.messages.shown.empty());
    }
}

TEST(PrinterChoice, DraggedPositionsMoveToThePrinterResolution)
{
    Choice f;
    f.design.savedDpiX = f.design.savedDpiY = 300;
    f.design.omoteOffsetY = 30;
    f.design.logoX = -50;
    print::PrinterSelection selection(f.system, f.settings, f.messages);
    ASSERT_TRUE(f.choose("Shop", selection));
    EXPECT_EQ(f.design.omoteOffsetY, 60);
    EXPECT_EQ(f.design.logoX, -100);
    EXPECT_EQ(f.design.savedDpiX, 600);
}

TEST(PrinterChoice, UnknownPrinterPaperWithoutSizeAndRefusedPaperFail)
{
    {
        Choice f;
        print::PrinterSelection selection(f.system, f.settings, f.messages);
        EXPECT_FALSE(f.choose("office", selection)); // names are compared exactly
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].title, QStringLiteral("プリンタ名エラー"));
        EXPECT_TRUE(f.messages.shown[0].text.contains("Office, Shop"));
    }
    {
        Choice f;
        f.design.currentPaper.width = 0;
        print::PrinterSelection selection(f.system, f.settings, f.messages);
        EXPECT_FALSE(f.choose("", selection));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_TRUE(f.messages.shown[0].text.contains("大きさがわかりません"));
    }
    {
        Choice f;
        for (auto &p : f.system.printers)
            p.refusedCodes = {8, 9, 11, 256};
        print::PrinterSelection selection(f.system, f.settings, f.messages);
        EXPECT_FALSE(f.choose("", selection));
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text,
                  QStringLiteral("このプリンター/用紙サイズではご使用いただけません。"));
    }
}
