/*
 * Holds the current printer device, the slot list and the measured page for the run. A choice of
 * entry goes selectIndex, then selectEntry, then selectPrinterSlot, which opens the slot's printer
 * through selectPrinterByName and sets it up for the design's paper, filling setup_. The
 * resolution found there is compared with previousDpiX_ and previousDpiY_ to move the design's dot
 * positions. setPrinter and changePaper turn a stored name into a list entry. A slot without a
 * device uses defaultPrinter_, which enumeratePrinters sets.
 */
#include "print/printer_selection.h"

namespace yk::print {

PrinterSelection::PrinterSelection(const platform::PrinterSystem &system,
    const core::AppSettings &settings, core::Messages &messages)
    : system_(system)
    , settings_(settings)
    , messages_(messages)
{
}

PrinterSelection::~PrinterSelection() = default;

// The index is not checked; callers pass currentSlot_, which selectPrinterSlot keeps within
// 0..kPrinterSlots-1.
const core::PrinterSlot &PrinterSelection::slot(int i) const
{
    return settings_.printerSlots[static_cast<size_t>(i)];
}

core::Outcome PrinterSelection::enumeratePrinters()
{
    if (system_.printerNames().isEmpty()) {
        messages_.tell(QStringLiteral("プリンタが使用できません。ゆいかざを中止します。"),
            QStringLiteral("起動不可"), core::MessageIcon::Error);
        return core::Outcome::EndProgram;
    }
    // Kept for slots that name no device; see selectPrinterSlot.
    defaultPrinter_ = system_.defaultPrinterName();
    // A printer listed a moment ago may already be gone; any other will do
    // until the operator picks one.
    if (!selectPrinterByName(defaultPrinter_))
        for (const QString &name : system_.printerNames())
            if (selectPrinterByName(name))
                break;
    return core::Outcome::Continue;
}

void PrinterSelection::validateSlotPrinters(core::AppSettings &settings)
{
    // Slot 0's printer is selected only when core::validatePrinterNames returns true.
    if (core::validatePrinterNames(settings, system_.printerNames()))
        selectPrinterByName(settings.printerSlots[0].deviceName);
}

bool PrinterSelection::selectPrinterByName(const QString &name)
{
    // The printer already open under this name is kept as it is, with no reopening and no loss of
    // its set-up.
    if (printer_ && printer_->name() == name)
        return true;
    std::unique_ptr<platform::PrinterDevice> device = system_.open(name);
    if (!device)
        return false;
    // The current device is replaced only after the new one has opened, so a failed open keeps the
    // old printer.
    printer_ = std::move(device);
    return true;
}

core::Outcome PrinterSelection::fillPrinterList(design::SheetDesign &design)
{
    list_ = PrinterList::fromSlots(settings_.printerSlots);
    // The rebuilt list has nothing selected (-1) and always holds entry 0, so the entry found
    // always differs from the selection and its slot is set up again.
    return selectIndex(list_.indexOfSlot(currentSlot_), design);
}

core::Outcome PrinterSelection::selectEntry(int index, design::SheetDesign &design)
{
    // An index outside the list is ignored and the selection stays.
    if (index < 0 || index >= list_.entries().size())
        return core::Outcome::Continue;
    list_.select(index);
    return selectPrinterSlot(list_.entries()[index].slot, design);
}

core::Outcome PrinterSelection::selectIndex(int index, design::SheetDesign &design)
{
    // Picking the entry already selected does nothing, so the set-up and any refusal message are
    // not repeated.
    if (index == list_.selected())
        return core::Outcome::Continue;
    return selectEntry(index, design);
}

core::Outcome PrinterSelection::selectPrinterSlot(int slotIndex, design::SheetDesign &design)
{
    // An out-of-range slot falls to slot 0.
    if (slotIndex < 0 || slotIndex >= core::AppSettings::kPrinterSlots)
        slotIndex = 0;
    currentSlot_ = slotIndex;
    const QString &device = slot(slotIndex).deviceName;
    // A slot whose printer is gone leaves the current printer in place.
    selectPrinterByName(device.isEmpty() ? defaultPrinter_ : device);
    // A refused paper still continues here; only the end of the program stops before the
    // resolution is recorded.
    if (applyPaperToPrinter(design.currentPaper) == core::Outcome::EndProgram)
        return core::Outcome::EndProgram;

    // The dragged positions are kept in dots of the printer selected before.
    const PrintGeometry &g = setup_.geometry;
    // Example: the positions were in 600 x 600 dots and the new printer measures 300 x 300, so
    // savedDpi becomes 600 x 600 and the design is rescaled to 300 x 300. A zero previous value
    // means the resolution is unknown, and nothing is rescaled.
    if (previousDpiX_ != 0 && previousDpiY_ != 0
        && (previousDpiX_ != g.dotsPerInchX || previousDpiY_ != g.dotsPerInchY)) {
        design.savedDpiX = previousDpiX_;
        design.savedDpiY = previousDpiY_;
        design.rescaleToPrinter(g.dotsPerInchX, g.dotsPerInchY);
    }
    // Recorded on every switch, so the next switch rescales from this printer's resolution.
    previousDpiX_ = g.dotsPerInchX;
    previousDpiY_ = g.dotsPerInchY;
    return core::Outcome::Continue;
}

void PrinterSelection::setDesignResolution(int dpiX, int dpiY)
{
    const bool known = dpiX > 0 && dpiY > 0;
    // If either axis is not positive, both become 0, so the next slot switch rescales nothing.
    previousDpiX_ = known ? dpiX : 0;
    previousDpiY_ = known ? dpiY : 0;
}

QString PrinterSelection::getPrinter() const
{
    return printerNameForDesign(list_, settings_.printerSlots);
}

core::Outcome PrinterSelection::setPrinter(const QString &name, design::SheetDesign &design)
{
    int index = list_.firstIndexOfText(name);
    // A design saved on slot 0 without a display name stores the name of the
    // system default entry even when slot 0 names a printer; that is slot 0.
    if (index < 0 && name == PrinterList::systemDefaultText())
        index = list_.indexOfSlot(0);
    if (index < 0) {
        if (!name.isEmpty()) {
            const QString first
                = list_.entries().isEmpty() ? QString() : list_.entries().front().text;
            messages_.tell(QStringLiteral("使用したプリンタ [") + name
                    + QStringLiteral("] がみつかりません。\r\nプリンタ１ [") + first
                    + QStringLiteral("] で代用します。"),
                QStringLiteral("プリンタ名エラー"), core::MessageIcon::Error);
        }
        index = 0;
    }
    return selectIndex(index, design);
}

core::Outcome PrinterSelection::changePaper(
    design::SheetDesign &design, const catalog::PaperDef &previousPaper)
{
    const catalog::PaperDef &paper = design.currentPaper;
    // By default the current entry stays. A paper that names a printer picks the last entry with
    // that text, and stays put if there is none. A paper without a name that follows one with a
    // name goes back to entry 0.
    int index = list_.selected();
    if (!paper.printerName.isEmpty()) {
        const int bound = list_.lastIndexOfText(paper.printerName);
        if (bound >= 0)
            index = bound;
    } else if (!previousPaper.printerName.isEmpty()) {
        index = 0;
    }
    // Selecting another entry sets its printer up for the paper already.
    if (index != list_.selected() && index >= 0)
        return selectEntry(index, design);
    // When the entry is the same, only the paper set-up runs.
    return applyPaperToPrinter(paper);
}

core::Outcome PrinterSelection::applyPaperToPrinter(const catalog::PaperDef &paper)
{
    // With no printer open, a null pointer is passed; the set-up then reports it and ends the
    // program when the paper has a size.
    return print::applyPaperToPrinter(printer_.get(), paper, slot(currentSlot_), setup_, messages_);
}

PrintOrigin PrinterSelection::printOrigin(const catalog::PaperDef &paper) const
{
    // With no printer, portrait is assumed.
    const platform::PageOrientation orientation
        = printer_ ? printer_->orientation() : platform::PageOrientation::Portrait;
    return computePrintOrigin(paper, slot(currentSlot_), setup_.geometry, orientation);
}

} // namespace yk::print
