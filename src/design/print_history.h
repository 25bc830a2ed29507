#pragma once
// The print history NOSHI.HIS: every printed sheet, newest first, each entry a
// header line "day,image" (the print date as a day number since 30 December
// 1899, and the page of NOSHIHIS.PCX that holds its thumbnail, 1..1200)
// followed by its design record. At most 300 plain entries and 900 entries
// with a photograph are kept; the oldest of a full kind drops out as a new
// one arrives.
//
// The file is never held in memory between operations. Every rewrite goes
// through work.$$$ and a rename, so a crash during an append leaves the old
// history or the new one.

#include "design/record_store.h"
#include "design/sheet_design.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

namespace yk::design {

class PrintHistory {
public:
    static constexpr int kPlainLimit = 300;
    static constexpr int kPhotoLimit = 900;
    static constexpr int kCapacity = kPlainLimit + kPhotoLimit; // also the thumbnail pages
    static const QString &fileName(); // NOSHI.HIS
    static const QString &workFileName(); // work.$$$
    static const QString &thumbnailFileName(); // NOSHIHIS.PCX

    explicit PrintHistory(QString dataFolder);

    struct Appended {
        enum class Status {
            Added,
            // The history ends right after a header line: nothing is written
            // until the next start's repair has cut that line off.
            Skipped,
            Failed, // error says why; the old history is whole
        };
        Status status = Status::Failed;
        int imageNumber = 0;
        QString error;
        // The thumbnail could not be stored (the entry is in the history).
        QString thumbnailError;
    };

    // Adds the design as the newest entry, printed on `today`, and stores the
    // thumbnail (when not null) as the entry's page of NOSHIHIS.PCX.
    Appended append(const SheetDesign &design, const QDate &today, const QImage &thumbnail) const;

    // Start-up: cuts the history at its first damaged entry (a header line
    // whose date is no number, a record of a version other than 2 or 3, or
    // a record the file ends inside). Nothing is said. True when cut.
    bool repair(QString *error = nullptr) const;

    // Removes the photo entries dated on or before purgeCutOff(today,
    // retention). Plain entries and the thumbnails stay. The number of
    // entries removed; -1 when the history could not be rewritten.
    int purgeOldPhotos(const QDate &today, int retention, QString *error = nullptr) const;

    // The photo files the entries name (record line 61), in file order,
    // blank ones left out. nullopt when the history exists but cannot be
    // read.
    std::optional<QStringList> photoFiles() const;

    QString path() const;

private:
    std::optional<QByteArray> read(bool *exists, QString *error) const;
    bool rewrite(const QByteArray &bytes, QString *error) const;

    QString folder_;
};

// Whole days since 30 December 1899.
int dayNumber(const QDate &date);
// Today minus retention + 1 calendar months; a day the month lacks becomes
// its last day.
QDate purgeCutOff(const QDate &today, int retention);

// The entry of a store read as history entries has a photograph: the first
// item of record line 59 (the picture flags) is a number other than 0.
bool isPhotoEntry(const StoreLines &lines, const StoredEntry &entry);

} // namespace yk::design
