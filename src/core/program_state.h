#pragma once
// What lives for the whole run of the program: the system settings, the
// paper catalogue and recent papers, and the one current sheet design. The
// start-up reads them in their fixed order; the exit writes back what the run
// changed.

#include "catalog/paper_catalogue.h"
#include "catalog/recent_papers.h"
#include "core/app_paths.h"
#include "core/app_settings.h"
#include "core/main_window_steps.h"
#include "core/settings_file.h"
#include "core/messages.h"
#include "design/sheet_design.h"

#include <QStringList>

namespace yk::core {

struct ProgramState {
    AppSettings settings;
    catalog::PaperCatalogue papers;
    catalog::RecentPapers recentPapers;
    QStringList recentInscriptions;
    design::SheetDesign design;
};

// The faces a design without its own gets, from the system settings.
design::DefaultFaces defaultFaces(const AppSettings &settings);

// The text inks of the current design that NOSHI.INI keeps.
DesignInks designInks(const design::SheetDesign &design);

// Fills the main window's reading and writing steps with the data files of
// the state. The state and the paths must outlive the steps.
void addDataFileSteps(MainWindowSteps &steps, ProgramState &state, const AppPaths &paths,
                      Messages &messages);

} // namespace yk::core
