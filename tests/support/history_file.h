#pragma once
// Print histories made up for the tests and the benchmark: entries of a
// plain design or of one with a photograph, framed as NOSHI.HIS frames them,
// and the entries of a history file read back.

#include "design/design_record.h"
#include "design/print_history.h"
#include "design/record_store.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace yk::test {

// A design with a name; with a photograph when photoFile is given.
inline design::SheetDesign historyDesign(const QString &photoFile = QString())
{
    design::SheetDesign d;
    d.chooseRecentInscription(0, QStringLiteral("御祝"));
    d.names[0] = QStringLiteral("山田太郎");
    if (!photoFile.isEmpty()) {
        d.pictureFlags = design::kPhotoOn;
        d.photoFile = photoFile;
    }
    return d;
}

inline QByteArray recordBytes(const design::SheetDesign &d)
{
    platform::TextFileWriter out;
    design::writeDesign(out, d);
    return out.bytes();
}

// One entry: "day,number" and the record.
inline QByteArray historyEntry(int day, int number, const QByteArray &record)
{
    return QByteArray::number(day) + ',' + QByteArray::number(number) + "\r\n" + record;
}

// A history of `plain` plain entries after `photos` photo entries (newest
// first), numbered from 1 in that order, all printed on `day`.
inline QByteArray historyOf(int photos, int plain, int day = 45292)
{
    const QByteArray photo = recordBytes(historyDesign(QStringLiteral("PHOTO.jpg")));
    const QByteArray none = recordBytes(historyDesign());
    QByteArray bytes;
    int number = 1;
    for (int i = 0; i < photos; ++i)
        bytes += historyEntry(day, number++, photo);
    for (int i = 0; i < plain; ++i)
        bytes += historyEntry(day, number++, none);
    return bytes;
}

struct ReadEntry {
    QByteArray header;
    bool photo = false;
    bool sound = false;
};

// The entries of a history's bytes, in file order.
inline std::vector<ReadEntry> historyEntries(const QByteArray &bytes)
{
    std::vector<ReadEntry> entries;
    const design::StoreLines lines(bytes);
    design::StoreWalker walk(lines, 1);
    while (std::optional<design::StoredEntry> e = walk.next())
        entries.push_back(
            {lines.line(e->firstLine).toByteArray(), design::isPhotoEntry(lines, *e), e->sound()});
    return entries;
}

} // namespace yk::test
