/*
 * Builds every path of the data folder and finds the program's resource folder. The data folder is
 * cleaned once in the constructor, so file and sub only append a slash and a name, and both join
 * in the same way. seedFolder prefers an "Org" folder inside the data folder over the factory copy
 * under resourceFolder.
 */
#include "core/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace yk::core {

QString AppPaths::defaultDataFolder()
{
    // A set YUZORINE_DATA_DIR wins over the per-user location, even a relative one, which is only
    // cleaned.
    QString env = qEnvironmentVariable("YUZORINE_DATA_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/Yuzorine"));
}

AppPaths::AppPaths(QString dataFolder)
    : dataFolder_(QDir::cleanPath(std::move(dataFolder)))
{
}

QString AppPaths::file(const QString &name) const
{
    // The name is appended as given, without a check; a name holding slashes reaches below the
    // folder.
    return dataFolder_ + u'/' + name;
}

QString AppPaths::sub(const QString &name) const
{
    return dataFolder_ + u'/' + name;
}

const QStringList &AppPaths::subFolderNames()
{
    static const QStringList names {
        "NPICT", "Template", "Frame", "Musubi", "Bkgd", "Logo", "Backup", "Pattern"};
    return names;
}

const QStringList &AppPaths::pictureFolderNames()
{
    static const QStringList names {"Template", "Frame", "Musubi", "Bkgd", "Logo"};
    return names;
}

QString AppPaths::seedFolder(const QString &pictureFolder) const
{
    // For "Frame", <data>/OrgFrame is used when it is a folder, otherwise
    // <resources>/factory/OrgFrame, which is returned even when it does not exist.
    QString inData = sub(QStringLiteral("Org") + pictureFolder);
    if (QFileInfo(inData).isDir())
        return inData;
    return resourceFolder() + QStringLiteral("/factory/Org") + pictureFolder;
}

QString resourceFolder()
{
    // A folder is the program's when it holds the fonts alias file.
    const auto holdsResources = [](const QString &folder) {
        return QFileInfo::exists(folder + QStringLiteral("/fonts/yuikaza-fonts.conf"));
    };
    // Without an application object there is no program folder, so beside stays empty and is never
    // tested.
    const bool running = QCoreApplication::instance() != nullptr;
    // Installed: <prefix>/bin/yuikaza with <prefix>/share/yuikaza.
    const QString beside = running ? QDir::cleanPath(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../share/yuikaza"))
                                   : QString();
    if (running && holdsResources(beside))
        return beside;
#if defined(YK_SOURCE_DIR) && defined(YK_BINARY_DIR)
    // Run from the build tree (or a test without an application object): the
    // source tree's. An installed program never falls back to it.
    const QString source = QStringLiteral(YK_SOURCE_DIR "/resources");
    const QString buildTree = QDir::cleanPath(QStringLiteral(YK_BINARY_DIR)) + u'/';
    // The trailing slash keeps a program folder such as <build>2 from counting as inside <build>.
    if ((!running || (QCoreApplication::applicationDirPath() + u'/').startsWith(buildTree))
        && holdsResources(source))
        return source;
#endif
    // Elsewhere, the desktop's data folders ($XDG_DATA_HOME, $XDG_DATA_DIRS).
    for (const QString &data :
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(data + QStringLiteral("/yuikaza"));
        if (holdsResources(folder))
            return folder;
    }
    // When no folder holds the fonts alias file, the installed location is returned anyway, or the
    // relative "resources" without an application object.
    return running ? beside : QStringLiteral("resources");
}

} // namespace yk::core
