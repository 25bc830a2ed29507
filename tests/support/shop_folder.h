#pragma once
// A shop's data folder made as a new shop's start makes it, and the sheet
// document loaded from it as the main window's start loads it, on the
// built-in "PDF出力" printer alone (no print server is asked).

#include "core/main_window_steps.h"
#include "platform/host_printer_system.h"
#include "platform/simulated_printer.h"
#include "sheet/program_steps.h"
#include "sheet/sheet_document.h"
#include "support/scripted_messages.h"

#include <QTemporaryDir>

#include <memory>

namespace yk::test {

struct ShopFolder {
    QTemporaryDir folder;
    QTemporaryDir pdfFolder;
    core::AppPaths paths {folder.path()};
    ScriptedMessages messages;
    platform::HostPrinterSystem printers;
    sheet::ShopData data {paths};
    std::unique_ptr<sheet::SheetDocument> doc;
    core::MainWindowSteps steps;

    // system: the printers before "PDF出力" (none by default).
    explicit ShopFolder(std::unique_ptr<platform::PrinterSystem> system
        = std::make_unique<platform::SimulatedPrinterSystem>())
        : printers(std::move(system), pdfFolder.path())
    {
        sheet::prepareDataFolder(paths, messages);
    }

    // Runs the window's start-up steps; false when one ended the program.
    bool load()
    {
        doc = std::make_unique<sheet::SheetDocument>(data, printers, messages);
        steps = core::MainWindowSteps {};
        sheet::addProgramSteps(steps, *doc);
        for (const auto *group : {&steps.findPrinters, &steps.readSettingsAndCatalogues,
                 &steps.readLastState, &steps.finishLoading})
            if (core::runStartSteps(*group) == core::Outcome::EndProgram)
                return false;
        return true;
    }
};

} // namespace yk::test
