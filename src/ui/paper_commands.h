#pragma once
// The main window's paper and picture commands: "選択" of the paper opens
// the paper list and changes the sheet over to the paper chosen; the
// picture panels show the picture lists and put their pictures on the
// sheet.

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

// Connects the commands to the window's widgets. Without a settings store
// (a window made for a test of its own parts) the paper list stays closed.
void wirePaperAndPictureCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings);

// The paper dialog flow: the paper list over the window with the paper
// change guard on; a paper chosen becomes the sheet's paper
// ("レイアウト固定" keeps the layout in proportion), and "レイアウト固定" is
// unchecked afterwards in every case.
void selectPaper(MainWindow &window, sheet::SheetDocument &document, core::SettingsStore &settings);

} // namespace yk::ui
