#include "print/printer_steps.h"

namespace yk::print {

core::Outcome applyDesignToPrinter(PrinterSelection &selection, design::SheetDesign &design)
{
    // Switching to the design's printer must move its positions from the
    // resolution it was saved at; one saved without it is taken as it is.
    selection.setDesignResolution(design.savedDpiX, design.savedDpiY);
    const int entry = selection.list().selected();
    if (!design.designPrinter.isEmpty()
        && selection.setPrinter(design.designPrinter, design) == core::Outcome::EndProgram)
        return core::Outcome::EndProgram;
    // Another entry has set its printer up for the paper already; a second
    // set-up would only repeat a refusal to the operator.
    if (selection.list().selected() == entry
        && selection.applyPaperToPrinter(design.currentPaper) == core::Outcome::EndProgram)
        return core::Outcome::EndProgram;
    const PrintGeometry &g = selection.geometry();
    design.rescaleToPrinter(g.dotsPerInchX, g.dotsPerInchY);
    selection.setDesignResolution(g.dotsPerInchX, g.dotsPerInchY);
    return core::Outcome::Continue;
}

void addPrinterSteps(core::MainWindowSteps &steps, PrinterSelection &selection,
                     core::ProgramState &state)
{
    steps.findPrinters.push_back([&selection] { return selection.enumeratePrinters(); });
    steps.readSettingsAndCatalogues.push_back([&selection, &state] {
        selection.validateSlotPrinters(state.settings);
        return selection.fillPrinterList(state.design);
    });
    // A paper the printer cannot take ends the start (the operator has been
    // told); the next start offers to drop the last design.
    steps.finishLoading.insert(steps.finishLoading.begin(), [&selection, &state] {
        if (applyDesignToPrinter(selection, state.design) == core::Outcome::EndProgram
            || selection.geometry().paperRefused)
            return core::Outcome::EndProgram;
        return core::Outcome::Continue;
    });
    // The design is saved with the printer it is now on (before NOSHI.DEF is
    // written), so a stand-in for a printer that is gone is told only once.
    steps.writeOnUnload.insert(steps.writeOnUnload.begin(), [&selection, &state] {
        state.design.designPrinter = selection.getPrinter();
    });
}

} // namespace yk::print
