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
#include "ui/batch_dialog.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace yk;

namespace {

// Answers every message with the default answer for its buttons and shows nothing, so no message
// box stops the run.
class SilentMessages : public core::Messages {
public:
    core::MessageAnswer show(
        const QString &, const QString &, core::MessageIcon, core::MessageButtons buttons) override
    {
        return core::defaultAnswer(buttons);
    }
};

// Shows the dialog, sizes it to its contents and processes pending events so layout and painting
// are done before grab(). The picture goes to <folder>/<name>.png, and the dialog is hidden again
// for the next one.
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

    // Both folders are temporary and removed when main returns: data holds the new shop's files,
    // and pdf is handed to the printer system.
    QTemporaryDir data;
    QTemporaryDir pdf;
    SilentMessages messages;
    core::AppPaths paths(data.path());
    // The data folder is prepared before ShopData is built on it.
    sheet::prepareDataFolder(paths, messages);
    sheet::ShopData shop(paths);
    // Printers come from a simulated printer system, so the shots do not depend on the host's
    // printers.
    platform::HostPrinterSystem printers(
        std::make_unique<platform::SimulatedPrinterSystem>(), pdf.path());
    sheet::SheetDocument doc(shop, printers, messages);
    core::MainWindowSteps steps;
    sheet::addProgramSteps(steps, doc);
    // Runs the four start step groups one after another, in the listed order, before any dialog is
    // built.
    for (const auto *group : {&steps.findPrinters, &steps.readSettingsAndCatalogues,
             &steps.readLastState, &steps.finishLoading})
        core::runStartSteps(*group);

    ui::InscriptionListDialog omote(shop.inscriptions, paths.dataFolder(), messages, nullptr);
    // Each dialog is set up with a few calls and then shot; the same dialog can be changed and
    // shot again under a second name.
    omote.select(2);
    shoot(omote, out, QStringLiteral("frmOmote"));
    omote.showKind(catalog::InscriptionKind::Sentence);
    omote.select(1);
    shoot(omote, out, QStringLiteral("frmOmote-sentences"));
    ui::InscriptionEntryDialog entry(shop.inscriptions, paths.dataFolder(), messages,
        catalog::InscriptionKind::Inscription, QStringLiteral("御年賀"), -1);
    shoot(entry, out, QStringLiteral("frmFreeOmote"));
    // Opens on the second sentence of the list, so at(1) needs at least two sentences in the new
    // shop's data.
    ui::InscriptionEntryDialog sentence(shop.inscriptions, paths.dataFolder(), messages,
        catalog::InscriptionKind::Sentence,
        shop.inscriptions.list(catalog::InscriptionKind::Sentence).at(1), 1);
    shoot(sentence, out, QStringLiteral("frmFreeOmote-sentence"));
    ui::PhraseDictionaryDialog dic(
        shop.phrases, paths.file("CSTR.DIC"), shop.settings, messages, nullptr);
    shoot(dic, out, QStringLiteral("frmDic"));
    dic.setMode(1);
    // The option is looked up by object name and clicked only when it is found.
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

    // A customer list with a column of its own and a name the code page lacks.
    doc.editDesign().chooseRecentInscription(0, QStringLiteral("御歳暮"));
    // Lays the design out again after the recent inscription is chosen, before the batch dialog
    // opens the list.
    doc.layOutAll();
    // The file is written as UTF-8 with a header row and five customers, one of them with a name
    // whose first character lies outside the Basic Multilingual Plane.
    const QString list = QDir(data.path()).filePath(QStringLiteral("お歳暮名簿.csv"));
    QFile csv(list);
    if (csv.open(QIODevice::WriteOnly))
        csv.write(QStringLiteral("氏名,会社名,役職,枚数,宛名区分\n"
                                 "山田太郎,山田商事株式会社,代表取締役,2,得意先\n"
                                 "鈴木花子,,,1,個人\n"
                                 "𠮷田一郎,吉田工業,,1,得意先\n"
                                 "佐藤健,佐藤建設,部長,3,得意先\n"
                                 "高橋美咲,,,1,個人\n")
                      .toUtf8());
    csv.close();
    ui::BatchDialog batch(doc, nullptr);
    batch.openList(list);
    // Waits up to 20 seconds for the batch dialog to finish composing, handling events in slices
    // of at most 50 ms; after that it is shot as it stands.
    QElapsedTimer waited;
    waited.start();
    while (!batch.allComposed() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    shoot(batch, out, QStringLiteral("frmBatch"));
    return 0;
}
