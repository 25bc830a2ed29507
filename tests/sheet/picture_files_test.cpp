/*
 * Checks how a design's stored picture names are resolved inside a library folder and how unusable
 * pictures are reported. pictureFileIn keeps only the last path step, whether written with Windows
 * or POSIX separators, and matches it to a file without regard to case. When no file matches, the
 * bare stored name is kept, and a name that ends in a separator or a dot step gives nothing.
 * pictureProblems names each shown layer whose picture is missing, unreadable or too large, and
 * ImageHolder refuses an oversized JPEG from its header.
 */
#include "pictures/image_holder.h"
#include "sheet/picture_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace yk;

TEST(PictureFiles, AStoredPathIsReadByItsNameInsideTheFolder)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Empty files are enough, since only the names take part in resolving.
    for (const char *name : {"knot.emf", "Mixed.SVG"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char *stored;
        QString expected; // empty: names no file
    };
    const Case cases[] = {
        {"knot.emf", folder.filePath("knot.emf")},
        {"C:\\NOSHI\\MUSUBI\\knot.emf", folder.filePath("knot.emf")},
        {"/home/other/yuikaza/Musubi/knot.emf", folder.filePath("knot.emf")},
        {"C:\\NOSHI\\MUSUBI\\KNOT.EMF", folder.filePath("knot.emf")}, // case from Windows
        {"mixed.svg", folder.filePath("Mixed.SVG")},
        {"../../../etc/passwd", folder.filePath("passwd")},
        {"..\\..\\secret.jpg", folder.filePath("secret.jpg")},
        {"gone.emf", folder.filePath("gone.emf")},
        {"/etc/", QString()},
        {"..", QString()},
        {"C:\\x\\.", QString()},
        {"", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sheet::pictureFileIn(folder.path(), QString::fromUtf8(c.stored)), c.expected)
            << c.stored;
}

namespace {

// A whole, valid JPEG whose header claims 60000 × 60000 pixels.
QByteArray hugeJpeg()
{
    QFile f(YK_TEST_DATA_DIR "/cli/photo.jpg");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // The search finds the first start-of-frame marker, which in this photo must follow the start
    // of the file.
    const qsizetype sof = bytes.indexOf("\xff\xc0");
    EXPECT_GT(sof, 0);
    const char size[] = {char(0xea), char(0x60), char(0xea), char(0x60)}; // 60000, 60000
    // Five bytes past the marker come its two-byte length and one-byte precision, then height and
    // width. Only those four bytes change, so the file stays otherwise whole.
    bytes.replace(sof + 5, 4, QByteArray(size, 4));
    return bytes;
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Each shown layer whose picture the folder lacks, cannot read or will not
// hold is named; layers that are off are not.
TEST(PictureFiles, ProblemsNameTheLayerAndTheFile)
{
    QTemporaryDir dir;
    const core::AppPaths paths(dir.path());
    write(paths.backgrounds() + "/huge.jpg", hugeJpeg());
    // A folder with a picture's name exists but is not a file, giving the not-a-file message.
    QDir().mkpath(paths.logos() + "/folder.svg");

    design::SheetDesign d;
    d.bkgdFile = "C:\\NOSHI\\Bkgd\\huge.jpg";
    d.musubiFile = "C:\\NOSHI\\Musubi\\gone.emf";
    d.logoFile = "folder.svg";
    d.frameFile = "gone.emf"; // the frame is off
    // With no flags set, the frame layer is off, so its missing file gives no message. Mizuhiki,
    // background and logo are still checked.
    d.pictureFlags = 0;

    QStringList messages;
    for (const sheet::PictureProblem &p : sheet::pictureProblems(d, paths))
        messages << p.message;
    // Messages come in layer order (mizuhiki, background, logo), not in the order the fields were
    // set.
    EXPECT_EQ(messages,
        (QStringList {"水引の画像「gone.emf」が見つかりません。",
            "背景の画像「huge.jpg」を読めません。イメージが大きすぎて処理できません",
            "ロゴの画像「folder.svg」を読めません。ファイルではありません。"}));

    // Only the screen shows the background.
    EXPECT_EQ(sheet::pictureProblems(d, paths, false).size(), 2u);

    // The holder refuses the header before decoding.
    pictures::ImageHolder holder;
    try {
        // load must throw TooLarge rather than return.
        holder.load(paths.backgrounds() + "/huge.jpg");
        ADD_FAILURE() << "a 60000 × 60000 picture was loaded";
    } catch (const pictures::ImageError &e) {
        EXPECT_EQ(e.code(), pictures::ImageErrorCode::TooLarge);
    }
}
