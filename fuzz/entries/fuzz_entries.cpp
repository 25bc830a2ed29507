/*
 * Holds the table of named fuzz targets and the per-process set-up. targets builds its list once,
 * on first call, as a function-local static, so the pointers findTarget hands out stay valid for
 * the life of the process. findTarget walks the list in order and compares names exactly.
 * initialise must run before any entry: it creates a GUI application on the offscreen platform
 * unless one already exists.
 */
#include "entries/fuzz_entries.h"

#include "entries/catalog_entries.h"
#include "entries/design_entries.h"
#include "entries/picture_entries.h"

#include <QGuiApplication>

#include <cstdlib>

namespace yk::fuzz {

const std::vector<Target> &targets()
{
    static const std::vector<Target> all = {
        {"design_record", &readDesignRecord},
        {"pattern_file", &readPatternFile},
        {"pattern_store", &readPatternStore},
        {"legacy_patterns", &readLegacyPatterns},
        {"print_history", &readPrintHistory},
        {"settings_file", &readSettingsFile},
        {"paper_catalogue", &readPaperCatalogue},
        {"recent_papers", &readRecentPapers},
        {"recent_inscriptions", &readRecentInscriptions},
        {"inscription_lists", &readInscriptionLists},
        {"phrase_list", &readPhraseList},
        {"picture_map", &readPictureMap},
        {"metafile", &playMetafile},
        {"thumbnail_file", &readThumbnailFile},
        {"pcx", &decodePcxPage},
        {"jpeg_structure", &checkJpegStructure},
        {"picture", &loadPicture},
    };
    return all;
}

const Target *findTarget(std::string_view name)
{
    for (const Target &t : targets())
        if (name == t.name)
            return &t;
    return nullptr;
}

void initialise(int *argc, char ***argv)
{
    // When a GUI application already exists, it is reused and nothing else is set up.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the argument count by reference.
    static int count = *argc;
    new QGuiApplication(count, *argv);
}

} // namespace yk::fuzz
