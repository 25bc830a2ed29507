// The shop's settings and catalogues: NOSHI.INI, PAPER.SDT, the recent
// papers and inscriptions, the inscription and sentence lists, CSTR.DIC and
// NOSHIPIC.LST.

#include "entries/catalog_entries.h"

#include "entries/scratch.h"
#include "entries/silent_messages.h"

#include "catalog/inscription_lists.h"
#include "catalog/paper_catalogue.h"
#include "catalog/phrase_list.h"
#include "catalog/recent_inscriptions.h"
#include "catalog/recent_papers.h"
#include "pictures/picture_map.h"
#include "settings/settings_file.h"

#include <QDir>
#include <QFileInfo>

namespace yk::fuzz {

// Parses the bytes as a settings file and, only when parsing yields a value, writes that value
// back out with default design inks, so the writer runs on whatever the parser accepted.
void readSettingsFile(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = toBytes(data, size);
    if (const auto settings = core::parseSettingsFile(bytes))
        core::settingsFileBytes(*settings, core::DesignInks {});
}

void readPaperCatalogue(const std::uint8_t *data, std::size_t size)
{
    // The catalogue reader takes only a path, so the bytes go into a fresh scratch file under the
    // catalogue's own file name; any message it raises is answered silently.
    const QString path = scratchFile(catalog::PaperCatalogue::kFileName, data, size);
    SilentMessages messages;
    catalog::PaperCatalogue catalogue;
    catalogue.load(path, messages);
    // Every entry the loader kept has its display text built before the catalogue is serialised
    // again.
    for (int i = 0; i < catalogue.count(); ++i)
        catalogue.displayText(i);
    catalogue.fileBytes();
}

void readRecentPapers(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(catalog::RecentPapers::kFileName, data, size);
    // The recent list is loaded against an empty catalogue.
    const catalog::PaperCatalogue catalogue;
    catalog::RecentPapers recent;
    recent.load(path, catalogue);
    // All kCount slots are captioned whatever the file held, so slots the load left empty are
    // covered too.
    for (int k = 0; k < catalog::RecentPapers::kCount; ++k)
        recent.caption(k);
    recent.fileBytes();
}

void readRecentInscriptions(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(catalog::RecentInscriptions::kFileName, data, size);
    catalog::RecentInscriptions recent;
    // The loader gets a one-element list as its second argument.
    recent.load(path, {QStringLiteral("御祝")});
    recent.entries();
}

void readInscriptionLists(const std::uint8_t *data, std::size_t size)
{
    // The same bytes as both lists: each reader stops at its own capacity.
    const QString path = scratchFile(catalog::InscriptionLists::kInscriptionFile, data, size);
    // Copying the scratch file under the sentence file's name puts both files in one folder, which
    // is what load is given.
    const QString folder = QFileInfo(path).path();
    QFile::copy(path, QDir(folder).filePath(catalog::InscriptionLists::kSentenceFile));
    catalog::InscriptionLists lists;
    lists.load(folder);
}

void readPhraseList(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(catalog::PhraseList::kFileName, data, size);
    SilentMessages messages;
    catalog::PhraseList phrases;
    phrases.load(path, messages);
    phrases.count();
}

void readPictureMap(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(pictures::PictureMap::kFileName, data, size);
    SilentMessages messages;
    pictures::PictureMap map;
    // The map is read and then serialised again, so the writer runs on whatever the reader kept.
    map.read(path, messages);
    map.fileBytes();
}

} // namespace yk::fuzz
