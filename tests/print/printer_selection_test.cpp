// The printer slots, the printer list and the current printer.

#include "print/printer_selection.h"

#include "print/sim_printers.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::print;

namespace {

// Three system printers, two of them differing only in letter case.
struct Shop {
    // This sets up three printers: "Inkjet" (the default inkjet resolution, 360 dpi per the tests
    // below), "inkjet" at 720 and "Laser" at 600, with Laser as the system default and an
    // A4-landscape paper.
    Shop()
    {
        platform::SimulatedPrinterConfig fine = test::inkjet(QStringLiteral("inkjet"));
        fine.dpiX = fine.dpiY = 720;
        platform::SimulatedPrinterConfig laser = test::inkjet(QStringLiteral("Laser"));
        laser.dpiX = laser.dpiY = 600;
        system.printers = {test::inkjet(QStringLiteral("Inkjet")), fine, laser};
        system.defaultName = QStringLiteral("Laser");
        design.currentPaper = test::paper(297, 210);
    }
    // Tests write slots through this reference before enumerating and filling, so the selection
    // reads the slots as configured.
    core::PrinterSlot &slot(int i) { return settings.printerSlots[static_cast<size_t>(i)]; }
    QString current() const
    {
        // Gives an empty string when there is no current printer.
        return selection.printer() ? selection.printer()->name() : QString();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const PrinterListEntry &e : selection.list().entries())
            t.append(e.text);
        return t;
    }

    platform::SimulatedPrinterSystem system;
    core::AppSettings settings;
    test::ScriptedMessages messages;
    design::SheetDesign design;
    // Members are built in declaration order, so the selection is declared last, after the system,
    // settings and message sink it is given.
    PrinterSelection selection {system, settings, messages};
};

TEST(PrinterSelection, ListHasAnEntryPerConfiguredSlot)
{
    struct Case {
        QString display0, device0;
        QString first;
    };
    // Slot 0's text is its display name only when it also names a device; with no device it shows
    // the system default's label, and with a device alone, the device name.
    const Case cases[] = {
        {"", "", "通常使うプリンタ"},
        {"事務所", "", "通常使うプリンタ"}, // no printer named: the system default
        {"", "Laser", "Laser"},
        {"事務所", "Laser", "事務所"},
    };
    for (const Case &c : cases) {
        Shop shop;
        shop.slot(0).displayName = c.display0;
        shop.slot(0).deviceName = c.device0;
        // Slot 1 has only a device name and shows it. Slot 2 stays empty and gets no entry, so
        // slot 3 fills the third entry and records its slot number.
        shop.slot(1).deviceName = QStringLiteral("Inkjet");
        shop.slot(3).displayName = QStringLiteral("店頭");
        shop.slot(3).deviceName = QStringLiteral("inkjet");
        ASSERT_EQ(shop.selection.enumeratePrinters(), core::Outcome::Continue);
        ASSERT_EQ(shop.selection.fillPrinterList(shop.design), core::Outcome::Continue);
        EXPECT_EQ(shop.texts(), (QStringList {c.first, "Inkjet", "店頭"}));
        EXPECT_EQ(shop.selection.list().entries()[2].slot, 3);
        EXPECT_EQ(shop.selection.list().selected(), 0);
        // In every case the current printer is Laser, either named by slot 0 or as the system
        // default.
        EXPECT_EQ(shop.current(), "Laser");
    }
}

TEST(PrinterSelection, SelectingASlotSwitchesPrinterAndFallsBackToTheFirstEntry)
{
    Shop shop;
    shop.slot(1).deviceName = QStringLiteral("Inkjet");
    shop.slot(2).deviceName = QStringLiteral("Gone");
    shop.selection.enumeratePrinters();
    shop.selection.fillPrinterList(shop.design);

    shop.selection.selectEntry(1, shop.design);
    EXPECT_EQ(shop.selection.currentSlot(), 1);
    EXPECT_EQ(shop.current(), "Inkjet");
    // Switching the slot re-measures the geometry: 360 is Inkjet's resolution.
    EXPECT_EQ(shop.selection.geometry().dotsPerInchX, 360);

    // A slot whose printer is gone leaves the current printer in place.
    shop.selection.selectEntry(2, shop.design);
    EXPECT_EQ(shop.selection.currentSlot(), 2);
    EXPECT_EQ(shop.current(), "Inkjet");

    // The selected slot's entry disappears: the first entry is selected.
    shop.slot(2) = {};
    shop.selection.fillPrinterList(shop.design);
    EXPECT_EQ(shop.selection.list().selected(), 0);
    EXPECT_EQ(shop.selection.currentSlot(), 0);
    EXPECT_EQ(shop.current(), "Laser");
    EXPECT_TRUE(shop.messages.shown.empty());
}

TEST(PrinterSelection, PrinterNamesAreComparedExactly)
{
    Shop shop;
    shop.selection.enumeratePrinters();
    // Names match only in exact letter case, so "INKJET" is not found and the current printer
    // stays.
    EXPECT_TRUE(shop.selection.selectPrinterByName(QStringLiteral("inkjet")));
    EXPECT_EQ(shop.current(), "inkjet");
    EXPECT_TRUE(shop.selection.selectPrinterByName(QStringLiteral("Inkjet")));
    EXPECT_EQ(shop.current(), "Inkjet");
    EXPECT_FALSE(shop.selection.selectPrinterByName(QStringLiteral("INKJET")));
    EXPECT_EQ(shop.current(), "Inkjet");
}

TEST(PrinterSelection, DesignStoresTheEntrysNameAndFindsItAgain)
{
    Shop shop;
    shop.slot(0).deviceName = QStringLiteral("Laser");
    shop.slot(1).deviceName = QStringLiteral("Inkjet");
    shop.slot(3).displayName = QStringLiteral("店頭");
    shop.slot(3).deviceName = QStringLiteral("inkjet");
    shop.selection.enumeratePrinters();
    shop.selection.fillPrinterList(shop.design);

    // Slot 0 stores the system default's name even when it names a printer.
    EXPECT_EQ(shop.selection.getPrinter(), "通常使うプリンタ");
    shop.selection.selectEntry(1, shop.design);
    EXPECT_EQ(shop.selection.getPrinter(), "Inkjet");
    shop.selection.selectEntry(2, shop.design);
    EXPECT_EQ(shop.selection.getPrinter(), "店頭");

    // setPrinter looks up entry texts: the default label and an empty name both go to slot 0,
    // while "店頭" goes to slot 3 and its printer "inkjet".
    shop.selection.setPrinter(QStringLiteral("通常使うプリンタ"), shop.design);
    EXPECT_EQ(shop.selection.currentSlot(), 0);
    shop.selection.setPrinter(QStringLiteral("店頭"), shop.design);
    EXPECT_EQ(shop.selection.currentSlot(), 3);
    EXPECT_EQ(shop.current(), "inkjet");
    shop.selection.setPrinter(QString(), shop.design);
    EXPECT_EQ(shop.selection.currentSlot(), 0);
    EXPECT_TRUE(shop.messages.shown.empty());

    shop.selection.selectEntry(1, shop.design);
    shop.selection.setPrinter(QStringLiteral("inkjet"), shop.design); // a printer, not an entry
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    // The message names the missing name and the slot-one printer used instead, and selection
    // falls back to slot 0.
    EXPECT_EQ(shop.messages.shown[0].text,
        QStringLiteral("使用したプリンタ [inkjet] がみつかりません。\r\n"
                       "プリンタ１ [Laser] で代用します。"));
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("プリンタ名エラー"));
    EXPECT_EQ(shop.messages.shown[0].icon, core::MessageIcon::Error);
    EXPECT_EQ(shop.selection.currentSlot(), 0);
}

TEST(PrinterSelection, APaperThatNamesItsPrinterSelectsIt)
{
    Shop shop;
    shop.slot(1).displayName = QStringLiteral("のし");
    shop.slot(1).deviceName = QStringLiteral("Inkjet");
    shop.slot(2).deviceName = QStringLiteral("Laser");
    shop.slot(3).displayName = QStringLiteral("のし");
    shop.slot(3).deviceName = QStringLiteral("inkjet");
    shop.selection.enumeratePrinters();
    shop.selection.fillPrinterList(shop.design);

    struct Step {
        QString printerName;
        int expectedSlot;
    };
    // Each step passes the previous paper, so the step right after a named paper falls back to
    // slot 0 when the new paper names nothing; a second unnamed paper stays there.
    const Step steps[] = {
        {"のし", 3}, // the last entry of that text
        {"Laser", 2},
        {"無い", 2}, // no such entry: the selection stays
        {"", 0}, // the paper before named one: back to the first entry
        {"", 0},
    };
    for (const Step &s : steps) {
        const catalog::PaperDef previous = shop.design.currentPaper;
        // The fourth argument of test::paper names the printer entry the paper asks for.
        shop.design.currentPaper = test::paper(297, 210, 0, s.printerName);
        ASSERT_EQ(shop.selection.changePaper(shop.design, previous), core::Outcome::Continue);
        EXPECT_EQ(shop.selection.currentSlot(), s.expectedSlot) << s.printerName.toStdString();
    }
    EXPECT_TRUE(shop.messages.shown.empty());
}

TEST(PrinterSelection, AnotherResolutionMovesTheDesignsDotPositions)
{
    Shop shop;
    shop.slot(1).deviceName = QStringLiteral("Inkjet"); // 360 dpi
    shop.slot(2).deviceName = QStringLiteral("inkjet"); // 720 dpi
    shop.design.omoteOffsetY = 100;
    shop.design.soeOffsetX = -51;
    shop.design.savedDpiX = shop.design.savedDpiY = 360;
    shop.selection.enumeratePrinters();
    shop.selection.fillPrinterList(shop.design); // the first printer: nothing to move from
    // Offsets scale by the new dpi over the old: 100 × 360 / 600 = 60, and −51 × 0.6 = −30.6,
    // which rounds to −31.
    shop.selection.selectEntry(1, shop.design); // 600 -> 360 dpi
    EXPECT_EQ(shop.design.omoteOffsetY, 60);
    EXPECT_EQ(shop.design.soeOffsetX, -31); // -30.6
    // Doubling the resolution doubles the offsets: 60 becomes 120 and −31 becomes −62; the saved
    // resolution becomes 720.
    shop.selection.selectEntry(2, shop.design); // 360 -> 720 dpi
    EXPECT_EQ(shop.design.omoteOffsetY, 120);
    EXPECT_EQ(shop.design.soeOffsetX, -62);
    EXPECT_EQ(shop.design.savedDpiX, 720);
    shop.selection.selectEntry(2, shop.design); // same resolution: nothing moves
    EXPECT_EQ(shop.design.omoteOffsetY, 120);
}

TEST(PrinterSelection, SettingsKeepOnlyInstalledPrintersForTheFirstTwoSlots)
{
    Shop shop;
    shop.slot(0).deviceName = QStringLiteral("inkjet");
    shop.slot(1).deviceName = QStringLiteral("Gone");
    shop.slot(2).deviceName = QStringLiteral("Gone too");
    shop.selection.enumeratePrinters();
    EXPECT_EQ(shop.selection.defaultPrinter(), "Laser");
    // "inkjet" in slot 0 is installed, so it is kept and becomes current. "Gone" in slot 1 is
    // cleared, while "Gone too" in slot 2 is left untouched.
    shop.selection.validateSlotPrinters(shop.settings);
    EXPECT_EQ(shop.current(), "inkjet");
    EXPECT_EQ(shop.slot(1).deviceName, "");
    EXPECT_EQ(shop.slot(2).deviceName, "Gone too");

    Shop other;
    // The case must match here too: "INKJET" is cleared, and the system default Laser becomes
    // current.
    other.slot(0).deviceName = QStringLiteral("INKJET");
    other.selection.enumeratePrinters();
    other.selection.validateSlotPrinters(other.settings);
    EXPECT_EQ(other.slot(0).deviceName, "");
    EXPECT_EQ(other.current(), "Laser");
}

TEST(PrinterSelection, ADefaultPrinterThatCannotBeOpenedLeavesAnotherCurrent)
{
    Shop shop;
    // The default name matches no listed printer, so the first listed printer, "Inkjet", becomes
    // current, and setting up the paper still proceeds.
    shop.system.defaultName = QStringLiteral("Vanished");
    ASSERT_EQ(shop.selection.enumeratePrinters(), core::Outcome::Continue);
    EXPECT_EQ(shop.current(), "Inkjet");
    EXPECT_EQ(
        shop.selection.applyPaperToPrinter(shop.design.currentPaper), core::Outcome::Continue);
}

TEST(PrinterSelection, NoPrinterAtAllEndsTheProgram)
{
    platform::SimulatedPrinterSystem none;
    core::AppSettings settings;
    test::ScriptedMessages messages;
    PrinterSelection selection(none, settings, messages);
    // With no printers at all, enumeration ends the program after one message.
    EXPECT_EQ(selection.enumeratePrinters(), core::Outcome::EndProgram);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text, QStringLiteral("プリンタが使用できません。ゆいかざを中止します。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("起動不可"));
}

} // namespace
