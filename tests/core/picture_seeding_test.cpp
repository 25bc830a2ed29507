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

    QDir().mkpath(paths.templates()); // empty: filled
    touch(paths.musubi() + "/mine.emf", "shop's own"); // one file: left alone
    QDir().mkpath(paths.logos() + "/sub"); // only a sub-folder: filled
    // Frame and Bkgd are missing: created and filled from the factory pictures.

    seedPictureFolders(paths);

    EXPECT_EQ(filesIn(paths.templates()), (QStringList {"円.emf", "四角.jpg"}));
    QFile copied(paths.templates() + "/円.emf");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("circle"));
    EXPECT_EQ(filesIn(paths.musubi()), QStringList {"mine.emf"});
    EXPECT_EQ(filesIn(paths.logos()), QStringList {"logo.emf"});
    EXPECT_FALSE(filesIn(paths.frames()).isEmpty());
    EXPECT_FALSE(filesIn(paths.backgrounds()).isEmpty());
    EXPECT_EQ(filesIn(paths.frames()), filesIn(paths.seedFolder("Frame")));

    // A second start changes nothing, even after the operator emptied a seed.
    QFile::remove(temp.path() + "/OrgTemplate/四角.jpg");
    seedPictureFolders(paths);
    EXPECT_EQ(filesIn(paths.templates()), (QStringList {"円.emf", "四角.jpg"}));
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
    const QStringList problems = createSubFolders(paths);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("Pattern")) << problems[0].toStdString();
    for (const QString &name : AppPaths::subFolderNames())
        if (name != "Pattern")
            EXPECT_TRUE(QFileInfo(paths.sub(name)).isDir()) << name.toStdString();
    // Nothing of the operator's is removed to make room.
    EXPECT_TRUE(QFileInfo(paths.patterns()).isFile());
}

// A first start killed half-way leaves copies in the work folder only; the
// next start fills the folder whole. A kind that cannot be filled is told
// and left for the next start, the others are filled.
TEST(PictureSeeding, AStartCutShortOrFailedIsMadeGoodNextTime)
{
    QTemporaryDir temp;
    AppPaths paths(temp.path());
    const QString frameWork = temp.path() + "/.Frame.seeding";
    touch(frameWork + "/half.emf", "a copy cut short");
    touch(temp.path() + "/.Logo.seeding", "a file where the work folder goes");

    const QStringList problems = seedPictureFolders(paths);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(".Logo.seeding")) << problems[0].toStdString();
    EXPECT_EQ(filesIn(paths.frames()), filesIn(paths.seedFolder("Frame")));
    EXPECT_FALSE(QFileInfo::exists(frameWork));
    EXPECT_FALSE(QFileInfo::exists(paths.logos())); // nothing half made

    QFile::remove(temp.path() + "/.Logo.seeding");
    EXPECT_TRUE(seedPictureFolders(paths).isEmpty());
    EXPECT_EQ(filesIn(paths.logos()), filesIn(paths.seedFolder("Logo")));

    // A picture folder that cannot be made (a file of its name) is told.
    QTemporaryDir second;
    AppPaths blocked(second.path());
    touch(blocked.musubi(), "a file where the folder goes");
    const QStringList told = seedPictureFolders(blocked);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Musubi")) << told[0].toStdString();
    EXPECT_TRUE(QFileInfo(blocked.musubi()).isFile());
    EXPECT_FALSE(QFileInfo::exists(second.path() + "/.Musubi.seeding"));
}
