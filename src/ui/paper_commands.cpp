/*
 * Wires the main window's paper 選択 button to the paper list and carries out the change of paper.
 * selectPaper() reads レイアウト固定, raises the document's paper-change flag, runs the modal list,
 * applies any paper chosen, tells the document its lists changed, then lowers the flag and
 * unchecks レイアウト固定.
 */
#include "ui/paper_commands.h"

#include "sheet/paper_choice.h"
#include "sheet/sheet_document.h"
#include "ui/main_window.h"
#include "ui/paper_list_dialog.h"
#include "ui/picture_panel_pages.h"
#include "ui/sheet_choice_panel.h"

#include <QCheckBox>

namespace yk::ui {

void wirePaperAndPictureCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings)
{
    new PicturePanelPages(&window, document);
    auto *choice = window.findChild<SheetChoicePanel *>();
    // The picture pages are made in any case; without the choice panel or a settings store the
    // button stays unconnected.
    if (!choice || !settings)
        return;
    QObject::connect(choice, &SheetChoicePanel::selectPaperClicked, &window,
        [&window, &document, settings] { selectPaper(window, document, *settings); });
}

void selectPaper(MainWindow &window, sheet::SheetDocument &document, core::SettingsStore &settings)
{
    auto *choice = window.findChild<SheetChoicePanel *>();
    const bool keepLayout = choice && choice->keepLayout()->isChecked();
    document.setPaperChangeBusy(true);
    const std::optional<catalog::PaperDef> chosen = choosePaper(
        &window, ShopContext {document.data(), settings, document.messages(), &document});
    if (chosen)
        sheet::applyChosenPaper(document, *chosen, keepLayout);
    // The paper editor's picture lists may have been reordered meanwhile.
    document.listsChanged();
    document.setPaperChangeBusy(false);
    if (choice)
        choice->keepLayout()->setChecked(false);
}

} // namespace yk::ui
