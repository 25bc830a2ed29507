// The pictures of a design are read from the data folder's picture folders
// by their file name, whatever path the design stores; a picture the folder
// lacks is named on standard error and left out, or fails a strict run.

#include "render_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

using yk::test::runRender;

namespace {

const QString kDesigns = QStringLiteral(YK_TEST_DATA_DIR "/cli");

class PictureFilesRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        data_ = dir_->filePath("data");
        ASSERT_EQ(runRender({"--data-dir", data_, "--dump-design"}).exitCode, 0);
        for (const char *to :
            {"NPICT/photo.jpg", "Template/oval.svg", "Musubi/knot.svg", "Logo/logo.svg"}) {
            const QString target = data_ + "/" + to;
            ASSERT_TRUE(QFile::copy(kDesigns + "/" + QFileInfo(target).fileName(), target)) << to;
        }
        // A picture outside the data folder, named by its full path.
        ASSERT_TRUE(QFile::copy(kDesigns + "/knot.svg", dir_->filePath("outside.svg")));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }

    // The photo pattern with its picture paths replaced.
    static QString design(
        const QString &name, const std::vector<std::pair<QByteArray, QByteArray>> &paths)
    {
        QFile in(kDesigns + "/photo.ptn");
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        for (const auto &[from, to] : paths) {
            EXPECT_TRUE(bytes.contains(from)) << from.constData();
            bytes.replace(from, to);
        }
        const QString path = dir_->filePath(name + ".ptn");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    static yk::test::RenderRun preview(
        const QString &design, const QString &png, QStringList more = {})
    {
        return runRender(QStringList {"--data-dir", data_, design, "--preview", "400x300", "--out",
                             dir_->filePath(png)}
            + more);
    }

    static QImage picture(const QString &png) { return QImage(dir_->filePath(png)); }

    static inline QTemporaryDir *dir_ = nullptr;
    static inline QString data_;
};

} // namespace

TEST_F(PictureFilesRender, ForeignPathsFindTheirFileInTheKindsFolder)
{
    const auto original = preview(kDesigns + "/photo.ptn", "original.png");
    ASSERT_EQ(original.exitCode, 0) << original.err.toStdString();
    EXPECT_TRUE(original.err.isEmpty()) << original.err.toStdString();

    // Written under Windows on another machine, one name in capitals.
    const QString foreign = design("foreign",
        {{"Musubi/knot.svg", "C:\\NOSHI\\MUSUBI\\KNOT.SVG"},
            {"Template/oval.svg", "D:\\shop\\Template\\oval.svg"},
            {"Logo/logo.svg", "/home/someone/yuikaza/Logo/logo.svg"}});
    const auto r = preview(foreign, "foreign.png");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(picture("foreign.png"), picture("original.png"));

    // The design keeps the paths it was given.
    const QString copy = dir_->filePath("foreign.def");
    ASSERT_EQ(runRender({"--data-dir", data_, foreign, "--write-design", copy}).exitCode, 0);
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("C:\\NOSHI\\MUSUBI\\KNOT.SVG"));
    EXPECT_TRUE(bytes.contains("/home/someone/yuikaza/Logo/logo.svg"));
}

TEST_F(PictureFilesRender, MissingPicturesAreNamedAndTheRestIsDrawn)
{
    const auto whole = preview(kDesigns + "/photo.ptn", "whole.png");
    ASSERT_EQ(whole.exitCode, 0);
    // The mizuhiki names a picture outside the data folder: it is looked
    // for in Musubi only, never opened where it lies.
    const QString outside = QDir::toNativeSeparators(dir_->filePath("outside.svg"));
    const QString missing = design("missing",
        {{"Musubi/knot.svg", outside.toUtf8()}, {"Logo/logo.svg", "Logo/gone.svg"},
            {"photo.jpg", "nophoto.jpg"}});

    const auto r = preview(missing, "missing.png");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("水引の画像「outside.svg」が見つかりません。"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("ロゴの画像「gone.svg」が見つかりません。")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("写真の画像「nophoto.jpg」が見つかりません。"))
        << r.err.toStdString();
    const QImage drawn = picture("missing.png");
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NE(drawn, picture("whole.png")); // without the missing layers
    // The rest is drawn: the sheet holds ink (its texts) and is not blank.
    bool inked = false;
    for (int y = 0; y < drawn.height() && !inked; ++y)
        for (int x = 0; x < drawn.width() && !inked; ++x)
            inked = qGray(drawn.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);

    const QString strictOut = dir_->filePath("strict.png");
    const auto strict = preview(missing, "strict.png", {"--strict"});
    EXPECT_NE(strict.exitCode, 0);
    EXPECT_TRUE(strict.err.contains("gone.svg")) << strict.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(strictOut));

    // Strict with every picture present writes as usual.
    EXPECT_EQ(preview(kDesigns + "/photo.ptn", "strict-whole.png", {"--strict"}).exitCode, 0);
}

TEST_F(PictureFilesRender, APictureThatIsNoPlainFileIsToldAndNeverBlocks)
{
    const QString fifo = data_ + "/Bkgd/fifo.jpg";
    ASSERT_EQ(::system(("mkfifo '" + fifo + "'").toLocal8Bit().constData()), 0);
    const QString withFifo = design("fifo", {{"Logo/logo.svg", "Logo/logo.svg"}});
    // The background comes with the paper; a design names it in its record.
    QFile f(withFifo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    bytes.replace("Musubi/knot.svg\r\n\r\n", "Musubi/knot.svg\r\nC:\\x\\fifo.jpg\r\n");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    const auto r = runRender({"--data-dir", data_, withFifo, "--preview", "400x300", "--out",
                                 dir_->filePath("fifo.png")},
        QString(), 20000);
    ASSERT_TRUE(r.finished) << "the run blocks on the FIFO";
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("背景の画像「fifo.jpg」を読めません。")) << r.err.toStdString();
}
