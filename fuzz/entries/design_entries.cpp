// The design record and the stores built of design records: NOSHI.DEF and
// the other record files, pattern files (*.ptn), PATTERN.DAT, TOKUI.DAT and
// the print history NOSHI.HIS.

#include "entries/design_entries.h"

#include "entries/scratch.h"
#include "entries/silent_messages.h"

#include "catalog/paper_def.h"
#include "design/design_record.h"
#include "design/pattern_file.h"
#include "design/pattern_store.h"
#include "design/print_history.h"
#include "platform/text_file.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace yk::fuzz {

namespace {

// Bundles what the design reader needs: empty paper definitions in every recent slot, four
// inscriptions, four faces and silent messages. context must stay declared after the members it is
// built from, since members are initialised in declaration order.
struct RecordContext {
    std::array<catalog::PaperDef, design::kRecentSlots> papers {};
    QStringList inscriptions {QStringLiteral("御祝"), QStringLiteral("寿"), QStringLiteral("御礼"),
        QStringLiteral("内祝")};
    design::DefaultFaces faces {QStringLiteral("IPAmj明朝"), QStringLiteral("IPAmj明朝"),
        QStringLiteral("IPAmj明朝"), QStringLiteral("IPAmj明朝")};
    SilentMessages messages;
    design::DesignReadContext context;

    explicit RecordContext(const QString &photoFolder)
        : context {papers, inscriptions, faces, photoFolder, messages}
    {
    }
};

} // namespace

void readDesignRecord(const std::uint8_t *data, std::size_t size)
{
    // A record file holds one record; the reader also walks stores of many,
    // so it reads on while the bytes last.
    RecordContext c(QStringLiteral("/nonexistent-photo-folder"));
    platform::TextFileReader in(toBytes(data, size));
    // Reads at most four records, stopping early at the end of the bytes or at the first record
    // that is not complete, which bounds the work for one input.
    for (int i = 0; i < 4 && !in.atEnd(); ++i) {
        design::SheetDesign design;
        if (!design::readDesign(in, design, c.context).complete())
            break;
    }
}

void readPatternFile(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(QStringLiteral("fuzz.ptn"), data, size);
    // The photo folder is the scratch folder that holds the pattern file.
    RecordContext c(QFileInfo(path).path());
    design::SheetDesign design;
    design::readPatternFile(path, design, c.context);
}

void readPatternStore(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(QStringLiteral("PATTERN.DAT"), data, size);
    const QString folder = QFileInfo(path).path();
    RecordContext c(folder);
    const design::PatternStore store(folder);
    design::PatternTable table = store.load();
    // Only slots the loaded table marks as used have their record read.
    for (int slot = 0; slot < design::kPatternSlots; ++slot) {
        if (!table[slot].used())
            continue;
        design::SheetDesign design;
        store.readRecord(table, slot, design, c.context);
    }
    // imageNumberFor and compact run last, on the table as loaded, after every used record has
    // been read.
    table.imageNumberFor(0);
    store.compact(table);
}

void readLegacyPatterns(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(QStringLiteral("TOKUI.DAT"), data, size);
    const QString folder = QFileInfo(path).path();
    // Only when the conversion succeeds is a pattern store loaded from the same folder and each
    // used slot read.
    if (!design::convertLegacyPatterns(folder))
        return;
    RecordContext c(folder);
    const design::PatternStore store(folder);
    const design::PatternTable table = store.load();
    for (int slot = 0; slot < design::kPatternSlots; ++slot) {
        if (!table[slot].used())
            continue;
        design::SheetDesign design;
        store.readRecord(table, slot, design, c.context);
    }
}

void readPrintHistory(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(design::PrintHistory::fileName(), data, size);
    const design::PrintHistory history(QFileInfo(path).path());
    // The photo list is taken before and after the purge and the repair, so listing runs on the
    // history both as given and as left by them.
    history.photoFiles();
    // A fixed date rather than the current one makes each run depend only on the input.
    history.purgeOldPhotos(QDate(2026, 12, 1), 30);
    history.repair();
    history.photoFiles();
}

} // namespace yk::fuzz
