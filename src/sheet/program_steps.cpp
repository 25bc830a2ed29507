#include "sheet/program_steps.h"

#include "design/last_design_file.h"
#include "platform/file_check.h"
#include "sheet/design_files.h"
#include "sheet/print_history_steps.h"

#include <QDate>

namespace yk::sheet {

using core::Outcome;

void addProgramSteps(core::MainWindowSteps &steps, SheetDocument &doc)
{
    steps.findPrinters.push_back([&doc] { return doc.printers().enumeratePrinters(); });

    steps.readSettingsAndCatalogues.push_back([&doc] {
        ShopData &data = doc.data();
        if (readSettingsAndPapers(data, doc.messages(), DamagedSettings::GoOn)
            == Outcome::EndProgram)
            return Outcome::EndProgram;
        pictures::loadPictureMap(data.pictureMap, data.paths, doc.messages());
        readCatalogues(data, doc.messages());
        // The design the window starts with takes the settings' defaults.
        doc.setDesign(freshDesign(data.settings));
        purgeOldHistoryPhotos(data, doc.messages(), QDate::currentDate());
        doc.printers().validateSlotPrinters(data.settings);
        return doc.printers().fillPrinterList(doc.editDesign());
    });

    steps.readLastState.push_back([&doc] {
        readRecentLists(doc.data());
        doc.setDesign(readLastDesign(doc.data(), doc.messages()));
        return Outcome::Continue;
    });

    // A paper the printer cannot take ends the start (the operator has been
    // told); the next start offers to drop the last design.
    steps.finishLoading.push_back([&doc] {
        if (doc.applyDesignToPrinter() == Outcome::EndProgram)
            return Outcome::EndProgram;
        doc.layOutAll();
        return Outcome::Continue;
    });

    steps.writeOnUnload.push_back([&doc] {
        ShopData &data = doc.data();
        // The design is saved with the printer it is now on, so a stand-in
        // for a printer that is gone is told only once.
        doc.editDesign().designPrinter = doc.printers().getPrinter();
        QString error;
        if (!data.recentPapers.save(data.paths.file(catalog::RecentPapers::kFileName), &error))
            tellWriteFailed(doc.messages(), catalog::RecentPapers::kFileName, error);
        error.clear();
        if (!data.recentInscriptions.save(
                data.paths.file(catalog::RecentInscriptions::kFileName), &error))
            tellWriteFailed(doc.messages(), catalog::RecentInscriptions::kFileName, error);
        error.clear();
        // A NOSHI.DEF that is there but cannot be read (told at the start)
        // is the shop's to mend: it is not replaced.
        const QString lastDesign = data.paths.file(QStringLiteral("NOSHI.DEF"));
        if (platform::checkDataFile(lastDesign, platform::kMaxTextDataBytes).damaged())
            return;
        if (!design::saveLastDesign(lastDesign, doc.design(), &error))
            tellWriteFailed(doc.messages(), QStringLiteral("NOSHI.DEF"), error);
    });
}

void addAutomaticBackupStep(core::MainWindowSteps &steps, SheetDocument &doc,
    std::function<backup::AutomaticBackupEnvironment()> environment)
{
    steps.finishLoading.push_back([&doc, environment = std::move(environment)] {
        const ShopData &data = doc.data();
        backup::runAutomaticBackups(data.paths, data.settings, doc.messages(), environment());
        return Outcome::Continue;
    });
}

} // namespace yk::sheet
