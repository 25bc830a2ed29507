#include "sheet/default_data_files.h"
#include "design/last_design_file.h"
#include "design_fixture.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace yk::design;
using yk::test::DesignFixture;
using yk::test::readWholeFile;
using yk::test::writeWholeFile;

TEST(LastDesignFile, BuiltInFileReadsAndWritesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("NOSHI.DEF");
    const QByteArray builtIn = yk::sheet::defaultFileContent(QStringLiteral("NOSHI.DEF"));
    ASSERT_TRUE(writeWholeFile(path, builtIn));

    DesignFixture f;
    SheetDesign d = f.freshDesign();
    d.resetOffsets();
    std::optional<DesignReadResult> r = loadLastDesign(path, d, f.context());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->complete());
    EXPECT_FALSE(d.hasOmote);
    EXPECT_EQ(d.omoteSlot, -1);
    EXPECT_EQ(d.omoteSize, 58);
    EXPECT_TRUE(d.omoteAutoSize);
    EXPECT_TRUE(d.nameAutoSize);
    EXPECT_EQ(d.paperSlot, 0);
    EXPECT_EQ(d.currentPaper.name, QStringLiteral("B５判"));
    EXPECT_EQ(d.currentPaper.maker, QString());
    EXPECT_EQ(d.currentPaper.width, f.papers[0].width); // from recent paper 0
    EXPECT_EQ(d.centerMode, 1);
    EXPECT_EQ(d.freeOffsetX[1], -104);
    EXPECT_EQ(d.style(TextElement::Names).fontName, QStringLiteral("@ミラユ太楷書P"));
    EXPECT_EQ(d.style(TextElement::Free2).fontName, QStringLiteral("@FGP行書体CC-M"));
    EXPECT_EQ(d.savedDpiX, 360);
    EXPECT_EQ(d.logoSize, 17);
    EXPECT_EQ(d.free2Size, 20); // 0 in the file: the size rule gives 20
    EXPECT_EQ(d.fitNames, 0);   // an empty line reads as 0

    ASSERT_TRUE(saveLastDesign(path, d));
    QStringList written = DesignFixture::linesOf(readWholeFile(path));
    QStringList expected = DesignFixture::linesOf(builtIn);
    ASSERT_EQ(expected.size(), kDesignRecordLines);
    // The two lines where the file holds what the design cannot: a
    // "フリー２" size of 0 and an empty number line.
    expected[76 - 1] = QStringLiteral("20,0,0");
    expected[89 - 1] = QStringLiteral(" 0 ");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(readWholeFile(path), DesignFixture::bytesOf(expected)); // CR LF, Shift-JIS

    // From then on the file reads and writes back byte for byte.
    SheetDesign again = f.freshDesign();
    ASSERT_TRUE(loadLastDesign(path, again, f.context())->complete());
    EXPECT_EQ(again, d);
    const QByteArray once = readWholeFile(path);
    ASSERT_TRUE(saveLastDesign(path, again));
    EXPECT_EQ(readWholeFile(path), once);
}

TEST(LastDesignFile, MissingFileLeavesTheDesignAlone)
{
    QTemporaryDir dir;
    DesignFixture f;
    SheetDesign d = yk::test::distinctDesign(f.papers);
    const SheetDesign before = d;
    EXPECT_FALSE(loadLastDesign(QDir(dir.path()).filePath("NOSHI.DEF"), d, f.context()));
    EXPECT_EQ(d, before);
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(LastDesignFile, SavedDesignComesBack)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("NOSHI.DEF");
    DesignFixture f;
    const SheetDesign d = yk::test::distinctDesign(f.papers);
    ASSERT_TRUE(saveLastDesign(path, d));
    SheetDesign back = f.freshDesign();
    ASSERT_TRUE(loadLastDesign(path, back, f.context())->complete());
    EXPECT_EQ(back, d);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"NOSHI.DEF"});
}
