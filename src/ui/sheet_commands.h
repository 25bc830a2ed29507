#pragma once
// The main window's commands on the sheet itself: "文字消去" with its undo
// (Ctrl+Z), "全消去", "カード", the photograph's buttons, dragging elements
// on the preview and the zoom window on a double-click.

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

// Connects the commands to the window's widgets (found by their names).
// The settings store, when given, says whether "全消去" also goes back to
// the first printer.
void wireSheetCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings);

} // namespace yk::ui
