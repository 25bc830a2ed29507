/*
 * Reads the print history into per-sheet summaries for the order book, and reads one sheet's whole
 * design back. readHistoryBytes loads the whole file. readHistorySheets walks its stored entries,
 * and summary builds a HistorySheet from each entry's header line and fixed record lines through
 * EntryReader. Each summary keeps the byte offset of its record. readHistoryDesign reads the file
 * again and parses the design from that offset, so the offset fits only while the file is
 * unchanged. HistoryFilter matches summaries by date range and by words against their case-folded
 * searchText.
 */
#include "sheet/history_sheets.h"

#include "core/blank_text.h"
#include "core/day_number.h"
#include "design/design_record.h"
#include "design/line_encoding.h"
#include "design/print_history.h"
#include "design/record_store.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace yk::sheet {

namespace {

// Record lines of the texts the summary shows (see design_record.h).
constexpr int kOmoteFlagLine = 6;
// The names take design::kNameLines consecutive record lines from here; the readings start at
// kFuriganaLine in the same way.
constexpr int kFirstNameLine = 10;
constexpr int kAddressLine = 17;
constexpr int kCompanyLine = 19;
constexpr int kTitleLine = 21;
constexpr int kOmoteSlotLine = 26;
constexpr int kOmoteTextLine = 27;
constexpr int kPaperNameLine = 28;
constexpr int kFuriganaLine = 32;
constexpr int kSoeTextLine = 38;
constexpr int kFreeTextLines[] = {47, 52};
constexpr int kFree2Lines[] = {77, 78, 79, 80, 81, 82, 86, 87};

// Returns nullopt when the file cannot be opened; `error` is filled only when it is given.
std::optional<QByteArray> readHistoryBytes(const QString &dataFolder, QString *error = nullptr)
{
    QFile f(QDir(dataFolder).filePath(design::PrintHistory::fileName()));
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return f.readAll();
}

// Holds references only, so it must not outlive the lines and the entry it reads.
class EntryReader {
public:
    EntryReader(const design::StoreLines &lines, const design::StoredEntry &entry)
        : lines_(lines)
        , entry_(entry)
    {
    }
    // Record line n decoded, quotes and line breaks taken out; empty when the
    // record (version 2) has no such line.
    QString text(int n) const
    {
        // Lines past linesPresent read as empty, so a shorter record gives blank texts instead of
        // reading into the next entry.
        if (n > entry_.linesPresent)
            return QString();
        const QByteArrayView raw = lines_.line(entry_.recordLine(n));
        // A line break becomes one space before trimming. Example: "A\r\nB" reads as "A B".
        return design::decodeLine(platform::fromSjis(raw.toByteArray()))
            .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .trimmed();
    }

private:
    const design::StoreLines &lines_;
    const design::StoredEntry &entry_;
};

HistorySheet summary(const design::StoreLines &lines, const design::StoredEntry &entry)
{
    const EntryReader r(lines, entry);
    HistorySheet s;
    const QByteArrayView header = lines.line(entry.firstLine);
    // The header's first comma item is the day number; when it is not a number or not a valid day,
    // printed stays invalid.
    if (const std::optional<int> day = design::numberOf(design::commaItem(header, 0)))
        if (const std::optional<QDateTime> printed = core::fromDayNumber(*day))
            s.printed = printed->date();
    if (const std::optional<int> n = design::numberOf(design::commaItem(header, 1)))
        s.imageNumber = *n >= 1 && *n <= design::PrintHistory::kCapacity ? *n : 0;
    // As the reader takes it: "印刷しない" unless a recent button is chosen.
    const auto number = [&](int n) { return design::numberOf(lines.line(entry.recordLine(n))); };
    const std::optional<int> omote = number(kOmoteFlagLine);
    const std::optional<int> slot = number(kOmoteSlotLine);
    // The inscription is shown when the flag is missing or nonzero, or when the slot names a
    // recent button. Example: flag 0 with slot -1 leaves it empty.
    if (!omote || *omote != 0 || (slot && *slot >= 0 && *slot < design::kRecentSlots))
        s.inscription = r.text(kOmoteTextLine);
    for (int i = 0; i < design::kNameLines; ++i)
        if (const QString name = r.text(kFirstNameLine + i); !name.isEmpty())
            s.names << name;
    s.company = r.text(kCompanyLine);
    s.paper = r.text(kPaperNameLine);
    s.photo = design::isPhotoEntry(lines, entry);

    // The texts are joined without a separator, blanks are removed and the case is folded. A
    // search word can therefore match across two neighbouring texts.
    QStringList texts {s.inscription, s.company, s.paper, r.text(kAddressLine), r.text(kTitleLine),
        r.text(kSoeTextLine)};
    texts << s.names;
    // A version 1 record has no readings.
    if (entry.version && *entry.version >= 2)
        for (int i = 0; i < design::kNameLines; ++i)
            texts << r.text(kFuriganaLine + i);
    for (const int n : kFreeTextLines)
        texts << r.text(n);
    for (const int n : kFree2Lines)
        texts << r.text(n);
    s.searchText = core::withoutBlanks(texts.join(QString())).toCaseFolded();
    s.recordOffset = lines.lineStart(entry.recordLine(1));
    return s;
}

} // namespace

std::vector<HistorySheet> readHistorySheets(const QString &dataFolder)
{
    std::vector<HistorySheet> sheets;
    const std::optional<QByteArray> bytes = readHistoryBytes(dataFolder);
    if (!bytes)
        return sheets;
    const design::StoreLines lines(*bytes);
    design::StoreWalker walk(lines, 1);
    // At most kCapacity entries are walked. Unsound entries are skipped but still count toward
    // that limit.
    for (int i = 0; i < design::PrintHistory::kCapacity; ++i) {
        const std::optional<design::StoredEntry> e = walk.next();
        if (!e)
            break;
        if (e->sound())
            sheets.push_back(summary(lines, *e));
    }
    return sheets;
}

bool HistoryFilter::accepts(const HistorySheet &sheet) const
{
    // Both ends are inclusive. Once either end is set, a sheet without a valid date is rejected.
    if (from.isValid() && (!sheet.printed.isValid() || sheet.printed < from))
        return false;
    if (to.isValid() && (!sheet.printed.isValid() || sheet.printed > to))
        return false;
    // Words end at any blank, the full-width one included.
    QString word;
    // Running i up to size() closes the last word. Example: "松 竹" checks "松" and then "竹". Empty
    // text, or text of blanks only, passes every sheet that is within the dates.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace()) {
            word += text[i];
            continue;
        }
        if (!word.isEmpty() && !sheet.searchText.contains(word.toCaseFolded()))
            return false;
        word.clear();
    }
    return true;
}

bool readHistoryDesign(const ShopData &data, core::Messages &messages, const HistorySheet &sheet,
    design::SheetDesign &design)
{
    QString error;
    const std::optional<QByteArray> bytes = readHistoryBytes(data.paths.dataFolder(), &error);
    const auto fail = [&messages](const QString &why) {
        messages.tell(QStringLiteral("印刷履歴からのし紙を読み込めません。\n%1").arg(why),
            QStringLiteral("ファイル異常"), core::MessageIcon::Error);
        return false;
    };
    if (!bytes)
        return fail(error);
    // The offset is only checked against the file's size; a history rewritten since the summaries
    // were read is caught only when the offset falls outside it.
    if (sheet.recordOffset <= 0 || sheet.recordOffset >= bytes->size())
        return fail(QStringLiteral("印刷履歴が変わっています。"));
    const QStringList recentInscriptions = data.recentInscriptions.entries();
    const design::DefaultFaces faces = defaultFaces(data.settings);
    const design::DesignReadContext context {
        data.recentPapers.entries(), recentInscriptions, faces, data.paths.npict(), messages};
    platform::TextFileReader in(bytes->mid(sheet.recordOffset));
    const design::DesignReadResult r = design::readDesign(in, design, context);
    // Only a damaged record is told here; any other incomplete read returns false without a
    // message.
    if (r.status == design::DesignReadStatus::Damaged)
        return fail(QStringLiteral("%1 行目が読めません。").arg(r.damagedLine));
    return r.complete();
}

} // namespace yk::sheet
