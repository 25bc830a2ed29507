#pragma once
// Names for the photographs the program stores in NPICT: a number taken from
// the clock, so names sort by the time they were taken and stay unique in
// the folder.

#include <QDateTime>
#include <QString>

namespace yk::pictures {

// A file name that does not yet exist in `folder`: the whole part of
// 8192 × the date-time as a day number (core/day_number.h), in upper-case
// hexadecimal, a dot and `extension` ("jpg"); counted up by one while a
// file of that name exists.
QString newPhotoFileName(const QString &folder, const QString &extension,
                         const QDateTime &now = QDateTime::currentDateTime());

} // namespace yk::pictures
