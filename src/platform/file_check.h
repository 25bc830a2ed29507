#pragma once
// Opening a file that is read as data (a data file of the shop, a picture,
// a design handed over by another shop) only when it is a plain file of a
// sane size. A name that leads to a FIFO or a device would block the reader
// for ever, a folder or a link that goes nowhere is no file at all, and a
// file far larger than any the program writes would be read whole into
// memory; each is refused with the reason in the program's words.
//
// "Absent" is kept apart from every other failure: only a file that truly is
// not there (no entry, not even a link of that name) may be replaced by a
// default. A file that is there but cannot be read is damaged.

#include <QFile>
#include <QString>

namespace yk::platform {

// Sizes beyond any file of the kind the program writes or takes in, with a
// wide margin.
constexpr qint64 kMaxTextDataBytes = 8LL * 1024 * 1024; // the text data files
constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024; // a raster picture
constexpr qint64 kMaxVectorFileBytes = 64LL * 1024 * 1024; // EMF / SVG artwork
// The print history and the pattern store: 1200 and 300 design records of a
// few kilobytes each, and the entries a store keeps until it is tidied.
constexpr qint64 kMaxRecordStoreBytes = 32LL * 1024 * 1024;
// A thumbnail container holds at most 1200 small pictures, each at most a few
// tens of kilobytes even when its compression fails.
constexpr qint64 kMaxThumbnailFileBytes = 256LL * 1024 * 1024;

enum class FileState {
    Readable, // a plain file, open for reading
    Absent, // nothing of that name
    NotAFile, // a folder, FIFO, socket or device
    Unreadable, // there, but cannot be opened (permissions, a link to nothing, a loop)
    TooLarge, // larger than the limit given
};

struct FileCheck {
    FileState state = FileState::Absent;
    QString reason; // the program's words for any state but Readable

    bool readable() const { return state == FileState::Readable; }
    // There but not readable as data: damage, never to be replaced.
    bool damaged() const { return state != FileState::Readable && state != FileState::Absent; }
};

// Opens `path` into `file` for reading when it is a plain file no larger
// than `maxBytes`. Never blocks on a FIFO or device: the name is opened
// without waiting and checked on the open descriptor.
FileCheck openDataFile(QFile &file, const QString &path, qint64 maxBytes);

// The same check without keeping the file open.
FileCheck checkDataFile(const QString &path, qint64 maxBytes);

} // namespace yk::platform
