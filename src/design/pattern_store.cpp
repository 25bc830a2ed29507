/*
 * Maintains PATTERN.DAT, the append-only store of patterns, and its in-memory index PatternTable.
 * LineCursor walks the raw bytes so that load can keep each entry's byte offsets; readRecord and
 * compact later read from those offsets. append and compact take the data folder lock and read the
 * file again. They compare its size with storeSize to detect another program's changes, then
 * replace the file whole through PATTERN.$$$. convertLegacyPatterns builds the store from
 * TOKUI.DAT.
 */
#include "design/pattern_store.h"

#include "pictures/image_error.h"
#include "pictures/thumbnail_file.h"
#include "platform/code_page.h"
#include "platform/data_lock.h"
#include "platform/file_check.h"
#include "platform/text_file.h"
#include "platform/work_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace yk::design {

namespace {

// The lines of a file's bytes with their offsets; a CR LF, a bare LF or a
// bare CR ends a line.
class LineCursor {
public:
    // The cursor keeps a reference to the bytes, so the array must outlive it; `at` is expected to
    // be a line start, as the stored offsets are.
    explicit LineCursor(const QByteArray &bytes, qint64 at = 0)
        : bytes_(bytes)
        , pos_(at)
    {
    }

    bool atEnd() const { return pos_ >= bytes_.size(); }
    qint64 position() const { return pos_; }

    // Returns the line without its end and steps past one CR, one LF or one CR LF. For "a\r\r\nb"
    // this gives "a", then an empty line, then "b". No empty line follows a final line end,
    // because the cursor is then at the end.
    std::optional<QByteArray> next()
    {
        if (atEnd())
            return std::nullopt;
        qint64 end = pos_;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        QByteArray line = bytes_.mid(pos_, end - pos_);
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
            ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
        return line;
    }

    // Skips n lines; false when the file ends first.
    bool skip(int n)
    {
        for (int i = 0; i < n; ++i)
            if (!next())
                return false;
        return true;
    }

private:
    const QByteArray &bytes_;
    qint64 pos_;
};

// Surrounding whitespace is ignored, so " 25 " and "-2 " parse; an empty field or any other text
// that is not a whole int gives nullopt.
std::optional<int> numberOf(const QByteArray &field)
{
    bool ok = false;
    const int n = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Any other version, including an unparsable one counted as 0, is taken as a 64-line record.
int recordLinesOf(int version)
{
    return version == kDesignRecordVersion ? kDesignRecordLines : kOldDesignRecordLines;
}

// An absent store reads as empty bytes, so callers treat it as a store with no entries. nullopt
// means a file that is there but cannot be read, with the reason in error.
std::optional<QByteArray> readStore(const QString &path, QString *error)
{
    QFile f;
    const platform::FileCheck check
        = platform::openDataFile(f, path, platform::kMaxRecordStoreBytes);
    if (check.state == platform::FileState::Absent)
        return QByteArray();
    if (!check.readable()) {
        if (error)
            *error = check.reason;
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return bytes;
}

// For example, slot 5 with page 3 gives "5,3\r\n"; append derives namePosition from this length.
QByteArray slotLine(int slot, int imageNumber)
{
    return QByteArray::number(slot) + ',' + QByteArray::number(imageNumber) + "\r\n";
}

// Line breaks become spaces, so a name cannot add lines to an entry and shift the entries after
// it.
QByteArray nameLine(const QString &name)
{
    QString oneLine = name;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return platform::toSjis(oneLine) + "\r\n";
}

} // namespace

// ---- PatternTable

void PatternTable::remove(int slot)
{
    // For example, remove(2) copies slot 3 into 2, and so on up to 299 into 298, then clears 299.
    // Only the table changes; the file is renumbered when compact writes slot lines by table
    // index.
    for (int i = slot; i < kPatternSlots - 1; ++i)
        (*this)[i] = (*this)[i + 1];
    (*this)[kPatternSlots - 1] = PatternSlot {};
}

void PatternTable::insertEmpty(int slot)
{
    // The walk goes downward so that each slot is copied before it is overwritten.
    for (int i = kPatternSlots - 2; i >= slot; --i)
        (*this)[i + 1] = (*this)[i];
    (*this)[slot] = PatternSlot {};
}

int PatternTable::imageNumberFor(int slot) const
{
    const PatternSlot &own = (*this)[slot];
    if (own.used() && own.imageNumber >= 1)
        return own.imageNumber;
    // Index 0 stays unused and pages outside 1..300 are ignored; with pages 1, 2 and 4 taken, the
    // result is 3.
    std::array<bool, kPatternSlots + 1> taken {};
    for (const PatternSlot &s : slots_)
        if (s.used() && s.imageNumber >= 1 && s.imageNumber <= kPatternSlots)
            taken[static_cast<size_t>(s.imageNumber)] = true;
    for (int n = 1; n <= kPatternSlots; ++n)
        if (!taken[static_cast<size_t>(n)])
            return n;
    return 0; // cannot happen: 300 slots never use all of 1..300 and leave one out
}

// ---- PatternStore

PatternStore::PatternStore(const QString &dataFolder)
    : path_(QDir(dataFolder).filePath(QStringLiteral("PATTERN.DAT")))
    , tempPath_(QDir(dataFolder).filePath(QStringLiteral("PATTERN.$$$")))
    , thumbnailPath_(QDir(dataFolder).filePath(QStringLiteral("NOSHIPAT.PCX")))
{
}

PatternTable PatternStore::load() const
{
    PatternTable table;
    const std::optional<QByteArray> bytes = readStore(path_, nullptr);
    if (!bytes)
        return table;
    table.storeSize = bytes->size();
    LineCursor in(*bytes);
    while (!in.atEnd()) {
        const QList<QByteArray> items = in.next()->split(',');
        const std::optional<int> slot = numberOf(items.value(0));
        int imageNumber = 0;
        // Only a "slot,page" line carries a page. A bare number, as in a converted legacy entry,
        // or a page outside 1..300 leaves 0.
        if (items.size() == 2) {
            const std::optional<int> n = numberOf(items[1]);
            if (n && *n >= 1 && *n <= kPatternSlots)
                imageNumber = *n;
        }
        // Each offset is taken before its next(), so namePosition is the start of the name line
        // and recordPosition the start of the version line.
        const qint64 namePosition = in.position();
        const std::optional<QByteArray> name = in.next();
        const qint64 recordPosition = in.position();
        const std::optional<QByteArray> versionLine = in.next();
        if (!name || !versionLine)
            break;
        const int version = numberOf(*versionLine).value_or(0);
        // The version line is already read, so version 3 skips 95 more lines.
        if (!in.skip(recordLinesOf(version) - 1))
            break; // the last entry was cut short
        // The entry is rejected only after its lines are consumed, so a bad slot line does not
        // misalign later entries. A later entry for the same slot overwrites an earlier one.
        if (!slot || *slot < 0 || *slot >= kPatternSlots)
            continue;
        PatternSlot &s = table[*slot];
        s.recordPosition = recordPosition;
        s.namePosition = namePosition;
        s.name = platform::fromSjis(*name);
        s.imageNumber = imageNumber;
    }
    return table;
}

bool PatternStore::append(PatternTable &table, int slot, const QString &name, int imageNumber,
    const SheetDesign &design, const QImage &thumbnail, QString *error) const
{
    const platform::DataLock lock(QFileInfo(path_).absolutePath());
    if (!lock.held()) {
        if (error)
            *error = lock.failure();
        return false;
    }
    // The store is written whole with the entry added, so an append cut
    // short leaves the old store, never one ending in half an entry.
    const std::optional<QByteArray> old = readStore(path_, error);
    if (!old)
        return false;
    // If the sizes differ, the table's offsets may be stale, so it is read again after the write
    // instead of being patched.
    const bool changedElsewhere = old->size() != table.storeSize;
    QByteArray bytes = *old;
    // A file whose last line has no line end would swallow the slot line.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += "\r\n";
    // The name line starts right after the slot line: a 100-byte old store plus "5,3\r\n" gives
    // namePosition 105.
    const qint64 namePosition = bytes.size() + slotLine(slot, imageNumber).size();
    bytes += slotLine(slot, imageNumber) + nameLine(name);
    const qint64 recordPosition = bytes.size();
    platform::TextFileWriter record;
    writeDesign(record, design);
    bytes += record.bytes();
    if (!platform::replaceThroughWorkFile(path_, tempPath_, bytes, error))
        return false;
    // The thumbnail page is touched only after the store was replaced.
    try {
        pictures::ThumbnailFile pages(thumbnailPath_);
        if (thumbnail.isNull())
            pages.clearPage(imageNumber);
        else
            pages.writePage(imageNumber, thumbnail);
    } catch (const pictures::ImageError &) {
        // The pattern is stored; it only shows no picture.
    }
    if (changedElsewhere) {
        // The positions of this table may point anywhere in the new file.
        table = load();
        return true;
    }
    PatternSlot &s = table[slot];
    s.recordPosition = recordPosition;
    s.namePosition = namePosition;
    // The name is taken back through Shift-JIS without its CR LF, so the table holds what load
    // would read from the file.
    s.name = platform::fromSjis(nameLine(name).chopped(2));
    s.imageNumber = imageNumber;
    table.storeSize = bytes.size();
    return true;
}

DesignReadResult PatternStore::readRecord(const PatternTable &table, int slot, SheetDesign &design,
    const DesignReadContext &context) const
{
    // An empty slot, an unreadable store or an offset past the end are all reported as damaged at
    // the record's first line.
    DesignReadResult damaged;
    damaged.status = DesignReadStatus::Damaged;
    damaged.damagedLine = 1;
    const PatternSlot &s = table[slot];
    const std::optional<QByteArray> bytes = readStore(path_, nullptr);
    if (!s.used() || !bytes || s.recordPosition >= bytes->size())
        return damaged;
    platform::TextFileReader in(bytes->mid(s.recordPosition));
    return readDesign(in, design, context);
}

bool PatternStore::compact(PatternTable &table, QString *error, const CompactionProbe &probe) const
{
    const platform::DataLock lock(QFileInfo(path_).absolutePath());
    if (!lock.held()) {
        if (error)
            *error = lock.failure();
        return false;
    }
    const std::optional<QByteArray> old = readStore(path_, error);
    if (!old)
        return false;
    // readStore turns an absent file into empty bytes, so the file's existence is checked
    // separately.
    if (!QFileInfo::exists(path_))
        return true; // nothing was ever registered
    if (old->size() != table.storeSize) {
        if (error)
            *error = QStringLiteral("パターンは他のプログラムで変更されています。");
        table = load();
        return false;
    }

    // Offsets are rewritten on a copy, so any failure leaves the caller's table as it was.
    PatternTable compacted = table;
    QByteArray out;
    qint64 written = 0;
    int entries = 0;
    for (int i = 0; i < kPatternSlots; ++i) {
        PatternSlot &s = compacted[i];
        if (!s.used())
            continue;
        LineCursor nameIn(*old, s.namePosition);
        LineCursor in(*old, s.recordPosition);
        const std::optional<QByteArray> name = nameIn.next();
        const std::optional<QByteArray> versionLine = in.next();
        if (!name || !versionLine) {
            if (error)
                *error = QStringLiteral("PATTERN.DAT が途中で変わりました。");
            return false;
        }
        // Slot lines are rewritten by table index as "slot,page", so a legacy bare-number entry
        // without a thumbnail becomes "5,0".
        QByteArray entry = slotLine(i, s.imageNumber);
        s.namePosition = written + entry.size();
        entry += *name + "\r\n";
        s.recordPosition = written + entry.size();
        const int version = numberOf(*versionLine).value_or(0);
        entry += platform::toSjis(platform::printedNumber(version)) + "\r\n";
        // Lines missing at the end of the old file are written empty, so every entry keeps its
        // full line count.
        for (int k = 1; k < recordLinesOf(version); ++k)
            entry += in.next().value_or(QByteArray()) + "\r\n";
        out += entry;
        written += entry.size();
        // The probe runs before anything is written to disk, so a false return leaves the store
        // untouched.
        if (probe && !probe(++entries)) {
            if (error)
                *error = QStringLiteral("PATTERN.$$$ を書けません。");
            return false;
        }
    }
    if (!platform::replaceThroughWorkFile(path_, tempPath_, out, error))
        return false;
    compacted.storeSize = out.size();
    table = compacted;
    return true;
}

// ---- The legacy store

bool convertLegacyPatterns(const QString &dataFolder, QString *error)
{
    const QDir folder(dataFolder);
    // An existing PATTERN.DAT ends the conversion at once; an unopenable TOKUI.DAT is not an error
    // either.
    if (QFileInfo::exists(folder.filePath(QStringLiteral("PATTERN.DAT"))))
        return true;
    QFile legacy(folder.filePath(QStringLiteral("TOKUI.DAT")));
    if (!legacy.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = legacy.readAll();
    legacy.close();

    QByteArray out;
    LineCursor in(bytes);
    for (int entry = 0; entry < kPatternSlots && !in.atEnd(); ++entry) {
        const std::optional<int> slot = numberOf(*in.next());
        QList<QByteArray> record;
        for (int k = 0; k < kOldDesignRecordLines; ++k) {
            const std::optional<QByteArray> line = in.next();
            if (!line)
                break;
            record << *line;
        }
        if (record.size() < kOldDesignRecordLines)
            break; // an entry cut short at the end
        // An entry with an unparsable number is consumed and dropped, so the entries after it stay
        // aligned.
        if (!slot)
            continue;
        QString name
            = platform::fromSjis(record[9]) + QLatin1Char(' ') + platform::fromSjis(record[10]);
        const QString company = platform::fromSjis(record[18]).trimmed();
        // The trimmed company only decides whether it is added; the untrimmed text goes into the
        // name.
        if (!company.isEmpty())
            name += QStringLiteral(" : ") + platform::fromSjis(record[18]);
        // The slot line is the bare number, so load gives these entries page 0.
        out += platform::toSjis(platform::printedNumber(*slot)) + "\r\n" + nameLine(name);
        for (const QByteArray &line : record)
            out += line + "\r\n";
    }
    // Written whole: a conversion cut short must not leave a store that
    // keeps the conversion from ever running again.
    return platform::writeFileAtomically(
        folder.filePath(QStringLiteral("PATTERN.DAT")), out, error);
}

} // namespace yk::design
