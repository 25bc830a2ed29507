#pragma once
// The names of the photographs stored in the NPICT folder of the data folder.

#include <QDateTime>
#include <QString>

namespace yk::design {

// A file name that does not exist in the folder yet: the whole part of 8192 ×
// the date-time as a day number, in upper-case hexadecimal, "." and the
// extension; one more while the name is taken.
QString newPhotoFileName(const QString &folder, const QString &extension, const QDateTime &now);

} // namespace yk::design
