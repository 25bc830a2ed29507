/*
 * Keeps the print history. append, repair and purgeOldPhotos each take the data-folder lock, read
 * NOSHI.HIS whole, walk it as one header line plus one design record per entry, and write the
 * result back through the work file. append puts the new entry first, drops the oldest entries of
 * a full kind and picks an image number for the thumbnail page. repair truncates the file at the
 * first unsound entry, and purgeOldPhotos drops old photo entries. photoFiles only reads, without
 * the lock.
 */
#include "design/print_history.h"

#include "design/design_record.h"
#include "pictures/image_error.h"
#include "pictures/thumbnail_file.h"
#include "platform/code_page.h"
#include "platform/data_lock.h"
#include "platform/file_check.h"
#include "platform/work_file.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace yk::design {

namespace {

// Day 0 of the header dates: the next day is 1, and each later day counts one more.
const QDate kDayZero(1899, 12, 30);
constexpr int kPhotoFlagsLine = 59;
constexpr int kPhotoFileLine = 61;

// The image number a header line marks as used: exactly two items, the
// second 1..1200; 0 otherwise.
int markedNumber(QByteArrayView header)
{
    // A header "45000,12" marks 12. "45000" and "45000,12,7" have the wrong item count, and
    // "45000,1201" is past kCapacity, so each gives 0.
    if (commaItemCount(header) != 2)
        return 0;
    const std::optional<int> n = numberOf(commaItem(header, 1));
    return n && *n >= 1 && *n <= PrintHistory::kCapacity ? *n : 0;
}

// The print date of a header; nullopt when its first item is no number.
std::optional<int> headerDay(QByteArrayView header)
{
    return numberOf(commaItem(header, 0));
}

bool isBlank(QByteArrayView line)
{
    return line.trimmed().isEmpty();
}

// An entry the history can keep: a header with a date and a whole record of
// a version the program reads.
bool isSound(const StoreLines &lines, const StoredEntry &e)
{
    // The date is taken from the entry's first line, which is its header because the walk uses one
    // framing line.
    return e.sound() && headerDay(lines.line(e.firstLine));
}

} // namespace

const QString &PrintHistory::fileName()
{
    static const QString n = QStringLiteral("NOSHI.HIS");
    return n;
}

const QString &PrintHistory::workFileName()
{
    static const QString n = QStringLiteral("work.$$$");
    return n;
}

const QString &PrintHistory::thumbnailFileName()
{
    static const QString n = QStringLiteral("NOSHIHIS.PCX");
    return n;
}

int dayNumber(const QDate &date)
{
    // Days before day 0 give negative numbers; the int cast narrows the 64-bit count from daysTo.
    return int(kDayZero.daysTo(date));
}

QDate purgeCutOff(const QDate &today, int retention)
{
    // With retention 2 the cut-off is three months back; QDate::addMonths moves a missing day to
    // the month's last day.
    return today.addMonths(-(retention + 1));
}

bool isPhotoEntry(const StoreLines &lines, const StoredEntry &e)
{
    if (e.linesPresent < kPhotoFlagsLine)
        return false;
    const std::optional<int> flags
        = numberOf(commaItem(lines.line(e.recordLine(kPhotoFlagsLine)), 0));
    return flags && *flags != 0;
}

PrintHistory::PrintHistory(QString dataFolder)
    : folder_(std::move(dataFolder))
{
}

QString PrintHistory::path() const
{
    return QDir(folder_).filePath(fileName());
}

std::optional<QByteArray> PrintHistory::read(bool *exists, QString *error) const
{
    QFile f;
    const platform::FileCheck check
        = platform::openDataFile(f, path(), platform::kMaxRecordStoreBytes);
    *exists = check.state != platform::FileState::Absent;
    if (!*exists)
        return QByteArray();
    if (!check.readable()) {
        if (error)
            *error = check.reason;
        return std::nullopt;
    }
    return f.readAll();
}

bool PrintHistory::rewrite(const QByteArray &bytes, QString *error) const
{
    return platform::replaceThroughWorkFile(
        path(), QDir(folder_).filePath(workFileName()), bytes, error);
}

PrintHistory::Appended PrintHistory::append(
    const SheetDesign &design, const QDate &today, const QImage &thumbnail) const
{
    Appended result;
    // Another program on the shop's shared folder may append at the same
    // time: the history is read, extended and written under the lock.
    const platform::DataLock lock(folder_);
    // Without the lock nothing is read or written, and the status stays Failed.
    if (!lock.held()) {
        result.error = lock.failure();
        return result;
    }
    bool exists = false;
    // A history that is there but cannot be read is never replaced by one
    // holding only the new entry.
    const std::optional<QByteArray> old = read(&exists, &result.error);
    if (!old)
        return result;
    const StoreLines lines(*old);

    std::vector<StoredEntry> entries;
    for (StoreWalker walk(lines, 1); std::optional<StoredEntry> e = walk.next();)
        entries.push_back(*e);

    // The numbers in use, from the first 1200 entries.
    std::vector<bool> used(kCapacity + 1, false);
    int lastNumber = 0;
    for (size_t i = 0; i < entries.size() && i < size_t(kCapacity); ++i) {
        // A header with no record after it, among the first 1200 entries, stops the append; the
        // next start's repair cuts it off.
        if (entries[i].endsAfterFraming()) {
            result.status = Appended::Status::Skipped;
            return result;
        }
        const QByteArrayView header = lines.line(entries[i].firstLine);
        // Entries are newest first, so lastNumber ends as the number of the oldest marked entry
        // scanned.
        if (const int n = markedNumber(header)) {
            used[size_t(n)] = true;
            lastNumber = n;
        }
    }

    // The old entries that stay, oldest last, the new one counted in its kind.
    const bool newIsPhoto = design.pictureFlags != 0;
    // The new entry takes one place in its kind, so at most 299 old plain entries or 899 old photo
    // entries stay beside it.
    int plain = newIsPhoto ? 0 : 1;
    int photo = newIsPhoto ? 1 : 0;
    std::vector<const StoredEntry *> kept;
    for (const StoredEntry &e : entries) {
        // Once both kinds are full, the rest of the file is dropped without being looked at.
        if (plain >= kPlainLimit && photo >= kPhotoLimit)
            break;
        if (isPhotoEntry(lines, e)) {
            if (photo < kPhotoLimit) {
                ++photo;
                kept.push_back(&e);
            }
        } else if (plain < kPlainLimit) {
            ++plain;
            kept.push_back(&e);
        }
    }

    // The lowest free number; with all of them in use, the lowest that no
    // kept entry shows, so no entry that stays gets the new thumbnail.
    int number = 0;
    for (int n = 1; n <= kCapacity && number == 0; ++n)
        if (!used[size_t(n)])
            number = n;
    // All 1200 numbers are in use, so the numbers of dropped entries become free. If only the
    // entries marked 7 and 9 drop out, the new entry gets 7.
    if (number == 0) {
        std::vector<bool> keptNumbers(kCapacity + 1, false);
        for (const StoredEntry *e : kept)
            if (const int n = markedNumber(lines.line(e->firstLine)))
                keptNumbers[size_t(n)] = true;
        for (int n = 1; n <= kCapacity && number == 0; ++n)
            if (!keptNumbers[size_t(n)])
                number = n;
        // Every number is still shown by a kept entry, so the oldest scanned entry's number is
        // reused.
        if (number == 0)
            number = lastNumber;
    }

    platform::TextFileWriter entry;
    // The header is the day number, a comma and the image number, for example "45000,7".
    entry.rawLine(QStringLiteral("%1,%2").arg(dayNumber(today)).arg(number));
    writeDesign(entry, design);
    QByteArray bytes;
    bytes.reserve(entry.bytes().size() + old->size());
    bytes.append(entry.bytes());
    // Kept entries follow in their file order, so the history stays newest first.
    for (const StoredEntry *e : kept)
        copyEntry(lines, *e, bytes);
    // When the rewrite fails, the status stays Failed and no thumbnail is written.
    if (!rewrite(bytes, &result.error))
        return result;
    result.status = Appended::Status::Added;
    result.imageNumber = number;

    // The thumbnail is stored only after the history is written. Its failure is reported on its
    // own and leaves the status Added.
    if (!thumbnail.isNull()) {
        try {
            pictures::ThumbnailFile(QDir(folder_).filePath(thumbnailFileName()))
                .writePage(number, thumbnail);
        } catch (const pictures::ImageError &e) {
            result.thumbnailError = e.description();
        }
    }
    return result;
}

bool PrintHistory::repair(QString *error) const
{
    const platform::DataLock lock(folder_);
    if (!lock.held()) {
        if (error)
            *error = lock.failure();
        return false;
    }
    bool exists = false;
    const std::optional<QByteArray> old = read(&exists, error);
    // A missing history has nothing to cut, so the result is false with no error text.
    if (!old || !exists)
        return false;
    const StoreLines lines(*old);
    StoreWalker walk(lines, 1);
    // The first unsound entry cuts the file at its header line. Every byte before it is kept, and
    // every entry after it is dropped, sound or not.
    while (std::optional<StoredEntry> e = walk.next()) {
        if (isSound(lines, *e))
            continue;
        // Everything before the damaged entry, byte for byte.
        return rewrite(old->left(lines.lineStart(e->firstLine)), error);
    }
    // Every entry was sound, so the file is left as it is.
    return false;
}

int PrintHistory::purgeOldPhotos(const QDate &today, int retention, QString *error) const
{
    const platform::DataLock lock(folder_);
    if (!lock.held()) {
        if (error)
            *error = lock.failure();
        return -1;
    }
    bool exists = false;
    const std::optional<QByteArray> old = read(&exists, error);
    if (!old)
        return -1;
    if (!exists)
        return 0;
    const StoreLines lines(*old);
    // Entries dated on the cut-off day itself are purged too, by the <= below.
    const int cutOff = dayNumber(purgeCutOff(today, retention));

    std::vector<StoredEntry> entries;
    std::vector<bool> marked;
    int count = 0;
    bool walking = true;
    for (StoreWalker walk(lines, 1); std::optional<StoredEntry> e = walk.next();) {
        const QByteArrayView header = lines.line(e->firstLine);
        // Walking stops for good at the first blank header, or once kCapacity + 1 entries lie
        // behind. Entries from there on are kept whatever their date.
        if (walking && (entries.size() >= size_t(kCapacity) + 1 || isBlank(header)))
            walking = false;
        const std::optional<int> day = headerDay(header);
        // An entry whose header date is no number is never purged.
        const bool purge = walking && day && *day <= cutOff && isPhotoEntry(lines, *e);
        entries.push_back(*e);
        marked.push_back(purge);
        count += purge ? 1 : 0;
    }
    // With nothing to remove, the file is not rewritten.
    if (count == 0)
        return 0;

    QByteArray bytes;
    bytes.reserve(old->size());
    // Kept entries go through copyEntry, so their version lines are rewritten and every line ends
    // in CR LF.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!marked[i])
            copyEntry(lines, entries[i], bytes);
    if (!rewrite(bytes, error))
        return -1;
    return count;
}

std::optional<QStringList> PrintHistory::photoFiles() const
{
    bool exists = false;
    // No error text is needed; an absent history gives an empty list.
    const std::optional<QByteArray> bytes = read(&exists, nullptr);
    if (!bytes)
        return std::nullopt;
    QStringList files;
    const StoreLines lines(*bytes);
    StoreWalker walk(lines, 1);
    // Photos named only by entries past the first kCapacity are not listed.
    for (int i = 0; i < kCapacity; ++i) {
        const std::optional<StoredEntry> e = walk.next();
        if (!e)
            break;
        if (e->linesPresent < kPhotoFileLine)
            continue;
        const QByteArrayView line = lines.line(e->recordLine(kPhotoFileLine));
        if (!isBlank(line))
            files << platform::fromSjis(line.toByteArray());
    }
    return files;
}

} // namespace yk::design
