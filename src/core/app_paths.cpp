#include "core/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace yk::core {

QString AppPaths::defaultDataFolder()
{
    QString env = qEnvironmentVariable("YUZORINE_DATA_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/Yuzorine"));
}

AppPaths::AppPaths(QString dataFolder) : dataFolder_(QDir::cleanPath(std::move(dataFolder))) {}

QString AppPaths::file(const QString &name) const { return dataFolder_ + u'/' + name; }

QString AppPaths::sub(const QString &name) const { return dataFolder_ + u'/' + name; }

const QStringList &AppPaths::subFolderNames()
{
    static const QStringList names{"NPICT", "Template", "Frame",  "Musubi",
                                   "Bkgd",  "Logo",     "Backup", "Pattern"};
    return names;
}

const QStringList &AppPaths::pictureFolderNames()
{
    static const QStringList names{"Template", "Frame", "Musubi", "Bkgd", "Logo"};
    return names;
}

QString AppPaths::seedFolder(const QString &pictureFolder) const
{
    QString inData = sub(QStringLiteral("Org") + pictureFolder);
    if (QFileInfo(inData).isDir())
        return inData;
    return resourceFolder() + QStringLiteral("/factory/Org") + pictureFolder;
}

QString resourceFolder()
{
    // Installed: <prefix>/bin/yuikaza with <prefix>/share/yuikaza.
    if (QCoreApplication::instance()) {
        QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/yuikaza");
        if (QFileInfo(installed).isDir())
            return QDir::cleanPath(installed);
    }
#ifdef YK_SOURCE_DIR
    return QStringLiteral(YK_SOURCE_DIR "/resources");
#else
    return QStringLiteral("resources");
#endif
}

} // namespace yk::core
