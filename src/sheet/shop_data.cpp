#include "sheet/shop_data.h"

#include "catalog/default_inscriptions.h"
#include "core/picture_seeding.h"
#include "core/settings_keys.h"
#include "platform/text_file.h"
#include "sheet/default_data_files.h"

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
    return {ink(TextElement::Omote),   ink(TextElement::Names), ink(TextElement::Address),
            ink(TextElement::Company), ink(TextElement::Title), ink(TextElement::Furigana),
            ink(TextElement::Soe),     ink(TextElement::Free)};
}

bool prepareDataFolder(const core::AppPaths &paths, core::Messages &messages)
{
    const QString folder = paths.dataFolder();
    if (!QDir().mkpath(folder)) {
        messages.tell(QStringLiteral("データフォルダを使用できません。\n")
                          + QDir::toNativeSeparators(folder),
                      core::applicationTitle(), core::MessageIcon::Error);
        return false;
    }
    core::seedPictureFolders(paths);
    core::createSubFolders(paths);
    restoreMissingDataFiles(paths);
    return true;
}

core::Outcome readSettingsAndPapers(ShopData &data, core::Messages &messages,
                                    DamagedSettings damaged)
{
    if (core::loadSettings(data.paths.file(core::settingsFileName()), data.settings, messages)
            == core::SettingsLoad::Damaged
        && damaged == DamagedSettings::Stop)
        return core::Outcome::EndProgram;
    return data.papers.load(data.paths.file(catalog::PaperCatalogue::kFileName), messages);
}

namespace {

// The first four inscriptions of the list stand in for a missing omote.his.
// The list itself is read by the inscription dialog's catalogue; until then
// the built-in list's first entries serve.
QStringList firstInscriptions()
{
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

void readRecentLists(ShopData &data)
{
    data.recentPapers.load(data.paths.file(catalog::RecentPapers::kFileName), data.papers);
    data.recentInscriptions.load(data.paths.file(catalog::RecentInscriptions::kFileName),
                                 firstInscriptions());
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
    if (!error.isEmpty())
        text += u'\n' + error;
    messages.tell(text, QStringLiteral("ファイル異常"), core::MessageIcon::Error);
}

} // namespace yk::sheet
