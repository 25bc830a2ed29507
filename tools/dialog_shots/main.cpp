// Pictures of the program's dialogs for a look at their layout:
//   yk_dialog_shots OUTPUT_FOLDER
// Each dialog is built on a new shop's data (a temporary data folder), shown
// and grabbed into OUTPUT_FOLDER/<object name>.png; run it under Xvfb or
// with QT_QPA_PLATFORM=offscreen.

#include "core/settings_store.h"
#include "platform/host_printer_system.h"
#include "platform/simulated_printer.h"
#include "sheet/program_steps.h"
#include "sheet/sheet_document.h"
#include "ui/application_setup.h"
#include "ui/font_dialog.h"
#include "ui/font_list_dialog.h"
#include "ui/gaiji_fonts_dialog.h"
#include "ui/ink_dialog.h"
#include "ui/inscription_entry_dialog.h"
#include "ui/inscription_list_dialog.h"
#include "ui/phrase_dictionary_dialog.h"
#include "ui/phrase_entry_dialog.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace yk;

namespace {

class SilentMessages : public core::Messages {
public:
    core::MessageAnswer show(
        const QString &, const QString &, core::MessageIcon, core::MessageButtons buttons) override
    {
        return core::defaultAnswer(buttons);
    }
};

void shoot(QDialog &dialog, const QString &folder, const QString &name)
{
    dialog.show();
    dialog.adjustSize();
    QCoreApplication::processEvents();
    dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    dialog.hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: yk_dialog_shots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir data;
    QTemporaryDir pdf;
    SilentMessages messages;
    core::AppPaths paths(data.path());
    sheet::prepareDataFolder(paths, messages);
    sheet::ShopData shop(paths);
    platform::HostPrinterSystem printers(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdf.path());
    sheet::SheetDocument doc(shop, printers, messages);
    core::MainWindowSteps steps;
    sheet::addProgramSteps(steps, doc);
    for (const auto *group : {&steps.findPrinters, &steps.readSettingsAndCatalogues,
             &steps.readLastState, &steps.finishLoading})
        core::runStartSteps(*group);

    ui::InscriptionListDialog omote(shop.inscriptions, paths.dataFolder(), messages, nullptr);
    omote.select(2);
    shoot(omote, out, QStringLiteral("frmOmote"));
    omote.showKind(catalog::InscriptionKind::Sentence);
    omote.select(1);
    shoot(omote, out, QStringLiteral("frmOmote-sentences"));
    ui::InscriptionEntryDialog entry(shop.inscriptions, paths.dataFolder(), messages,
        catalog::InscriptionKind::Inscription, QStringLiteral("御年賀"), -1);
    shoot(entry, out, QStringLiteral("frmFreeOmote"));
    ui::InscriptionEntryDialog sentence(shop.inscriptions, paths.dataFolder(), messages,
        catalog::InscriptionKind::Sentence,
        shop.inscriptions.list(catalog::InscriptionKind::Sentence).at(1), 1);
    shoot(sentence, out, QStringLiteral("frmFreeOmote-sentence"));
    ui::PhraseDictionaryDialog dic(
        shop.phrases, paths.file("CSTR.DIC"), shop.settings, messages, nullptr);
    shoot(dic, out, QStringLiteral("frmDic"));
    dic.setMode(1);
    if (auto *own = dic.findChild<QWidget *>(QStringLiteral("optGaijiGrp_3")))
        static_cast<QAbstractButton *>(own)->click();
    shoot(dic, out, QStringLiteral("frmDic-gaiji"));
    ui::PhraseEntryDialog tango;
    shoot(tango, out, QStringLiteral("frmTangoEnt"));
    ui::FontDialog font(doc.design().styles, shop.settings, {}, nullptr);
    shoot(font, out, QStringLiteral("frmFont"));
    ui::InkDialog ink(shop.settings, {});
    shoot(ink, out, QStringLiteral("frmColor"));
    ui::FontListDialog fontList(shop.settings, paths, messages, nullptr);
    fontList.prepareFonts();
    shoot(fontList, out, QStringLiteral("frmFontSet"));
    ui::GaijiFontsDialog gaiji(shop.settings, messages);
    shoot(gaiji, out, QStringLiteral("frmGaijiSet"));
    return 0;
}
