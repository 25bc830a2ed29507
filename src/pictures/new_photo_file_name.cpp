#include "pictures/new_photo_file_name.h"

#include "core/day_number.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace yk::pictures {

QString newPhotoFileName(const QString &folder, const QString &extension,
                         const QDateTime &now)
{
    // 8192 steps a day: a new name about every ten seconds, and a burst of
    // photographs counts on from there.
    auto number = static_cast<qulonglong>(std::floor(core::toDayNumber(now) * 8192.0));
    const QDir dir(folder);
    for (;;) {
        const QString name =
            QStringLiteral("%1.%2").arg(QString::number(number, 16).toUpper(), extension);
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
        ++number;
    }
}

} // namespace yk::pictures
