#pragma once
// The photographs of the designs: JPEG files in the NPICT folder of the data
// folder, named when they are stored, and removed once no design refers to
// them any more (the current sheet, the print history, the patterns).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace yk::design {

// The photo files the stores refer to: the current design's, those of the
// print history's entries, of every entry of PATTERN.DAT and of the last
// design in NOSHI.DEF. nullopt
// when a store exists but cannot be read (then nobody can tell what is
// still needed).
std::optional<QStringList> referencedPhotos(const QString &dataFolder,
                                            const QString &currentPhotoFile);

// Deletes every *.jpg of NPICT whose name (compared exactly) nothing refers
// to. Nothing is deleted when a store cannot be read. The number of files
// deleted.
int cleanPhotoFolder(const QString &dataFolder, const QString &currentPhotoFile);

// A file name that does not exist in the folder yet: the whole part of 8192 ×
// the date-time as a day number, in upper-case hexadecimal, "." and the
// extension; one more while the name is taken.
QString newPhotoFileName(const QString &folder, const QString &extension, const QDateTime &now);

} // namespace yk::design
