/*
 * Tests loading and saving the last-used design file through loadLastDesign and saveLastDesign.
 * The built-in default content loads with known values, and saving it back changes exactly two
 * lines, after which the file is stable byte for byte. A saved design comes back equal, and a
 * missing file leaves the design untouched with no message. A file resaved as UTF-8, with or
 * without a byte-order mark, reads the same and is written back as Shift-JIS, while undecodable
 * bytes are replaced and reported with their line number.
 */
#include "design/last_design_file.h"
#include "design_fixture.h"
#include "sheet/default_data_files.h"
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
    // loadLastDesign returns an optional: empty when there is no file (see
    // MissingFileLeavesTheDesignAlone), otherwise a read result whose complete() must hold.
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
    // The file stores only the paper's name and maker; with paperSlot 0 the width comes from
    // recent paper 0 in the fixture.
    EXPECT_EQ(d.currentPaper.width, f.papers[0].width); // from recent paper 0
    EXPECT_EQ(d.centerMode, 1);
    EXPECT_EQ(d.freeOffsetX[1], -104);
    EXPECT_EQ(d.style(TextElement::Names).fontName, QStringLiteral("@ミラユ太楷書P"));
    EXPECT_EQ(d.style(TextElement::Free2).fontName, QStringLiteral("@FGP行書体CC-M"));
    EXPECT_EQ(d.savedDpiX, 360);
    EXPECT_EQ(d.logoSize, 17);
    EXPECT_EQ(d.free2Size, 20); // 0 in the file: the size rule gives 20
    EXPECT_EQ(d.fitNames, 0); // an empty line reads as 0

    ASSERT_TRUE(saveLastDesign(path, d));
    QStringList written = DesignFixture::linesOf(readWholeFile(path));
    QStringList expected = DesignFixture::linesOf(builtIn);
    // The built-in file must have exactly the record's line count, so the two indexes below point
    // at the same fields in both lists.
    ASSERT_EQ(expected.size(), kDesignRecordLines);
    // The two lines where the file holds what the design cannot: a
    // "フリー２" size of 0 and an empty number line.
    expected[76 - 1] = QStringLiteral("20,0,0");
    expected[89 - 1] = QStringLiteral(" 0 ");
    EXPECT_EQ(written, expected);
    // bytesOf encodes the lines back into file bytes, so this also checks the encoding and the CR
    // LF line ends, not only the text.
    EXPECT_EQ(readWholeFile(path), DesignFixture::bytesOf(expected)); // CR LF, Shift-JIS

    // From then on the file reads and writes back byte for byte.
    SheetDesign again = f.freshDesign();
    // After one save the file is a fixed point: loading gives an equal design, and saving that
    // design again gives identical bytes.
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
    // distinctDesign differs from a fresh design, so any field the failed load touched would show
    // up in the comparison below.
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
    // Saving leaves only the target file in the folder, so no work file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"NOSHI.DEF"});
}

TEST(LastDesignFile, SavedAsUtf8ItIsReadAsMeantAndWrittenBackAsShiftJis)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("NOSHI.DEF");
    DesignFixture f;
    const SheetDesign d = yk::test::distinctDesign(f.papers);
    ASSERT_TRUE(saveLastDesign(path, d));
    const QByteArray sjis = readWholeFile(path);
    const QString text = yk::platform::fromSjis(sjis);
    // Two UTF-8 variants are tried: the plain text, and the same text behind the EF BB BF
    // byte-order mark.
    for (const QByteArray &utf8 : {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        ASSERT_TRUE(writeWholeFile(path, utf8));
        SheetDesign back = f.freshDesign();
        ASSERT_TRUE(loadLastDesign(path, back, f.context())->complete());
        EXPECT_EQ(back, d);
        EXPECT_TRUE(f.messages.shown.empty());
        ASSERT_TRUE(saveLastDesign(path, back));
        // Whichever encoding was read, the save writes exactly the original Shift-JIS bytes.
        EXPECT_EQ(readWholeFile(path), sjis);
    }
}

TEST(LastDesignFile, BytesNeitherShiftJisNorUtf8AreToldWithTheLine)
{
    // Line 17, the address, holds a byte that is a lead byte of neither
    // code (0xFF); the rest is Shift-JIS, so the file is no UTF-8 either.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("NOSHI.DEF");
    DesignFixture f;
    SheetDesign d = yk::test::distinctDesign(f.papers);
    QStringList lines = DesignFixture::recordOf(d);
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i)
        bytes += yk::platform::toSjis(lines[i]) + (i == 16 ? "\xFF" : "") + "\r\n";
    ASSERT_TRUE(writeWholeFile(path, bytes));

    SheetDesign back = f.freshDesign();
    ASSERT_TRUE(loadLastDesign(path, back, f.context())->complete());
    // The load still completes; the bad byte reads as the replacement character U+FFFD at the end
    // of the address.
    EXPECT_EQ(back.address, d.address + QChar(0xFFFD)); // read all the same
    ASSERT_EQ(f.messages.shown.size(), 1u);
    // The message names the file in native separators and the 1-based line number 17.
    EXPECT_EQ(f.messages.shown[0].text,
        QStringLiteral("ファイル [%1] の 17 行目に読めない文字があります。")
            .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(f.messages.shown[0].title, QStringLiteral("ファイル異常"));
    EXPECT_EQ(f.messages.shown[0].icon, yk::core::MessageIcon::Warning);
}
