#pragma once
// Runs a dialog modally at the place it had when it last closed (kept under
// its key in the settings store; no store, no placement).

#include "core/settings_store.h"
#include "ui/window_placement.h"

#include <QDialog>

namespace yk::ui {

inline int execPlaced(QDialog &dialog, core::SettingsStore *settings, const QString &key)
{
    if (settings)
        restoreWindowPlacement(*settings, key, &dialog);
    const int result = dialog.exec();
    if (settings)
        saveWindowPlacement(*settings, key, &dialog);
    return result;
}

} // namespace yk::ui
