#include "cli/render_tool.h"

#include "cli/design_json.h"
#include "cli/layout_json.h"
#include "cli/page_files.h"
#include "cli/printer_choice.h"
#include "cli/render_options.h"
#include "cli/sheet_render.h"
#include "cli/sheet_source.h"
#include "cli/stream_messages.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "design/last_design_file.h"
#include "platform/host_printer_system.h"
#include "render/off_paper_elements.h"
#include "render/surface.h"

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

int writeDesignFile(const LoadedDesign &loaded, const QString &path, core::Messages &messages)
{
    QString error;
    if (design::saveLastDesign(path, loaded.design, &error))
        return kExitOk;
    messages.tell(QStringLiteral("デザインファイル [%1] に書き込めませんでした。%2")
                      .arg(QDir::toNativeSeparators(path), error),
                  core::applicationTitle(), core::MessageIcon::Error);
    return kExitFailed;
}

PrinterPage printerPage(const print::PrinterSelection &selection, const catalog::PaperDef &paper)
{
    const platform::PrinterDevice &device = *selection.printer();
    PrinterPage page;
    page.geometry = selection.geometry();
    page.origin = selection.printOrigin(paper);
    page.metrics = device.metrics();
    page.surfaceSize = render::printerSurfaceSize(
        device.pageWidthTwips(), page.metrics.vertRes, page.geometry.excessWidthMm,
        page.geometry.excessHeightMm, device.twipsPerDotX(), device.twipsPerDotY());
    return page;
}

PageFrame pageFrame(const PrinterPage &page)
{
    const platform::DeviceMetrics &m = page.metrics;
    return {m.logPixelsX,    m.logPixelsY,     m.physicalWidth,
            m.physicalHeight, m.physicalOffsetX, m.physicalOffsetY};
}

void reportOutputFailure(core::Messages &messages, const QString &path, const QString &why)
{
    messages.tell(QStringLiteral("ファイル [%1] を作れませんでした。%2")
                      .arg(QDir::toNativeSeparators(path), why),
                  core::applicationTitle(), core::MessageIcon::Error);
}

int writePage(const RenderOptions &options, const QString &path, const PrinterPage &page,
              SheetRender &render, StreamMessages &messages)
{
    const int errorsBefore = messages.errorCount();
    const PageDrawing draw = [&](QPainter &painter) {
        render.drawPrinterPage(painter, page);
        return messages.errorCount() == errorsBefore;
    };
    QString error;
    const bool written = options.format == OutFormat::Pdf
                             ? writePdfPage(path, pageFrame(page), draw, &error)
                             : writePngPage(path, pageFrame(page), options.dpi.value_or(0), draw,
                                            &error);
    if (written)
        return kExitOk;
    if (!error.isEmpty())
        reportOutputFailure(messages, path, error);
    return kExitFailed;
}

int writePreview(const RenderOptions &options, const QString &path, const PrinterPage &page,
                 SheetRender &render, StreamMessages &messages)
{
    const QSize size = options.previewSize;
    const int errorsBefore = messages.errorCount();
    const PageDrawing draw = [&](QPainter &painter) {
        render.drawPreview(painter, size, page);
        return messages.errorCount() == errorsBefore;
    };
    QString error;
    if (writePngPicture(path, size.width(), size.height(), draw, &error))
        return kExitOk;
    if (!error.isEmpty())
        reportOutputFailure(messages, path, error);
    return kExitFailed;
}

int printPage(platform::PrinterDevice &device, int copies, const PrinterPage &page,
              SheetRender &render, StreamMessages &messages)
{
    device.setCopies(copies);
    QPainter *painter = device.beginPage();
    if (!painter) {
        messages.tell(QStringLiteral("プリンタ [%1] で印刷を始められませんでした。").arg(device.name()),
                      core::applicationTitle(), core::MessageIcon::Error);
        return kExitFailed;
    }
    const int errorsBefore = messages.errorCount();
    render.drawPrinterPage(*painter, page);
    if (device.endDocument())
        // A sheet that went out without a part of it (told already) is not
        // a success for the script that asked for it.
        return messages.errorCount() == errorsBefore ? kExitOk : kExitFailed;
    messages.tell(QStringLiteral("プリンタ [%1] に印刷を渡せませんでした。").arg(device.name()),
                  core::applicationTitle(), core::MessageIcon::Error);
    return kExitFailed;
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
    const QString designPath = options.design.isEmpty()
                                   ? QString()
                                   : QDir::current().absoluteFilePath(options.design);
    const QString outPath =
        options.outFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(options.outFile);
    const core::AppPaths paths(options.dataDir.isEmpty() ? core::AppPaths::defaultDataFolder()
                                                         : QDir(options.dataDir).absolutePath());
    if (!prepareDataFolder(paths, messages))
        return kExitFailed;
    // As at the program's start: picture paths a design keeps relative are
    // the data folder's.
    QDir::setCurrent(paths.dataFolder());
    std::optional<DataSet> data = loadDataSet(paths, messages);
    if (!data)
        return kExitFailed;
    const std::optional<LoadedDesign> loaded = loadDesign(
        *data, designPath.isEmpty() ? paths.file(QStringLiteral("NOSHI.DEF")) : designPath,
        messages);
    if (!loaded)
        return kExitFailed;

    if (options.action == RenderAction::DumpDesign) {
        printJson(out, loadedDesignJson(*loaded));
        return kExitOk;
    }
    if (options.action == RenderAction::WriteDesign)
        return writeDesignFile(*loaded, outPath, messages);

    // From here on the sheet is drawn: the printer is chosen and set up for
    // the paper, and the sheet is laid out for its page.
    DataSet &dataSet = *data;
    design::SheetDesign design = loaded->design;
    const platform::HostPrinterSystem printers;
    print::PrinterSelection selection(printers, dataSet.settings, messages);
    if (!choosePrinter(selection, dataSet.settings, printers, options.printer, design, messages))
        return kExitFailed;
    platform::PrinterDevice &device = *selection.printer();
    const PrinterPage page = printerPage(selection, design.currentPaper);

    // The per-user store is only read: the photo brightness offset of the shop.
    const core::IniSettingsStore store;
    const int brightnessOffset =
        int(store.number(core::keys::kCustom, core::keys::kPhotoBrightness, 5));
    SheetRender render(dataSet.settings, design, messages, brightnessOffset);
    render.layOut(page, paths.npict());
    // What was set by hand is drawn as set, but the operator hears of ink
    // that would miss the paper.
    const QString offPaper = render::offPaperWarning(render::elementsOffPaper(
        render.elementRects(page), page.geometry.pageWidthDots, page.geometry.pageHeightDots));
    if (!offPaper.isEmpty())
        messages.tell(offPaper, render::offPaperWarningTitle(), core::MessageIcon::Warning);

    switch (options.action) {
    case RenderAction::Layout:
        printJson(out, layoutJson(device.name(), selection.currentSlot(), page, design, render,
                                  render.elementRects(page)));
        return kExitOk;
    case RenderAction::Out:
        return writePage(options, outPath, page, render, messages);
    case RenderAction::Preview:
        return writePreview(options, outPath, page, render, messages);
    case RenderAction::Print:
        return printPage(device, options.copies.value_or(design.copies), page, render, messages);
    case RenderAction::DumpDesign:
    case RenderAction::WriteDesign:
        break;
    }
    return kExitFailed;
}

} // namespace yk::cli
