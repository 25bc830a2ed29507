#pragma once
// The printer the program prints on: the printer slots' list, the selected
// slot, the current printer and its page set up for the current paper (the
// design's). One instance lives for the run. Whatever changes the printer or
// the paper leaves the sheet to be laid out again by the caller.
//
// At start-up: enumeratePrinters (before the settings are read),
// validateSlotPrinters (right after), fillPrinterList (once the catalogues
// are read), applyPaperToPrinter (once the last design is read).

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "core/outcome.h"
#include "design/sheet_design.h"
#include "platform/printer_system.h"
#include "print/paper_setup.h"
#include "print/print_origin.h"
#include "print/printer_list.h"

#include <memory>

namespace yk::print {

class PrinterSelection {
public:
    PrinterSelection(const platform::PrinterSystem &system, const core::AppSettings &settings,
        core::Messages &messages);
    ~PrinterSelection();

    // Start-up: finds the printers and remembers the default one, which
    // becomes the current printer. With no printer at all the operator is
    // told and the program ends.
    core::Outcome enumeratePrinters();
    // After the settings file was read: the printer names of slots 0 and 1
    // are kept only when installed; slot 0's printer becomes the current one.
    void validateSlotPrinters(core::AppSettings &settings);

    // Rebuilds the list from the slots and selects the current slot's entry.
    core::Outcome fillPrinterList(design::SheetDesign &design);
    // The operator picks entry `index` of the list.
    core::Outcome selectEntry(int index, design::SheetDesign &design);
    // Makes the slot current, switches to its printer and sets it up for the
    // design's paper. When the resolution changes, the design's positions
    // kept in dots move to the new one.
    core::Outcome selectPrinterSlot(int slot, design::SheetDesign &design);
    // Makes the printer of exactly this name current; false (and the current
    // printer stays) when there is none.
    bool selectPrinterByName(const QString &name);

    // The resolution the design's dot positions are in now (0, 0 when it is
    // not known). A design just read keeps them in the resolution it was
    // saved at, not in the dots of the printer selected before it; the next
    // slot switch moves them from this one.
    void setDesignResolution(int dpiX, int dpiY);

    // The name a design stores for the selected entry.
    QString getPrinter() const;
    // Selects the entry a stored design names; a name not in the list is
    // reported and the first entry stands in.
    core::Outcome setPrinter(const QString &name, design::SheetDesign &design);

    // The design's paper has just changed from previousPaper: a paper that
    // names its printer selects it, then the printer is set up for the paper.
    core::Outcome changePaper(design::SheetDesign &design, const catalog::PaperDef &previousPaper);

    // Sets the current printer up for the paper and measures the page.
    core::Outcome applyPaperToPrinter(const catalog::PaperDef &paper);

    // Where the sheet's top-left corner lies on the current printer page.
    PrintOrigin printOrigin(const catalog::PaperDef &paper) const;

    const PrinterList &list() const { return list_; }
    // The printers the slots can name (the printer settings list them).
    const platform::PrinterSystem &system() const { return system_; }
    int currentSlot() const { return currentSlot_; }
    const QString &defaultPrinter() const { return defaultPrinter_; }
    platform::PrinterDevice *printer() const { return printer_.get(); }
    const PrintGeometry &geometry() const { return setup_.geometry; }
    const StandardPaperCodes &standardCodes() const { return setup_.standardCodes; }

private:
    // Selects a list entry; a different entry runs selectPrinterSlot.
    core::Outcome selectIndex(int index, design::SheetDesign &design);
    const core::PrinterSlot &slot(int i) const;

    const platform::PrinterSystem &system_;
    const core::AppSettings &settings_;
    core::Messages &messages_;
    PrinterList list_;
    int currentSlot_ = 0;
    QString defaultPrinter_;
    std::unique_ptr<platform::PrinterDevice> printer_;
    PaperSetup setup_;
    int previousDpiX_ = 0;
    int previousDpiY_ = 0;
};

} // namespace yk::print
