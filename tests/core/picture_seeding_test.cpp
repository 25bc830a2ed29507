#include "core/picture_seeding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk::core;

namespace {

void touch(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(PictureSeeding, FillsOnlyFoldersThatHoldNoFile)
{
    QTemporaryDir temp;
    AppPaths paths(temp.path());
    // Seed folders in the DataFolder win over the factory ones.
    touch(temp.path() + "/OrgTemplate/円.emf", "circle");
    touch(temp.path() + "/OrgTemplate/四角.jpg", "square");
    touch(temp.path() + "/OrgMusubi/knot.emf", "knot");
    touch(temp.path() + "/OrgLogo/logo.emf", "logo");

    QDir().mkpath(paths.templates());                  // empty: filled
    touch(paths.musubi() + "/mine.emf", "shop's own"); // one file: left alone
    QDir().mkpath(paths.logos() + "/sub");             // only a sub-folder: filled
    // Frame and Bkgd are missing: created and filled from the factory pictures.

    seedPictureFolders(paths);

    EXPECT_EQ(filesIn(paths.templates()), (QStringList{"円.emf", "四角.jpg"}));
    QFile copied(paths.templates() + "/円.emf");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("circle"));
    EXPECT_EQ(filesIn(paths.musubi()), QStringList{"mine.emf"});
    EXPECT_EQ(filesIn(paths.logos()), QStringList{"logo.emf"});
    EXPECT_FALSE(filesIn(paths.frames()).isEmpty());
    EXPECT_FALSE(filesIn(paths.backgrounds()).isEmpty());
    EXPECT_EQ(filesIn(paths.frames()), filesIn(paths.seedFolder("Frame")));

    // A second start changes nothing, even after the operator emptied a seed.
    QFile::remove(temp.path() + "/OrgTemplate/四角.jpg");
    seedPictureFolders(paths);
    EXPECT_EQ(filesIn(paths.templates()), (QStringList{"円.emf", "四角.jpg"}));
}

TEST(PictureSeeding, EveryKindHasAFactoryPicture)
{
    QTemporaryDir temp;
    AppPaths paths(temp.path());
    for (const QString &kind : AppPaths::pictureFolderNames())
        EXPECT_FALSE(filesIn(paths.seedFolder(kind)).isEmpty()) << kind.toStdString();
}

TEST(PictureSeeding, CreatesTheMissingSubFolders)
{
    QTemporaryDir temp;
    AppPaths paths(temp.path());
    touch(paths.patterns(), "a file where a folder should be");
    createSubFolders(paths);
    for (const QString &name : AppPaths::subFolderNames())
        if (name != "Pattern")
            EXPECT_TRUE(QFileInfo(paths.sub(name)).isDir()) << name.toStdString();
    // Nothing of the operator's is removed to make room.
    EXPECT_TRUE(QFileInfo(paths.patterns()).isFile());
}
