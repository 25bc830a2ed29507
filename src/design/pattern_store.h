#pragma once
// The shop's patterns: PATTERN.DAT in the data folder, a sequence of entries
// in no particular order, each
//   the slot line   "5,3" (slot 5, thumbnail page 3); an entry converted from
//                   the legacy store has the slot alone as a printed number;
//   the name line   the whole line;
//   a design record (96 lines of version 3, 64 of versions 1 and 2).
// A later entry for a slot replaces an earlier one, so registering appends
// and the dead entries wait for the next compaction. The store is read into
// a PatternTable when the pattern dialog opens; the entries are copied byte
// for byte by the compaction, so names and records come out as they went in.
// Every change replaces the whole file (platform/work_file.h).

#include "design/design_record.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace yk::design {

constexpr int kPatternSlots = 300;

struct PatternSlot {
    // Byte offsets in PATTERN.DAT of the record's version line and of the
    // name line; -1 when the slot is empty.
    qint64 recordPosition = -1;
    qint64 namePosition = -1;
    QString name;
    int imageNumber = 0; // page of NOSHIPAT.PCX, 0 = no thumbnail
    bool used() const { return recordPosition >= 0; }
    bool operator==(const PatternSlot &) const = default;
};

class PatternTable {
public:
    PatternSlot &operator[](int slot) { return slots_.at(static_cast<size_t>(slot)); }
    const PatternSlot &operator[](int slot) const { return slots_.at(static_cast<size_t>(slot)); }

    // Slots after `slot` move up by one; the last slot becomes empty.
    void remove(int slot);
    // Slots from `slot` move down by one (the last slot's pattern is lost);
    // `slot` becomes empty.
    void insertEmpty(int slot);
    // The thumbnail page for a pattern registered into `slot`: its own when
    // it has one, else the lowest page no slot of the whole table uses (so a
    // pattern pushed out of sight keeps its picture).
    int imageNumberFor(int slot) const;

    bool operator==(const PatternTable &) const = default;

    // The size PATTERN.DAT had when this table was read or last written by
    // this program; another size means another program changed it.
    qint64 storeSize = 0;

private:
    std::array<PatternSlot, kPatternSlots> slots_ {};
};

// Called after each entry the compaction has gathered, with their count;
// false makes the compaction fail as a failed write would.
using CompactionProbe = std::function<bool(int entriesWritten)>;

class PatternStore {
public:
    explicit PatternStore(const QString &dataFolder);

    const QString &path() const { return path_; } // PATTERN.DAT
    const QString &tempPath() const { return tempPath_; } // PATTERN.$$$

    // The table as the file holds it; empty without the file. Lines that do
    // not make an entry are skipped, and an entry cut short at the end (an
    // append that was interrupted) is left out.
    PatternTable load() const;

    // Appends an entry for `slot`, records it in the table and stores the
    // thumbnail as page imageNumber of NOSHIPAT.PCX (clears the page when
    // null; a thumbnail that cannot be stored only leaves no picture). The
    // store is rewritten whole through PATTERN.$$$, so an interrupted append
    // leaves the old store. Everything happens under the data folder's lock,
    // on the store as it is on the disk then: when another program changed
    // it since this table was read, the table is read again. False with the
    // reason.
    bool append(PatternTable &table, int slot, const QString &name, int imageNumber,
        const SheetDesign &design, const QImage &thumbnail = QImage(),
        QString *error = nullptr) const;

    // Reads the record of a used slot into the design.
    DesignReadResult readRecord(const PatternTable &table, int slot, SheetDesign &design,
        const DesignReadContext &context) const;

    // Writes the used slots in slot order to PATTERN.$$$ and renames it over
    // PATTERN.DAT; the table then points into the new file. An interruption
    // at any moment leaves either the old or the new store whole; on failure
    // the old store and the table are unchanged and the reason is given.
    // When another program changed the store since the table was read, the
    // compaction would lose that change: it fails and the table is read
    // again.
    bool compact(
        PatternTable &table, QString *error = nullptr, const CompactionProbe &probe = {}) const;

private:
    QString path_;
    QString tempPath_;
    QString thumbnailPath_;
};

// The legacy store TOKUI.DAT converted into PATTERN.DAT once, while
// PATTERN.DAT does not exist: each entry (a number line, then a 64-line
// record) becomes a slot named by the first name's family and given names and
// the company. TOKUI.DAT is not changed. False with the reason only when the
// new store could not be written.
bool convertLegacyPatterns(const QString &dataFolder, QString *error = nullptr);

} // namespace yk::design
