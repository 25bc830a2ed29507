/*
 * Helpers for the shop's data at start-up and for each new design. prepareDataFolder makes the
 * folder and its contents ready. readSettingsAndPapers reads the settings and then the paper
 * catalogue. readCatalogues fills the phrase and inscription lists. readRecentLists must come
 * after both: the recent papers are matched against the loaded catalogue, and the recent
 * inscriptions fall back on the inscription list only once it is loaded. freshDesign, designInks
 * and tellWriteFailed are free-standing helpers around them.
 */
#include "sheet/shop_data.h"

#include "catalog/default_inscriptions.h"
#include "core/picture_seeding.h"
#include "core/settings_keys.h"
#include "platform/text_file.h"
#include "sheet/default_data_files.h"
#include "sheet/external_characters.h"

#include <QDir>

namespace yk::sheet {

design::DefaultFaces defaultFaces(const core::AppSettings &settings)
{
    return {settings.omoteDefaultFont, settings.namesDefaultFont, settings.soeDefaultFont,
        settings.freeDefaultFont};
}

core::DesignInks designInks(const design::SheetDesign &d)
{
    using design::TextElement;
    auto ink = [&d](TextElement e) { return d.style(e).colorIndex; };
    // The braced list fills core::DesignInks by position, so this order must follow the order of
    // its members.
    return {ink(TextElement::Omote), ink(TextElement::Names), ink(TextElement::Address),
        ink(TextElement::Company), ink(TextElement::Title), ink(TextElement::Furigana),
        ink(TextElement::Soe), ink(TextElement::Free)};
}

bool prepareDataFolder(const core::AppPaths &paths, core::Messages &messages)
{
    const QString folder = paths.dataFolder();
    // mkpath also succeeds when the folder already exists; only a folder that cannot be made stops
    // the preparation with false.
    if (!QDir().mkpath(folder)) {
        messages.tell(
            QStringLiteral("データフォルダを使用できません。\n") + QDir::toNativeSeparators(folder),
            core::applicationTitle(), core::MessageIcon::Error);
        return false;
    }
    // Problems seeding the picture folders or making the sub-folders are only warned about; the
    // preparation goes on and still returns true.
    for (const QString &problem : core::seedPictureFolders(paths) + core::createSubFolders(paths))
        messages.tell(problem, core::applicationTitle(), core::MessageIcon::Warning);
    restoreMissingDataFiles(paths, messages);
    return true;
}

core::Outcome readSettingsAndPapers(
    ShopData &data, core::Messages &messages, DamagedSettings damaged)
{
    // A damaged settings file ends the program only when the caller asked for Stop; with GoOn the
    // reading continues to the papers.
    if (core::loadSettings(data.paths.file(core::settingsFileName()), data.settings, messages)
            == core::SettingsLoad::Damaged
        && damaged == DamagedSettings::Stop)
        return core::Outcome::EndProgram;
    startExternalCharacters(data.paths, messages);
    // The outcome of the paper catalogue's load is the outcome of the whole reading.
    return data.papers.load(data.paths.file(catalog::PaperCatalogue::kFileName), messages);
}

namespace {

// The first four inscriptions of the list stand in for a missing omote.his;
// where the list is not read (yuikaza-render), the built-in list's.
QStringList firstInscriptions(const ShopData &data)
{
    if (data.inscriptions.loaded()) {
        QStringList first;
        // at() expects the loaded list to hold at least kCount entries.
        for (int k = 0; k < catalog::RecentInscriptions::kCount; ++k)
            first << data.inscriptions.list(catalog::InscriptionKind::Inscription).at(k);
        return first;
    }
    // Without the loaded list, the built-in default text is read field by field; if it ends early,
    // fewer than kCount entries are returned.
    platform::TextFileReader in(catalog::defaultOmoteSdt());
    QStringList first;
    while (first.size() < catalog::RecentInscriptions::kCount) {
        const std::optional<QString> text = in.readField();
        if (!text)
            break;
        first << *text;
    }
    return first;
}

} // namespace

void readCatalogues(ShopData &data, core::Messages &messages)
{
    data.phrases.load(data.paths.file(catalog::PhraseList::kFileName), messages);
    data.inscriptions.load(data.paths.dataFolder());
}

void readRecentLists(ShopData &data)
{
    data.recentPapers.load(data.paths.file(catalog::RecentPapers::kFileName), data.papers);
    // firstInscriptions looks at data.inscriptions, so if readCatalogues has not run, the built-in
    // list is used instead of the shop's.
    data.recentInscriptions.load(
        data.paths.file(catalog::RecentInscriptions::kFileName), firstInscriptions(data));
}

design::SheetDesign freshDesign(const core::AppSettings &settings)
{
    design::SheetDesign d;
    d.applyDefaultFaces(defaultFaces(settings));
    d.centerMode = settings.defaultCenterMode;
    d.itemSpacing = settings.defaultItemSpacing;
    d.resetOffsets();
    return d;
}

void tellWriteFailed(core::Messages &messages, const QString &fileName, const QString &error)
{
    QString text = QStringLiteral("ファイル [%1] に書き込めませんでした。").arg(fileName);
    // The error detail goes on its own line only when there is one; an empty error leaves just the
    // file line.
    if (!error.isEmpty())
        text += u'\n' + error;
    messages.tell(text, QStringLiteral("ファイル異常"), core::MessageIcon::Error);
}

} // namespace yk::sheet
