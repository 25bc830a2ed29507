/*
 * Holds the table of built-in data files and writes the missing ones into the data folder. Each
 * entry pairs a file name with a function that produces its bytes, so content is built only when
 * it is needed. restoreMissingDataFiles walks the table in order and writes each absent file
 * atomically, keeping a "name : reason" line for each failure. It then restores the
 * external-character font and the condolence list. The overload taking Messages shows all the
 * collected lines in one message.
 */
#include "sheet/default_data_files.h"

#include "catalog/default_inscriptions.h"
#include "catalog/default_papers.h"
#include "catalog/default_phrases.h"
#include "catalog/side_inscription_files.h"
#include "design/default_design_file.h"
#include "platform/file_check.h"
#include "platform/text_file.h"
#include "settings/default_settings_file.h"
#include "sheet/condolence_ink.h"
#include "sheet/external_characters.h"

#include <QDir>
#include <QFileInfo>

namespace yk::sheet {

namespace {

// A file name and the function producing its built-in bytes; the bytes are made only when a file
// is written or asked for.
struct DefaultFile {
    QString name;
    QByteArray (*content)();
};

const std::vector<DefaultFile> &defaultFiles()
{
    static const std::vector<DefaultFile> files = {
        {QStringLiteral("CSTR.DIC"), &catalog::defaultCstrDic},
        {QStringLiteral("NOSHI.INI"), &core::defaultNoshiIni},
        {QStringLiteral("NOSHI.DEF"), &design::defaultNoshiDef},
        {QStringLiteral("PAPER.SDT"), &catalog::defaultPaperSdt},
        {QStringLiteral("OMOTE.SDT"), &catalog::defaultOmoteSdt},
        {QStringLiteral("paper.his"), &catalog::defaultPaperHis},
        {QStringLiteral("omote.his"), &catalog::defaultOmoteHis},
        {QStringLiteral("SOEGAKI.SDT"), &catalog::defaultSoegakiSdt},
        {QStringLiteral("SOELIST.HIS"), &catalog::defaultSoelistHis},
        {QStringLiteral("BUNS.SDT"), &catalog::defaultBunsSdt},
    };
    return files;
}

} // namespace

const QStringList &defaultDataFileNames()
{
    // Built once from the table, so the names keep the table's order.
    static const QStringList names = [] {
        QStringList n;
        for (const DefaultFile &f : defaultFiles())
            n << f.name;
        return n;
    }();
    return names;
}

QByteArray defaultFileContent(const QString &name)
{
    for (const DefaultFile &f : defaultFiles())
        if (f.name == name)
            return f.content();
    // The match is case-sensitive, so "PAPER.HIS" does not find "paper.his" and, like any name not
    // in the table, gives an empty array.
    return QByteArray();
}

QStringList restoreMissingDataFiles(const core::AppPaths &paths)
{
    QStringList failed;
    for (const DefaultFile &f : defaultFiles()) {
        const QString path = paths.file(f.name);
        // Only a file that is truly not there: one that is there but cannot
        // be read (a link to nowhere or in a loop, a folder) is the shop's,
        // damaged, and is neither replaced nor written through.
        if (platform::checkDataFile(path, platform::kMaxTextDataBytes).state
            != platform::FileState::Absent)
            continue;
        QString error;
        // A failed write does not stop the loop. The later files are still tried, and the reason
        // is kept for the report.
        if (!platform::writeFileAtomically(path, f.content(), &error))
            failed << f.name + QStringLiteral(" : ") + error;
    }
    QString error;
    if (!restoreFactoryExternalFont(paths, &error))
        failed << kExternalFontFile + QStringLiteral(" : ") + error;
    // The condolence list adds no line to the report, so a failure to write it is never named.
    restoreCondolenceList(paths);
    return failed;
}

void restoreMissingDataFiles(const core::AppPaths &paths, core::Messages &messages)
{
    const QStringList failed = restoreMissingDataFiles(paths);
    // Nothing is shown when every file already existed or was written.
    if (failed.isEmpty())
        return;
    messages.tell(QStringLiteral("データフォルダに次のファイルを作成できませんでした。\n%1\n%2")
                      .arg(QDir::toNativeSeparators(paths.dataFolder()), failed.join(u'\n')),
        QStringLiteral("ファイル異常"), core::MessageIcon::Error);
}

} // namespace yk::sheet
