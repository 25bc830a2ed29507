// Every reader of files a user or another shop can hand the program, fed
// with names that are not plain files of a sane size: none may block, read
// a huge file whole, or take a damaged file for a missing one.

#include "pictures/image_error.h"
#include "pictures/image_holder.h"
#include "pictures/picture_thumbnail.h"
#include "pictures/thumbnail_file.h"
#include "platform/file_check.h"
#include "platform/metafile.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace yk;
using platform::FileState;

namespace {

enum class Hostile { Fifo, Folder, LinkLoop, DanglingLink, NoPermission, Huge, Absent };

struct HostileCase {
    Hostile kind;
    const char *name;
    FileState state;
};

const HostileCase kCases[] = {
    {Hostile::Fifo, "fifo", FileState::NotAFile},
    {Hostile::Folder, "folder", FileState::NotAFile},
    {Hostile::LinkLoop, "link loop", FileState::Unreadable},
    {Hostile::DanglingLink, "dangling link", FileState::Unreadable},
    {Hostile::NoPermission, "no read permission", FileState::Unreadable},
    {Hostile::Huge, "huge file", FileState::TooLarge},
    {Hostile::Absent, "absent", FileState::Absent},
};

// Makes the hostile entry `name` in `dir`; false when this machine cannot
// show it (permissions do not stop root).
bool make(const QDir &dir, Hostile kind, const QString &name)
{
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    switch (kind) {
    case Hostile::Fifo:
        return ::mkfifo(path.constData(), 0600) == 0;
    case Hostile::Folder:
        return dir.mkdir(name);
    case Hostile::LinkLoop:
        return ::symlink(path.constData(), path.constData()) == 0;
    case Hostile::DanglingLink:
        return ::symlink(
                   QFile::encodeName(dir.filePath("nowhere/target")).constData(), path.constData())
            == 0;
    case Hostile::NoPermission: {
        if (::geteuid() == 0)
            return false;
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("x\r\n") == 3
            && f.setPermissions(QFileDevice::WriteOwner);
    }
    case Hostile::Huge: {
        // Sparse: a gigabyte that takes no disk.
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.resize(1LL << 30);
    }
    case Hostile::Absent:
        return true;
    }
    return false;
}

// Runs `read` and fails instead of hanging when it blocks; a reader stuck on
// a FIFO is set free by opening the FIFO's other end.
void readsWithoutBlocking(const QString &path, const std::function<void()> &read)
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "reading " << path.toStdString() << " blocks";
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    done.wait();
}

class HostileFiles : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = QDir(dir_.path()).filePath("entry");
        if (!make(QDir(dir_.path()), GetParam().kind, "entry"))
            GTEST_SKIP() << GetParam().name << " cannot be made here (root reads anything)";
    }
    void TearDown() override
    {
        QFile::setPermissions(path_, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_P(HostileFiles, TheSharedCheckNamesTheState)
{
    FileState state = FileState::Readable;
    QString reason;
    readsWithoutBlocking(path_, [&] {
        state = platform::checkDataFile(path_, platform::kMaxTextDataBytes).state;
        reason = platform::checkDataFile(path_, platform::kMaxTextDataBytes).reason;
    });
    EXPECT_EQ(state, GetParam().state);
    EXPECT_FALSE(reason.isEmpty());
}

// Each reader family refuses the entry, promptly, and keeps an absent file
// apart from a damaged one where it tells them apart.
TEST_P(HostileFiles, EveryReaderRefusesIt)
{
    const FileState expected = GetParam().state;
    readsWithoutBlocking(path_, [&] {
        FileState whole = FileState::Readable;
        EXPECT_FALSE(platform::readWholeFile(path_, nullptr, platform::kMaxTextDataBytes, &whole));
        EXPECT_EQ(whole, expected) << "whole file";

        platform::FileCheck text;
        EXPECT_FALSE(platform::TextFileReader::open(path_, &text)) << "text data file";
        EXPECT_EQ(text.state, expected) << "text data file";

        pictures::ImageHolder holder;
        try {
            holder.load(path_);
            ADD_FAILURE() << "raster picture read";
        } catch (const pictures::ImageError &e) {
            const auto code = expected == FileState::Absent ? pictures::ImageErrorCode::FileNotFound
                : expected == FileState::TooLarge           ? pictures::ImageErrorCode::TooLarge
                                                  : pictures::ImageErrorCode::FileUnreadable;
            EXPECT_EQ(e.code(), code) << "raster picture";
        }

        EXPECT_FALSE(platform::Metafile::load(path_)) << "vector picture";
        EXPECT_TRUE(pictures::pictureThumbnail(path_, QSize(50, 30)).isNull())
            << "picture list thumbnail";
        EXPECT_TRUE(pictures::ThumbnailFile(path_).readPage(1).isNull()) << "thumbnail container";
    });
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFiles, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string n = info.param.name;
    for (char &c : n)
        if (c == ' ')
            c = '_';
    return n;
});

TEST(DataFileSize, AFileJustWithinTheLimitIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("big.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(platform::kMaxTextDataBytes));
    f.close();
    EXPECT_TRUE(platform::readWholeFile(path));
    ASSERT_TRUE(QFile(path).resize(platform::kMaxTextDataBytes + 1));
    EXPECT_FALSE(platform::readWholeFile(path));
}

} // namespace
