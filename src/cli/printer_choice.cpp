#include "cli/printer_choice.h"

#include "print/printer_list.h"

namespace yk::cli {

namespace {

const QString kPrinterNameTitle = QStringLiteral("プリンタ名エラー");

// The slot whose list entry has exactly this text; -1 for none.
int slotOfEntry(const core::AppSettings &settings, const QString &name)
{
    const print::PrinterList list = print::PrinterList::fromSlots(settings.printerSlots);
    const int index = list.firstIndexOfText(name);
    return index < 0 ? -1 : list.entries()[index].slot;
}

} // namespace

bool choosePrinter(
    sheet::SheetDocument &doc, const platform::PrinterSystem &system, const QString &name)
{
    print::PrinterSelection &selection = doc.printers();
    core::AppSettings &settings = doc.data().settings;
    core::Messages &messages = doc.messages();
    if (selection.enumeratePrinters() == core::Outcome::EndProgram)
        return false;
    selection.validateSlotPrinters(settings);

    const catalog::PaperDef &paper = doc.design().currentPaper;
    if (paper.width <= 0 || paper.height <= 0) {
        messages.tell(
            QStringLiteral("用紙 [%1 %2] の大きさがわかりません。用紙一覧にない用紙です。")
                .arg(paper.maker.trimmed(), paper.name.trimmed()),
            QStringLiteral("用紙エラー"), core::MessageIcon::Error);
        return false;
    }

    design::SheetDesign &design = doc.editDesign();
    if (name.isEmpty()) {
        // The printer the design was saved on, as the program's start takes
        // it: the list filled before the design is known, then the design's
        // entry selected and set up for its paper.
        design::SheetDesign before;
        if (selection.fillPrinterList(before) == core::Outcome::EndProgram)
            return false;
        return doc.applyDesignToPrinter() == core::Outcome::Continue;
    }

    core::Outcome outcome = core::Outcome::Continue;
    const int slot = slotOfEntry(settings, name);
    if (slot >= 0) {
        outcome = selection.selectPrinterSlot(slot, design);
    } else if (system.printerNames().contains(name) && selection.selectPrinterByName(name)) {
        // A printer of the system by its own name, with the settings of the
        // first slot, as the light-ink printing switches printers.
        outcome = selection.applyPaperToPrinter(paper);
    } else {
        messages.tell(QStringLiteral("プリンタ [%1] がみつかりません。\n使えるプリンタ: %2")
                          .arg(name, system.printerNames().join(QStringLiteral(", "))),
            kPrinterNameTitle, core::MessageIcon::Error);
        return false;
    }
    doc.refreshPage();
    if (outcome == core::Outcome::EndProgram || doc.page().geometry.paperRefused)
        return false; // the set-up told the operator already
    const print::PrintGeometry &g = doc.page().geometry;
    design.rescaleToPrinter(g.dotsPerInchX, g.dotsPerInchY);
    return true;
}

} // namespace yk::cli
