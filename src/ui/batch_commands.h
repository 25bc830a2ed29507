#pragma once
// "一括印刷" beside the print buttons of the main window: a list of names
// printed one sheet per row (BatchDialog).

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

void wireBatchCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings);

} // namespace yk::ui
