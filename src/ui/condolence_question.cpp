/*
 * Decides the ink for a print. Only a sheet that has a front inscription, with the light-ink
 * question turned on in the settings, and whose inscription is on the condolence list read from
 * the data paths, gets a Yes/No/Cancel question; every other sheet prints in black without asking.
 */
#include "ui/condolence_question.h"

#include "sheet/condolence_ink.h"
#include "sheet/sheet_document.h"

namespace yk::ui {

std::optional<bool> chooseInkForPrint(sheet::SheetDocument &doc, core::SettingsStore &settings)
{
    const design::SheetDesign &d = doc.design();
    if (!d.hasOmote || !sheet::asksLightInkForCondolences(settings))
        return false;
    if (!sheet::isCondolenceInscription(d.omoteText, sheet::readCondolenceList(doc.data().paths)))
        return false;
    // Line breaks become spaces so the quoted inscription stays on one line inside the message.
    const QString inscription = QString(d.omoteText).remove(u'\r').replace(u'\n', u' ');
    switch (doc.messages().show(QStringLiteral("表書き「%1」は弔事の表書きです。\n"
                                               "薄墨で印刷しますか？\n\n"
                                               "「いいえ」で通常の墨色で印刷します。")
                                    .arg(inscription),
        QStringLiteral("薄墨印刷"), core::MessageIcon::Question,
        core::MessageButtons::YesNoCancel)) {
    case core::MessageAnswer::Yes:
        return true;
    case core::MessageAnswer::No:
        return false;
    // Cancel, or any answer other than Yes or No, cancels the print.
    default:
        return std::nullopt;
    }
}

} // namespace yk::ui
