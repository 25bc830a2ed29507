/*
 * Connects the main window's print and maintenance buttons. Printing hands PrintJob hooks into the
 * window: a picture of the preview, the printer margin report, a busy cursor and a way to draw the
 * page on a worker thread. After the job it shows the first name tab and the PDF path, and
 * unchecks the one-print boxes. Maintenance builds a SystemSettingsContext whose hooks open the
 * dialogs for single groups of settings, shows the system settings, then applies them to the
 * document again.
 */
#include "ui/print_commands.h"

#include "sheet/print_job.h"
#include "sheet/sheet_document.h"
#include "sheet/system_settings_reapply.h"
#include "ui/backup_restore_dialog.h"
#include "ui/condolence_question.h"
#include "ui/font_list_dialog.h"
#include "ui/main_window.h"
#include "ui/pattern_mode_dialog.h"
#include "ui/picture_settings_dialog.h"
#include "ui/preview_settings_dialog.h"
#include "ui/preview_widget.h"
#include "ui/printer_info_dialog.h"
#include "ui/system_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <exception>
#include <thread>

namespace yk::ui {

namespace {

// Runs the page's drawing on a thread of its own while the window goes on
// repainting (the operator's input waits until the page is done).
void runBesideTheWindow(const std::function<void()> &work)
{
    QEventLoop loop;
    std::exception_ptr failure;
    // The work runs on a plain std::thread; the local loop keeps the window painting while
    // ExcludeUserInputEvents holds back the operator's input.
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // The exception is kept and thrown again on the calling thread after the join.
            failure = std::current_exception();
        }
        // Queued, so the quit lands in the loop's own thread and is not lost even when the work
        // ends before exec starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Where "PDF出力" wrote the last sheet, kept on the status line.
QLabel *pdfNotice(MainWindow &window)
{
    // Found by object name, so one label is created and reused for every later print.
    auto *notice = window.statusBar()->findChild<QLabel *>(QStringLiteral("lblPdfFile"));
    if (!notice) {
        notice = new QLabel(window.statusBar());
        notice->setObjectName(QStringLiteral("lblPdfFile"));
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        window.statusBar()->addPermanentWidget(notice);
    }
    return notice;
}

void print(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore &settings, bool lightInk)
{
    sheet::PrintJobHooks hooks;
    hooks.previewPicture = [&window] { return window.preview()->grabSheet(); };
    hooks.showMarginReport
        = [&window, &doc, &settings] { showPrinterInfo(&window, doc.page().metrics, settings); };
    // Busy pushes the wait cursor onto the application's override stack, and not-busy pops it
    // again.
    hooks.setBusy = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    hooks.runAside = &runBesideTheWindow;
    sheet::PrintOptions options;
    options.lightInk = lightInk;
    const sheet::PrintResult result = sheet::PrintJob(doc, hooks).run(options);

    // Only a printed sheet brings back the first tab and a new PDF path.
    if (result.outcome == sheet::PrintOutcome::Printed) {
        if (auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTabName")))
            tabs->setCurrentIndex(0);
        // The path is shown only when the job reports a file it wrote.
        if (!result.outputFile.isEmpty()) {
            QLabel *notice = pdfNotice(window);
            notice->setText(
                QStringLiteral("PDFファイル: %1").arg(QDir::toNativeSeparators(result.outputFile)));
            notice->setToolTip(QStringLiteral("「PDF出力」で印刷したファイルです"));
        }
    }
    // Both are for one print only, whatever became of it.
    for (const char *name : {"chkNoBkg", "chkZoom"})
        if (auto *box = window.findChild<QCheckBox *>(QString::fromLatin1(name)))
            box->setChecked(false);
}

void maintain(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore &settings)
{
    sheet::ShopData &data = doc.data();
    SystemSettingsContext context {data.settings, data.paths.file(core::settingsFileName()),
        sheet::designInks(doc.design()), doc.printers().system().printerNames(), settings,
        doc.messages(), [&doc] { doc.printers().validateSlotPrinters(doc.data().settings); }};
    // The dialogs of the single groups of settings.
    SystemSettingsHooks &hooks = context.hooks;
    core::Messages &messages = doc.messages();
    hooks.fontList = [&data, &messages, &settings](QWidget *parent) {
        chooseFontList(parent, data.settings, data.paths, messages, &settings);
    };
    hooks.pictureSettings
        = [&doc, &settings](QWidget *parent) { showPictureSettings(parent, doc, settings); };
    // Adapts the dialog's PreviewModes to the hook's pair of guide mode and grid mode, nullopt
    // when cancelled.
    hooks.previewSettings = [&data, &settings](QWidget *parent, int guideMode,
                                int gridMode) -> std::optional<std::pair<int, int>> {
        const std::optional<PreviewModes> modes
            = askPreviewSettings(parent, {guideMode, gridMode}, data.settings, settings);
        if (!modes)
            return std::nullopt;
        return std::make_pair(modes->guideImageMode, modes->gridMode);
    };
    hooks.patternSettings = [&data](QWidget *parent) { choosePatternMode(parent, data.settings); };
    hooks.backupSave = [&doc, &settings](QWidget *parent) {
        runBackupDialog(parent, BackupMode::Save, doc, settings, doc.messages());
    };
    hooks.backupLoad = [&doc, &settings](QWidget *parent) {
        runBackupDialog(parent, BackupMode::Load, doc, settings, doc.messages());
    };
    showSystemSettings(&window, std::move(context));
    // Runs whatever the system settings dialog returned, so colours and other changes written
    // meanwhile reach the document.
    sheet::reapplySystemSettings(doc);
}

} // namespace

void wirePrintCommands(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore &settings)
{
    // Each entry links a button's object name to its action.
    const struct {
        const char *name;
        std::function<void()> action;
    } commands[] = {
        {"cmdPrint",
            [&window, &doc, &settings] {
                // nullopt from the ink question prints nothing; "cmdUsu" prints in light ink
                // without asking.
                if (const std::optional<bool> lightInk = chooseInkForPrint(doc, settings))
                    print(window, doc, settings, *lightInk);
            }},
        {"cmdUsu", [&window, &doc, &settings] { print(window, doc, settings, true); }},
        {"cmdMent", [&window, &doc, &settings] { maintain(window, doc, settings); }},
    };
    for (const auto &c : commands)
        if (auto *button = window.findChild<QPushButton *>(QString::fromLatin1(c.name)))
            QObject::connect(button, &QPushButton::clicked, &window, c.action);
}

} // namespace yk::ui
