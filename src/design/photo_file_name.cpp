/*
 * Names a new photo after the date-time in steps of 1/8192 day (about 10.5 seconds each), in
 * upper-case hex, counting up past any name already taken.
 */
#include "design/photo_file_name.h"

#include "core/day_number.h"

#include <QDir>

#include <cmath>

namespace yk::design {

QString newPhotoFileName(const QString &folder, const QString &extension, const QDateTime &now)
{
    const QDir dir(folder);
    auto n = static_cast<long long>(std::floor(8192.0 * core::toDayNumber(now)));
    QString name;
    do {
        name = QString::number(n, 16).toUpper() + u'.' + extension;
        ++n;
    } while (dir.exists(name));
    return name;
}

} // namespace yk::design
