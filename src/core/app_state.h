#pragma once
// What the program holds about itself for the whole run, created by the start
// routine.

#include "core/app_paths.h"

#include <QDateTime>

namespace yk::core {

struct AppState {
    explicit AppState(AppPaths paths)
        : paths(std::move(paths))
    {
    }

    // The DataFolder and its eight sub-folders.
    AppPaths paths;
    // The end of the previous run (SYSSPX/LFR); the automatic backups compare
    // it with today.
    QDateTime lastExitTime;
    // CUSTOM/PRTPPinit: non-zero makes "clear all" also pick the first printer.
    int printerResetOnClear = 1;
    // CUSTOM/PtBright: added to the photo brightness step before drawing.
    int photoBrightnessOffset = 5;
};

} // namespace yk::core
