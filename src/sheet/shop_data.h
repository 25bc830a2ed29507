#pragma once
// The shop's data for a run: where it lives, the system settings, the paper
// catalogue and the recent papers and inscriptions. The program reads it at
// start-up and writes the recent lists back at exit; yuikaza-render reads it
// once and writes nothing.

#include "catalog/inscription_lists.h"
#include "catalog/paper_catalogue.h"
#include "catalog/phrase_list.h"
#include "catalog/recent_inscriptions.h"
#include "catalog/recent_papers.h"
#include "core/app_paths.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "core/outcome.h"
#include "design/design_record.h"
#include "pictures/picture_map.h"
#include "settings/settings_file.h"

namespace yk::sheet {

struct ShopData {
    explicit ShopData(core::AppPaths p)
        : paths(std::move(p))
    {
    }

    core::AppPaths paths;
    core::AppSettings settings;
    catalog::PaperCatalogue papers;
    catalog::RecentPapers recentPapers;
    catalog::RecentInscriptions recentInscriptions;
    // Which picture file stands at which place of the picture lists.
    pictures::PictureMap pictureMap;
    catalog::InscriptionLists inscriptions; // OMOTE.SDT and BUNS.SDT
    catalog::PhraseList phrases; // CSTR.DIC
    // The shop's photo brightness offset (CUSTOM/PtBright of the per-user
    // store), added to every photo's own brightness.
    int photoBrightnessOffset = 5;
};

// The faces a design without its own gets, from the system settings.
design::DefaultFaces defaultFaces(const core::AppSettings &settings);

// The text inks of a design that NOSHI.INI keeps.
core::DesignInks designInks(const design::SheetDesign &design);

// Makes the data folder ready as the program's start does: the folder
// itself, the seeded picture folders, the sub-folders and every missing data
// file from its built-in default. Nothing that exists is changed.
bool prepareDataFolder(const core::AppPaths &paths, core::Messages &messages);

// How a damaged NOSHI.INI is taken: the program goes on with its defaults
// (the operator has been told); a script's sheet must not be printed from
// settings other than the shop's own without noticing.
enum class DamagedSettings { GoOn, Stop };

// NOSHI.INI, then PAPER.SDT (a damaged header ends the reading), and the
// shop's external-character font taken up. EndProgram when the data cannot
// be used; the operator has been told.
core::Outcome readSettingsAndPapers(
    ShopData &data, core::Messages &messages, DamagedSettings damaged);

// CSTR.DIC, OMOTE.SDT and BUNS.SDT: the catalogues only the window's
// dialogs use.
void readCatalogues(ShopData &data, core::Messages &messages);

// paper.his and omote.his, after the catalogues.
void readRecentLists(ShopData &data);

// A design as the main window prepares one before a record is read into it:
// the default faces, the default centring and item spacing, no offsets.
design::SheetDesign freshDesign(const core::AppSettings &settings);

// Tells the operator that a data file could not be written (the old file
// stays whole, but what the run changed is lost).
void tellWriteFailed(core::Messages &messages, const QString &fileName, const QString &error);

} // namespace yk::sheet
