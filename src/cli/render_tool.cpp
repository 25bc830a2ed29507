#include "cli/render_tool.h"

#include "cli/batch_run.h"
#include "cli/design_json.h"
#include "cli/layout_json.h"
#include "cli/page_files.h"
#include "cli/printer_choice.h"
#include "cli/render_options.h"
#include "cli/stream_messages.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "design/last_design_file.h"
#include "platform/host_printer_system.h"
#include "render/off_paper_elements.h"
#include "sheet/design_files.h"
#include "sheet/picture_files.h"
#include "sheet/print_job.h"
#include "sheet/sheet_document.h"

#include <QDir>
#include <QJsonDocument>
#include <QPainter>

namespace yk::cli {

namespace {

void printJson(QTextStream &out, const QJsonObject &object)
{
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    out.flush();
}

int writeDesignFile(
    const sheet::LoadedDesign &loaded, const QString &path, core::Messages &messages)
{
    QString error;
    if (design::saveLastDesign(path, loaded.design, &error))
        return kExitOk;
    messages.tell(QStringLiteral("デザインファイル [%1] に書き込めませんでした。%2")
                      .arg(QDir::toNativeSeparators(path), error),
        core::applicationTitle(), core::MessageIcon::Error);
    return kExitFailed;
}

PageFrame pageFrame(const sheet::PrinterPage &page)
{
    const platform::DeviceMetrics &m = page.metrics;
    return {m.logPixelsX, m.logPixelsY, m.physicalWidth, m.physicalHeight, m.physicalOffsetX,
        m.physicalOffsetY};
}

void reportOutputFailure(core::Messages &messages, const QString &path, const QString &why)
{
    messages.tell(QStringLiteral("ファイル [%1] を作れませんでした。%2")
                      .arg(QDir::toNativeSeparators(path), why),
        core::applicationTitle(), core::MessageIcon::Error);
}

// The pictures of the design the data folder lacks or cannot read, told
// before anything is drawn: the sheet is drawn without them unless the run
// is strict, in which case nothing goes out.
struct PictureCheck {
    bool strict = false;
    render::SheetParts told;
    const design::SheetDesign *design = nullptr;
    core::Messages *messages = nullptr;
};

core::MessageIcon pictureIcon(const PictureCheck &check)
{
    return check.strict ? core::MessageIcon::Error : core::MessageIcon::Warning;
}

// Whether a drawn sheet may go out: not when a part of it failed (the
// operator was told why), nor in a strict run without a picture. A picture
// file that is there but holds no picture is told here.
bool mayGoOut(const render::LeftOut &leftOut, const PictureCheck &check)
{
    for (const QString &message :
        sheet::unreadablePictureMessages(*check.design, leftOut.unreadable, check.told))
        check.messages->tell(message, core::applicationTitle(), pictureIcon(check));
    return !leftOut.failed && !(check.strict && leftOut.unreadable);
}

int writePage(const RenderOptions &options, const QString &path, const sheet::SheetDocument &doc,
    core::Messages &messages, const PictureCheck &check)
{
    const sheet::PrinterPage &page = doc.page();
    const PageDrawing draw
        = [&](QPainter &painter) { return mayGoOut(doc.drawPrinterPage(painter), check); };
    QString error;
    const bool written = options.format == OutFormat::Pdf
        ? writePdfPage(path, pageFrame(page), draw, &error)
        : writePngPage(path, pageFrame(page), options.dpi.value_or(0), draw, &error);
    if (written)
        return kExitOk;
    if (!error.isEmpty())
        reportOutputFailure(messages, path, error);
    return kExitFailed;
}

int writePreview(const RenderOptions &options, const QString &path, const sheet::SheetDocument &doc,
    core::Messages &messages, const PictureCheck &check)
{
    const QSize size = options.previewSize;
    const PageDrawing draw = [&](QPainter &painter) {
        render::BackgroundBuffer background;
        background.build(size.width(), size.height(), doc.backgroundSettings());
        render::PhotoLayer photoLayer(&messages);
        render::LeftOut leftOut = doc.drawPreview(painter, size, background, photoLayer);
        leftOut |= background.leftOut();
        return mayGoOut(leftOut, check);
    };
    QString error;
    if (writePngPicture(path, size.width(), size.height(), draw, &error))
        return kExitOk;
    if (!error.isEmpty())
        reportOutputFailure(messages, path, error);
    return kExitFailed;
}

// The print button's own job, without its questions and without recording
// anything: a script prints from the shop's data but never changes it.
int printSheet(sheet::SheetDocument &doc, const RenderOptions &options, QTextStream &out,
    const PictureCheck &check)
{
    sheet::PrintOptions print;
    print.interactive = false;
    print.record = false;
    print.copies = options.copies;
    const sheet::PrintResult result = sheet::PrintJob(doc).run(print);
    if (result.outcome != sheet::PrintOutcome::Printed)
        return kExitFailed; // told already
    if (!result.outputFile.isEmpty()) {
        out << QDir::toNativeSeparators(result.outputFile) << '\n';
        out.flush();
    }
    // A sheet that went out without a part of it (told already) is not a
    // success for the script that asked for it.
    return mayGoOut(result.leftOut, check) ? kExitOk : kExitFailed;
}

} // namespace

int runRenderTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const ParsedArguments parsed = parseRenderArguments(arguments);
    if (parsed.helpAsked) {
        out << renderUsage();
        out.flush();
        return kExitOk;
    }
    if (!parsed.options) {
        err << "yuikaza-render: " << parsed.error << "\n\n" << renderUsage();
        err.flush();
        return kExitUsage;
    }
    const RenderOptions &options = *parsed.options;
    StreamMessages messages(err);

    // Paths on the command line are the caller's, taken before the data
    // folder becomes the current folder.
    const QString designPath
        = options.design.isEmpty() ? QString() : QDir::current().absoluteFilePath(options.design);
    const QString batchPath = options.batchFile.isEmpty()
        ? QString()
        : QDir::current().absoluteFilePath(options.batchFile);
    const QString outPath
        = options.outFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(options.outFile);
    const core::AppPaths paths(options.dataDir.isEmpty() ? core::AppPaths::defaultDataFolder()
                                                         : QDir(options.dataDir).absolutePath());
    if (!sheet::prepareDataFolder(paths, messages))
        return kExitFailed;
    // As at the program's start: picture paths a design keeps relative are
    // the data folder's.
    QDir::setCurrent(paths.dataFolder());
    sheet::ShopData data(paths);
    if (sheet::readSettingsAndPapers(data, messages, sheet::DamagedSettings::Stop)
        == core::Outcome::EndProgram)
        return kExitFailed;
    sheet::readRecentLists(data);
    const std::optional<sheet::LoadedDesign> loaded = sheet::loadDesignFile(data,
        designPath.isEmpty() ? paths.file(QStringLiteral("NOSHI.DEF")) : designPath, messages);
    if (!loaded)
        return kExitFailed;

    if (options.action == RenderAction::DumpDesign) {
        printJson(out, loadedDesignJson(*loaded));
        return kExitOk;
    }
    if (options.action == RenderAction::WriteDesign)
        return writeDesignFile(*loaded, outPath, messages);

    // The per-user store is only read: the photo brightness offset of the shop.
    const core::IniSettingsStore store;
    data.photoBrightnessOffset
        = int(store.number(core::keys::kCustom, core::keys::kPhotoBrightness, 5));

    // From here on the sheet is drawn: the printer is chosen and set up for
    // the paper, and the sheet is laid out for its page as after a load.
    const platform::HostPrinterSystem printers;
    sheet::SheetDocument doc(data, printers, messages);
    doc.setDesign(loaded->design);
    if (!choosePrinter(doc, printers, options.printer))
        return kExitFailed;
    doc.layOutAll();
    platform::PrinterDevice &device = *doc.printers().printer();
    // What was set by hand is drawn as set, but the operator hears of ink
    // that would miss the paper.
    const sheet::PrinterPage &page = doc.page();
    const QString offPaper = render::offPaperWarning(render::elementsOffPaper(
        doc.elementRectsFor(
            QSize(page.geometry.pageWidthDots, page.geometry.pageHeightDots), false),
        page.geometry.pageWidthDots, page.geometry.pageHeightDots));
    if (!offPaper.isEmpty())
        messages.tell(offPaper, render::offPaperWarningTitle(), core::MessageIcon::Warning);

    // The pictures the sheet will lack, named before it is drawn.
    PictureCheck pictureCheck {options.strict, {}, &doc.design(), &messages};
    QStringList missing;
    if (!loaded->missingPhoto.isEmpty()) {
        missing << sheet::missingPhotoMessage(loaded->missingPhoto);
        pictureCheck.told |= render::SheetPart::Photo;
    }
    for (const sheet::PictureProblem &problem :
        sheet::pictureProblems(doc.design(), paths, options.action == RenderAction::Preview)) {
        missing << problem.message;
        pictureCheck.told |= problem.part;
    }
    for (const QString &message : missing)
        messages.tell(message, core::applicationTitle(), pictureIcon(pictureCheck));
    if (options.strict && !missing.isEmpty())
        return kExitFailed;

    if (!batchPath.isEmpty())
        return runBatch(doc, options, batchPath, outPath, out, err);
    switch (options.action) {
    case RenderAction::Layout:
        printJson(out, layoutJson(device.name(), doc.printers().currentSlot(), doc));
        return kExitOk;
    case RenderAction::Out:
        return writePage(options, outPath, doc, messages, pictureCheck);
    case RenderAction::Preview:
        return writePreview(options, outPath, doc, messages, pictureCheck);
    case RenderAction::Print:
        return printSheet(doc, options, out, pictureCheck);
    case RenderAction::DumpDesign:
    case RenderAction::WriteDesign:
        break;
    }
    return kExitFailed;
}

} // namespace yk::cli
