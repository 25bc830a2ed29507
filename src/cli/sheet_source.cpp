/*
 * Reads what a sheet needs before drawing, in the order the caller runs these functions:
 * prepareDataFolder, then loadDataSet, then loadDesign for the design file. Each failure is told
 * through Messages and returns false or nothing, so no partial DataSet or design reaches the
 * caller. loadDesign depends on the DataSet for the default faces, the recent papers and the
 * catalogue that finds its paper again.
 */
#include "cli/sheet_source.h"

#include "core/default_data_files.h"
#include "core/picture_seeding.h"
#include "core/settings_file.h"
#include "design/design_record.h"
#include "design/pattern_file.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

#include <QDir>

namespace yk::cli {

using core::MessageIcon;

namespace {

const QString kDamagedTitle = QStringLiteral("ファイル異常");

} // namespace

design::DefaultFaces defaultFaces(const core::AppSettings &settings)
{
    return {settings.omoteDefaultFont, settings.namesDefaultFont, settings.soeDefaultFont,
            settings.freeDefaultFont};
}

bool prepareDataFolder(const core::AppPaths &paths, core::Messages &messages)
{
    const QString folder = paths.dataFolder();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made or
    // reached stops here.
    if (!QDir().mkpath(folder)) {
        messages.tell(QStringLiteral("データフォルダを使用できません。\n")
                          + QDir::toNativeSeparators(folder),
                      core::applicationTitle(), MessageIcon::Error);
        return false;
    }
    // Seeding, sub-folders and missing files follow the creation, because each of them writes
    // inside the data folder.
    core::seedPictureFolders(paths);
    core::createSubFolders(paths);
    core::restoreMissingDataFiles(paths);
    return true;
}

std::optional<DataSet> loadDataSet(const core::AppPaths &paths, core::Messages &messages)
{
    DataSet data(paths);
    // Only a Damaged result ends the load; any other settings outcome goes on with what was read.
    if (core::loadSettings(paths.file(core::settingsFileName()), data.settings, messages)
        == core::SettingsLoad::Damaged)
        return std::nullopt;
    const QString paperFile = paths.file(catalog::PaperCatalogue::kFileName);
    // Only EndProgram stops here; other catalogue outcomes continue with the catalogue as loaded.
    if (data.catalogue.load(paperFile, messages) == core::Outcome::EndProgram)
        return std::nullopt;
    // The recent papers are read against the catalogue, so this must come after it; their result
    // is not checked.
    data.recentPapers.load(paths.file(catalog::RecentPapers::kFileName), data.catalogue);
    return data;
}

std::optional<LoadedDesign> loadDesign(const DataSet &data, const QString &path,
                                       core::Messages &messages)
{
    QString reason;
    // The file is read once, and the bytes both decide the kind of file and feed the record
    // reader.
    const std::optional<QByteArray> bytes = platform::readWholeFile(path, &reason);
    if (!bytes) {
        messages.tell(QStringLiteral("デザインファイル [%1] を読めません。%2")
                          .arg(QDir::toNativeSeparators(path), reason),
                      core::applicationTitle(), MessageIcon::Error);
        return std::nullopt;
    }

    LoadedDesign loaded;
    loaded.path = path;
    design::SheetDesign &d = loaded.design;
    // As the main window creates its design before the last one is read.
    const design::DefaultFaces faces = defaultFaces(data.settings);
    // These defaults are set before either reader runs, so the design starts the way the main
    // window prepares its own.
    d.applyDefaultFaces(faces);
    d.centerMode = data.settings.defaultCenterMode;
    d.itemSpacing = data.settings.defaultItemSpacing;
    d.resetOffsets();

    // The recent inscriptions only stand in for the inscription until the
    // record's own text is read, so none are needed here.
    const QStringList recentInscriptions;
    const design::DesignReadContext context{data.recentPapers.entries(), recentInscriptions,
                                            faces, data.paths.npict(), messages};

    if (design::startsAsPatternFile(*bytes)) {
        loaded.kind = DesignFileKind::Pattern;
        // The pattern reader opens the file again by path instead of using the bytes already read.
        const design::PatternFileResult r = design::readPatternFile(path, d, context);
        if (!r.ok())
            return std::nullopt;
        loaded.version = r.record.version;
    } else {
        loaded.kind = DesignFileKind::Record;
        platform::TextFileReader in(*bytes);
        // Text that cannot be decoded is reported before reading, and reading goes on with the
        // same reader.
        design::reportUndecodable(in, path, messages);
        const design::DesignReadResult r = design::readDesign(in, d, context);
        switch (r.status) {
        case design::DesignReadStatus::Complete:
            break;
        case design::DesignReadStatus::VersionRejected:
            return std::nullopt; // the reader told the operator
        case design::DesignReadStatus::Damaged:
            messages.tell(QStringLiteral("デザインファイル [%1] の %2 行目が読めません。")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(r.damagedLine),
                          kDamagedTitle, MessageIcon::Error);
            return std::nullopt;
        }
        loaded.version = r.version;
    }

    // The catalogue index is looked up from the paper's name and maker before findCurrentPaper
    // runs on the design.
    loaded.catalogueIndex = data.catalogue.find(d.currentPaper.name, d.currentPaper.maker);
    d.findCurrentPaper(data.catalogue);
    return loaded;
}

} // namespace yk::cli
