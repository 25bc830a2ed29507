#include "cli/render_tool.h"

#include "cli/design_json.h"
#include "cli/render_options.h"
#include "cli/sheet_source.h"
#include "cli/stream_messages.h"
#include "design/last_design_file.h"

#include <QDir>
#include <QJsonDocument>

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
    const std::optional<DataSet> data = loadDataSet(paths, messages);
    if (!data)
        return kExitFailed;
    const std::optional<LoadedDesign> loaded = loadDesign(
        *data, designPath.isEmpty() ? paths.file(QStringLiteral("NOSHI.DEF")) : designPath,
        messages);
    if (!loaded)
        return kExitFailed;

    switch (options.action) {
    case RenderAction::DumpDesign:
        printJson(out, loadedDesignJson(*loaded));
        return kExitOk;
    case RenderAction::WriteDesign:
        return writeDesignFile(*loaded, outPath, messages);
    case RenderAction::Layout:
    case RenderAction::Out:
    case RenderAction::Preview:
    case RenderAction::Print:
        break;
    }
    messages.tell(QStringLiteral("この出力はまだ使えません。"), core::applicationTitle(),
                  core::MessageIcon::Error);
    return kExitFailed;
}

} // namespace yk::cli
