#include "core/picture_seeding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yk::core {

namespace {

// Plain files only: sub-folders and hidden files (desktop metadata a file
// manager leaves behind) do not make a picture folder "used".
constexpr QDir::Filters kPictureFiles = QDir::Files | QDir::NoDotAndDotDot;

bool holdsNoFile(const QString &folder)
{
    return QDir(folder).entryList(kPictureFiles).isEmpty();
}

void copyFolderFiles(const QString &from, const QString &to)
{
    QDir source(from);
    for (const QString &name : source.entryList(kPictureFiles, QDir::Name))
        QFile::copy(source.filePath(name), to + u'/' + name); // an existing file is kept
}

} // namespace

void seedPictureFolders(const AppPaths &paths)
{
    for (const QString &name : AppPaths::pictureFolderNames()) {
        const QString folder = paths.sub(name);
        if (!QFileInfo(folder).isDir())
            QDir().mkpath(folder);
        if (holdsNoFile(folder))
            copyFolderFiles(paths.seedFolder(name), folder);
    }
}

void createSubFolders(const AppPaths &paths)
{
    for (const QString &name : AppPaths::subFolderNames()) {
        const QString folder = paths.sub(name);
        if (!QFileInfo(folder).isDir())
            QDir().mkpath(folder);
    }
}

} // namespace yk::core
