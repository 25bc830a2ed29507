#include "core/picture_seeding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace yk::core {

namespace {

// Plain files only: sub-folders and hidden files (desktop metadata a file
// manager leaves behind) do not make a picture folder "used".
constexpr QDir::Filters kPictureFiles = QDir::Files | QDir::NoDotAndDotDot;

bool holdsNoFile(const QString &folder)
{
    return QDir(folder).entryList(kPictureFiles).isEmpty();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString cannotMake(const QString &folder)
{
    return QStringLiteral("フォルダ [%1] を作れませんでした。").arg(native(folder));
}

// rename(2): moves a folder into place in one step, also over an empty one.
bool renameInPlace(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Fills `folder` (missing, or without files) with the files of `seed`.
void seedFolder(const QString &seed, const QString &folder, QStringList &problems)
{
    const QStringList names = QDir(seed).entryList(kPictureFiles, QDir::Name);
    if (names.isEmpty()) {
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            problems << cannotMake(folder);
        return;
    }
    const QFileInfo target(folder);
    const QString work = target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".seeding");
    QDir(work).removeRecursively(); // what a start cut short left
    if (!QDir().mkpath(work)) {
        problems << cannotMake(work);
        return;
    }
    bool copied = true;
    for (const QString &name : names) {
        if (!QFile::copy(QDir(seed).filePath(name), work + u'/' + name)) {
            problems << QStringLiteral("画像 [%1] を [%2] にコピーできませんでした。")
                            .arg(native(QDir(seed).filePath(name)), native(folder));
            copied = false;
        }
    }
    if (!copied) {
        QDir(work).removeRecursively();
        return;
    }
    if (renameInPlace(work, folder))
        return;
    // A folder holding sub-folders only: the pictures move in one by one.
    bool moved = QFileInfo(folder).isDir();
    for (const QString &name : names)
        moved = moved
            && (QFileInfo::exists(folder + u'/' + name)
                || renameInPlace(work + u'/' + name, folder + u'/' + name));
    if (!moved)
        problems
            << QStringLiteral("フォルダ [%1] に画像を入れられませんでした。").arg(native(folder));
    QDir(work).removeRecursively();
}

} // namespace

QStringList seedPictureFolders(const AppPaths &paths)
{
    QStringList problems;
    for (const QString &name : AppPaths::pictureFolderNames()) {
        const QString folder = paths.sub(name);
        if (QFileInfo(folder).isDir() && !holdsNoFile(folder))
            continue;
        seedFolder(paths.seedFolder(name), folder, problems);
    }
    return problems;
}

QStringList createSubFolders(const AppPaths &paths)
{
    QStringList problems;
    for (const QString &name : AppPaths::subFolderNames()) {
        const QString folder = paths.sub(name);
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            problems << cannotMake(folder);
    }
    return problems;
}

} // namespace yk::core
