/*
 * Returns the program's configuration folder and the desktop as Qt's standard locations report
 * them, cleaned of any trailing slash.
 */
#include "platform/shell_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace yk::platform {

namespace {
QString withoutTrailingSlash(const QString &path)
{
    QString p = QDir::cleanPath(path);
    // The root "/" is kept whole.
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}
} // namespace

QString windowsFolder()
{
    return withoutTrailingSlash(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Yuzorine"));
}

QString desktopFolder()
{
    return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace yk::platform
