/*
 * Tests the pattern file, a fixed header line followed by one design record. Writing produces the
 * header plus the record's lines, and reading gives back an equal design with record version 3. An
 * existing file is replaced whole, and only an exact first line marks a pattern file, whether in
 * Shift-JIS or in a file saved wholly as UTF-8. Missing files, directories, damaged lines, newer
 * versions and failed writes each give a status and exactly one message.
 */
#include "design/pattern_file.h"
#include "design_fixture.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace yk::design;
using yk::test::DesignFixture;
using yk::test::distinctDesign;
using yk::test::readWholeFile;
using yk::test::writeWholeFile;

namespace {

// The exact first line a pattern file must have; most cases compare it after encoding it to
// Shift-JIS.
const QString kHeader = QStringLiteral("### ゆいかざ パターンファイル ###");

} // namespace

TEST(PatternFile, WrittenAsHeaderAndOneVersionThreeRecordAndReadBack)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("得意先.ptn");
    DesignFixture f;
    const SheetDesign source = distinctDesign(f.papers);
    ASSERT_TRUE(writePatternFile(path, source, f.messages));
    EXPECT_TRUE(f.messages.shown.empty());

    const QByteArray bytes = readWholeFile(path);
    EXPECT_TRUE(bytes.startsWith(yk::platform::toSjis(kHeader) + "\r\n"));
    const QStringList lines = DesignFixture::linesOf(bytes);
    // One header line plus kDesignRecordLines; mid(1) drops the header so the rest must equal the
    // record lines of the source design.
    ASSERT_EQ(lines.size(), 1 + kDesignRecordLines);
    EXPECT_EQ(lines.mid(1), DesignFixture::recordOf(source));

    SheetDesign d = f.freshDesign();
    const PatternFileResult r = readPatternFile(path, d, f.context());
    EXPECT_TRUE(r.ok());
    // Version 3 is the record version the writer puts on the record's first line.
    EXPECT_EQ(r.record.version, 3);
    EXPECT_EQ(d, source);
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(PatternFile, ReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("a.ptn");
    // The old content is far longer than a pattern file, so any tail left behind by a write that
    // did not replace the file would make the byte comparison fail.
    ASSERT_TRUE(writeWholeFile(path, QByteArray(20000, 'x')));
    DesignFixture f;
    ASSERT_TRUE(writePatternFile(path, distinctDesign(f.papers), f.messages));
    EXPECT_EQ(readWholeFile(path), patternFileBytes(distinctDesign(f.papers)));
}

TEST(PatternFile, OnlyTheExactFirstLineMakesAPatternFile)
{
    DesignFixture f;
    const QByteArray record
        = DesignFixture::bytesOf(DesignFixture::recordOf(distinctDesign(f.papers)));
    const QByteArray header = yk::platform::toSjis(kHeader);
    // The header must match as bytes with nothing before or after it on its line: a bare LF or no
    // line end at all is accepted, and any added blank is rejected. A UTF-8 header counts only
    // when the whole file is UTF-8, not when a Shift-JIS record follows it.
    struct Case {
        const char *what;
        QByteArray bytes;
        bool pattern;
    } cases[] = {
        {"CR LF", header + "\r\n" + record, true},
        {"bare LF", header + "\n" + record, true},
        {"header alone", header, true},
        {"a design record file", record, false},
        {"trailing blank", header + " \r\n" + record, false},
        {"leading blank", " " + header + "\r\n" + record, false},
        {"half-width words", "### yuikaza pattern ###\r\n" + record, false},
        {"empty file", QByteArray(), false},
        {"UTF-8 header on a Shift-JIS record", kHeader.toUtf8() + "\r\n" + record, false},
        {"saved as UTF-8 whole",
            kHeader.toUtf8() + "\r\n" + yk::platform::fromSjis(record).toUtf8(), true},
    };
    // startsAsPatternFile works on the bytes alone, so no file is needed for these cases.
    for (const Case &c : cases)
        EXPECT_EQ(startsAsPatternFile(c.bytes), c.pattern) << c.what;
}

TEST(PatternFile, WrongFirstLineReadsNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("NOSHI.DEF");
    DesignFixture f;
    ASSERT_TRUE(writeWholeFile(
        path, DesignFixture::bytesOf(DesignFixture::recordOf(distinctDesign(f.papers)))));

    SheetDesign d = f.freshDesign();
    const SheetDesign before = d;
    // A file without the header is rejected before any field is read, so the design stays exactly
    // as it was and a single error message is shown.
    EXPECT_EQ(readPatternFile(path, d, f.context()).status, PatternFileRead::NotAPatternFile);
    EXPECT_EQ(d, before);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, QStringLiteral("正しいパターンファイルではありません"));
    EXPECT_EQ(f.messages.shown[0].icon, yk::core::MessageIcon::Error);
}

TEST(PatternFile, FailuresAreReportedAsAFailedImport)
{
    QTemporaryDir dir;
    DesignFixture f;
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
    const QString truncated = QDir(dir.path()).filePath("short.ptn");
    ASSERT_TRUE(writeWholeFile(
        truncated, DesignFixture::bytesOf(QStringList {kHeader} + record.mid(0, 40))));
    record[21] = QStringLiteral("二十"); // line 22 of the record: a size
    const QString badNumber = QDir(dir.path()).filePath("bad.ptn");
    ASSERT_TRUE(writeWholeFile(badNumber, DesignFixture::bytesOf(QStringList {kHeader} + record)));

    struct Case {
        QString path;
        PatternFileRead status;
        QString reason;
    } cases[] = {
        {QDir(dir.path()).filePath("missing.ptn"), PatternFileRead::CannotOpen,
            QStringLiteral("ファイルが見つかりません。")},
        {dir.path(), PatternFileRead::CannotOpen, QStringLiteral("ファイルではありません。")},
        {truncated, PatternFileRead::Damaged, QStringLiteral("42 行目が読めません。")},
        {badNumber, PatternFileRead::Damaged, QStringLiteral("23 行目が読めません。")},
    };
    for (const Case &c : cases) {
        // The message list is cleared per case so each case must add exactly one message of its
        // own.
        f.messages.shown.clear();
        SheetDesign d = f.freshDesign();
        EXPECT_EQ(readPatternFile(c.path, d, f.context()).status, c.status) << c.path.toStdString();
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text,
            QStringLiteral("パターンの呼出に失敗しました。Err:") + c.reason);
    }
}

TEST(PatternFile, NewerRecordIsRejectedWithTheVersionMessage)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("new.ptn");
    DesignFixture f;
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
    // Record index 0 is the version line, written with blanks around the number; 4 is above the
    // version 3 the reader takes.
    record[0] = QStringLiteral(" 4 ");
    ASSERT_TRUE(writeWholeFile(path, DesignFixture::bytesOf(QStringList {kHeader} + record)));
    SheetDesign d = f.freshDesign();
    EXPECT_EQ(readPatternFile(path, d, f.context()).status, PatternFileRead::VersionRejected);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, QStringLiteral("設定ファイルのバージョンが違います。"));
}

TEST(PatternFile, WriteFailureIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the write cannot succeed and no file may appear at the
    // path.
    const QString path = QDir(dir.path()).filePath("no-such-folder/a.ptn");
    DesignFixture f;
    EXPECT_FALSE(writePatternFile(path, distinctDesign(f.papers), f.messages));
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_TRUE(
        f.messages.shown[0].text.startsWith(QStringLiteral("パターンの登録に失敗しました。Err:")));
    EXPECT_FALSE(QFile::exists(path));
}
