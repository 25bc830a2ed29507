#pragma once
// The main window's printing and settings commands: "印刷" and "薄墨印刷"
// run the print job (Ctrl+P and Ctrl+Shift+P press them; "印刷" first offers
// light ink for a condolence inscription), "メンテナンス" opens the system
// settings and re-applies them to the sheet.

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

void wirePrintCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore &settings);

} // namespace yk::ui
