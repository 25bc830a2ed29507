#pragma once
// The composing window's "パターン" command: the pattern list over the
// window, and a pattern it loaded applied to the sheet.

#include "core/settings_store.h"
#include "sheet/sheet_document.h"

namespace yk::ui {

class MainWindow;

// Connects cmdPattern. `settings` keeps placements and the pattern-file
// folder (may be null).
void wirePatternCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings);

// The command itself: a thumbnail of the preview for a pattern registered
// now, the dialog, and the loaded pattern (if any) made the current sheet
// with "背景なし印刷" off. True when a pattern was loaded.
bool runPatternCommand(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings);

} // namespace yk::ui
