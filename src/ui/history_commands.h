#pragma once
// "履歴" in the main window's commands: the print history browser, a sheet
// chosen there loaded as a pattern is, and printed again on "再印刷".

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

// Adds the "履歴" button (cmdHistory) to the commands and connects it.
void wireHistoryCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings);

// Opens the history; true when a sheet was loaded.
bool runHistoryCommand(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings);

} // namespace yk::ui
