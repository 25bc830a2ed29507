#pragma once
// The main window's commands over the catalogues and the typefaces: the
// inscription's "選択" and "新規" (SelectOmote), "辞書" and "文字書体"; and
// the window's text boxes keeping the shop's external characters.

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

// Connects the commands; called once from the window's constructor. The
// settings store keeps the dialogs' places (none without one).
void wireCatalogCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings);

// SelectOmote: mode 0 the inscription list, 1 direct entry. A text chosen,
// typed or registered becomes the sheet's inscription and the front of the
// recent ones.
void selectOmote(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings, int mode);

// "辞書": a phrase or external character replaces the selection of the text
// box that had the focus last; a beep when panel 0 is not shown or no box
// had the focus.
void insertFromDictionary(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings);

// "文字書体": the font dialog, then every text laid out and drawn again.
void chooseTextFonts(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings);

} // namespace yk::ui
