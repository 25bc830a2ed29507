// A data file that is there but cannot be read is damaged: yuikaza-render
// says so and fails, and neither replaces it with the built-in default nor
// writes through it. Only a file that is truly absent gets the default.

#include "render_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using yk::test::runRender;

namespace {

enum class Entry { LinkLoop, DanglingLink, Folder };

struct Case {
    const char *file;
    Entry entry;
};

bool make(const QString &path, Entry entry)
{
    const QByteArray p = QFile::encodeName(path);
    switch (entry) {
    case Entry::LinkLoop:
        return ::symlink(p.constData(), p.constData()) == 0;
    case Entry::DanglingLink:
        return ::symlink(QFile::encodeName(path + ".target").constData(), p.constData()) == 0;
    case Entry::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

// What the entry is, to see that the run left it as it was.
QString describe(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    if (info.isDir())
        return "folder";
    return info.exists() ? "file" : "nothing";
}

} // namespace

TEST(DamagedDataFiles, AreToldAndNeverReplaced)
{
    const Case cases[] = {
        {"NOSHI.INI", Entry::LinkLoop},
        {"NOSHI.INI", Entry::DanglingLink},
        {"NOSHI.INI", Entry::Folder},
        {"PAPER.SDT", Entry::LinkLoop},
        {"PAPER.SDT", Entry::DanglingLink},
        {"PAPER.SDT", Entry::Folder},
        {"NOSHI.DEF", Entry::LinkLoop},
        {"NOSHI.DEF", Entry::DanglingLink},
        {"NOSHI.DEF", Entry::Folder},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        ASSERT_TRUE(QDir().mkpath(data));
        const QString path = data + "/" + c.file;
        ASSERT_TRUE(make(path, c.entry));
        const QString before = describe(path);
        const std::string label = std::string(c.file) + " as " + before.toStdString();

        const auto r = runRender({"--data-dir", data, "--dump-design"});
        EXPECT_NE(r.exitCode, 0) << label;
        EXPECT_TRUE(r.err.contains(c.file)) << label << ": " << r.err.toStdString();
        EXPECT_EQ(describe(path), before) << label;
        EXPECT_FALSE(QFileInfo::exists(path + ".target")) << label << ": written through";
    }
}

TEST(DamagedDataFiles, AnAbsentFileGetsTheDefault)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    ASSERT_EQ(runRender({"--data-dir", data, "--dump-design"}).exitCode, 0);
    for (const char *file : {"NOSHI.INI", "PAPER.SDT", "NOSHI.DEF"}) {
        ASSERT_TRUE(QFile::remove(data + "/" + file));
        const auto r = runRender({"--data-dir", data, "--dump-design"});
        EXPECT_EQ(r.exitCode, 0) << file << ": " << r.err.toStdString();
        EXPECT_TRUE(QFileInfo(data + "/" + file).isFile()) << file;
    }
}
