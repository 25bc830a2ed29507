/*
 * Connects the main window's inscription, dictionary and font buttons to their dialogs and to
 * updates of the sheet document. A SelectionKeeper event filter on every text box stores the
 * selection in dynamic properties when the focus leaves; insertFromDictionary reads them to
 * restore that selection before inserting a phrase. chooseTextFonts lays out and repaints every
 * text after the font dialog, confirmed or not.
 */
#include "ui/catalog_commands.h"

#include "settings/settings_file.h"
#include "sheet/sheet_document.h"
#include "ui/external_character_input.h"
#include "ui/font_dialog.h"
#include "ui/inscription_entry_dialog.h"
#include "ui/inscription_list_dialog.h"
#include "ui/main_window.h"
#include "ui/phrase_dictionary_dialog.h"
#include "ui/sheet_choice_panel.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace yk::ui {

namespace {

// Dynamic property names set on each text box by the filter and read by insertFromDictionary.
const char *const kSelectionStart = "ykSelectionStart";
const char *const kSelectionLength = "ykSelectionLength";

// A text box forgets its selection when the focus leaves it for a button;
// the dictionary needs the one it had.
class SelectionKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        // Without a selection the caret is stored with length 0, so the phrase goes in at the
        // caret: caret at 5 gives start 5, length 0.
        if (box && event->type() == QEvent::FocusOut) {
            const bool has = box->hasSelectedText();
            box->setProperty(kSelectionStart, has ? box->selectionStart() : box->cursorPosition());
            box->setProperty(kSelectionLength, has ? box->selectionLength() : 0);
        } else if (box && event->type() == QEvent::FocusIn) {
            box->setProperty(kSelectionStart, QVariant());
        }
        // Returns false so the box still handles its own focus events.
        return false;
    }
};

} // namespace

void selectOmote(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings, int mode)
{
    sheet::ShopData &data = doc.data();
    QString text;
    bool apply = false;
    // Mode 0 opens the list; any other mode opens direct entry for an inscription with -1 as its
    // last argument.
    if (mode == 0) {
        apply = chooseInscription(&window, data.inscriptions, data.paths.dataFolder(),
                    doc.messages(), settings, text)
            != InscriptionListDialog::Result::Cancelled;
    } else {
        apply = askInscription(&window, data.inscriptions, data.paths.dataFolder(), doc.messages(),
                    settings, catalog::InscriptionKind::Inscription, text, -1)
            != InscriptionEntryDialog::Result::Cancelled;
    }
    // The text is applied only when the dialog was not cancelled.
    if (apply)
        doc.applyInscription(text);
}

void insertFromDictionary(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    QLineEdit *box = window.focusedTextBox();
    // Beeps when a panel other than 0 is shown or no text box had the focus.
    if (window.activePanel() != 0 || !box) {
        QApplication::beep();
        return;
    }
    sheet::ShopData &data = doc.data();
    const QString phrase = pickPhrase(&window, data.phrases,
        data.paths.file(catalog::PhraseList::kFileName), data.settings, doc.messages(), settings);
    if (phrase.isEmpty())
        return;
    // The selection the box had when the focus left it for the button.
    const QVariant start = box->property(kSelectionStart);
    // Cleared so that a later insert does not reuse this selection.
    box->setProperty(kSelectionStart, QVariant());
    box->setFocus();
    if (start.isValid())
        box->setSelection(start.toInt(), box->property(kSelectionLength).toInt());
    // As typed: the box's own chain runs and the caret ends after the phrase.
    box->insert(phrase);
}

void chooseTextFonts(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    sheet::ShopData &data = doc.data();
    // Given to the font dialog, this writes the settings file with the design's current inks.
    auto saveSettings = [&doc] {
        sheet::ShopData &d = doc.data();
        core::saveSettings(d.paths.file(core::settingsFileName()), d.settings,
            sheet::designInks(doc.design()), doc.messages());
    };
    TextStyles styles = doc.design().styles;
    // The styles are edited on a copy and written back only on confirmation.
    if (chooseFonts(&window, styles, data.settings, saveSettings, settings))
        doc.editDesign().styles = styles;
    // Confirmed or not (the inks may have changed), the texts are laid out
    // and drawn again.
    doc.fitOmoteSize();
    doc.fitFreeTexts();
    doc.updateInscriptionRects();
    doc.relayoutNames();
    doc.updateFreeTextRects();
    doc.updateFree2Rects();
    doc.updatePhotoRects();
    doc.repaint();
}

void wireCatalogCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    // Each command is wired only when its control exists in the window.
    if (auto *choice = window.findChild<SheetChoicePanel *>())
        QObject::connect(choice, &SheetChoicePanel::selectInscriptionClicked, &window,
            [&window, &doc, settings](int mode) { selectOmote(window, doc, settings, mode); });
    if (auto *dic = window.findChild<QPushButton *>(QStringLiteral("cmdDic")))
        QObject::connect(dic, &QPushButton::clicked, &window,
            [&window, &doc, settings] { insertFromDictionary(window, doc, settings); });
    if (auto *font = window.findChild<QPushButton *>(QStringLiteral("cmdFont")))
        QObject::connect(font, &QPushButton::clicked, &window,
            [&window, &doc, settings] { chooseTextFonts(window, doc, settings); });
    // The filter is owned by the window; one instance serves every text box.
    auto *keeper = new SelectionKeeper(&window);
    for (QLineEdit *box : window.textBoxes()) {
        keepExternalCharacters(box);
        box->installEventFilter(keeper);
    }
    showExternalCharactersInInterface();
}

} // namespace yk::ui
