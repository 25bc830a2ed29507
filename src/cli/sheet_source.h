#pragma once
// What yuikaza-render reads before it can draw a sheet, as the program's own
// start reads it: the data folder made ready, NOSHI.INI, the paper catalogue
// and the recent papers, then the design (a design record file like NOSHI.DEF
// or a pattern file) with its paper found again in the catalogue.
//
// Every failure is reported through Messages in the program's words and
// returns nothing; the caller then ends with a failure status.

#include "catalog/paper_catalogue.h"
#include "catalog/recent_papers.h"
#include "core/app_paths.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "design/sheet_design.h"

#include <optional>

namespace yk::cli {

struct DataSet {
    explicit DataSet(core::AppPaths p) : paths(std::move(p)) {}

    core::AppPaths paths;
    core::AppSettings settings;
    catalog::PaperCatalogue catalogue;
    catalog::RecentPapers recentPapers;
};

// Makes the data folder ready as the program's start does: the folder
// itself, the seeded picture folders, the sub-folders and every missing data
// file from its built-in default. Nothing that exists is changed.
bool prepareDataFolder(const core::AppPaths &paths, core::Messages &messages);

// Reads NOSHI.INI, PAPER.SDT and paper.his of a prepared data folder. A
// damaged file is an error here, where the program would go on with its
// defaults: a shop's automation must not print a sheet from settings other
// than its own without noticing.
std::optional<DataSet> loadDataSet(const core::AppPaths &paths, core::Messages &messages);

enum class DesignFileKind { Record, Pattern };

struct LoadedDesign {
    design::SheetDesign design;
    DesignFileKind kind = DesignFileKind::Record;
    QString path;
    int version = 0;                    // of the record read
    std::optional<int> catalogueIndex;  // where the paper was found again
};

// Reads the design file at path (a pattern file when its first line says so,
// otherwise a design record) into a design prepared as the main window's
// start prepares it.
std::optional<LoadedDesign> loadDesign(const DataSet &data, const QString &path,
                                       core::Messages &messages);

// The four default faces of the settings, as the design record's reader
// needs them.
design::DefaultFaces defaultFaces(const core::AppSettings &settings);

} // namespace yk::cli
