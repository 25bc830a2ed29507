#pragma once
// A small data folder and an empty "medium" folder for the backup tests, a
// file access that fails on cue, and whole-tree snapshots to compare folders
// byte for byte.

#include "backup/file_access.h"
#include "core/app_paths.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <map>
#include <ostream>

// Failed expectations name the file and show the bytes.
inline std::ostream &operator<<(std::ostream &os, const QString &s)
{
    return os << s.toStdString();
}
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toStdString() << '"';
}

namespace yk::test {

using Tree = std::map<QString, QByteArray>;

// Every file under `folder`, hidden ones too, by relative path.
inline Tree snapshot(const QString &folder)
{
    Tree tree;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(folder).relativeFilePath(path)] = readWholeFile(path);
    }
    return tree;
}

inline void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    writeWholeFile(path, bytes);
}

struct BackupFolders {
    QTemporaryDir dataDir;
    QTemporaryDir mediumDir;
    core::AppPaths paths {dataDir.path()};
    QString medium = mediumDir.path();

    // A few of the shop's files, each with its own content.
    BackupFolders()
    {
        for (const char *name :
            {"NOSHI.INI", "PAPER.SDT", "NOSHI.HIS", "BUNS.SDT", "NOSHIHIS.PCX", "NOSHIPAT.PCX",
                "Template/t1.emf", "Template/t2.emf", "NPICT/p1.jpg", "Logo/shop.jpg"})
            put(paths.file(QString::fromLatin1(name)), QByteArray("local ") + name);
        // Not part of any backup.
        put(paths.file(QStringLiteral("Pattern/a.ptn")), "pattern");
        QDir(paths.dataFolder()).mkpath(QStringLiteral("Musubi"));
    }
};

// Fails the n-th copy or rename (counting from 0) with `error`; -1 never.
struct FaultyAccess : backup::FileAccess {
    int failCopy = -1;
    int failRename = -1;
    int error = EIO;
    int copies = 0;
    int renames = 0;

    int copyFile(const QString &from, const QString &to) override
    {
        if (copies++ == failCopy)
            return error;
        return FileAccess::copyFile(from, to);
    }
    int rename(const QString &from, const QString &to) override
    {
        if (renames++ == failRename)
            return error;
        return FileAccess::rename(from, to);
    }
};

} // namespace yk::test
