#include "core/app_paths.h"
#include "platform/code_page.h"
#include "sheet/default_data_files.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace yk;

namespace {

// What each built-in file must hold, written down independently of the code
// that builds it: the number of lines and the lines that decide its meaning
// (line numbers from 1).
struct Expectation {
    // Looked up with sheet::defaultFileContent, so the name has to match the built-in name
    // exactly, letter case included.
    const char *name;
    // The count of lines after splitting on CRLF. Empty trailing lines are included, so padding at
    // the end of a file is counted too.
    int lines;
    // Maps a line number, counted from 1, to the exact text that line must hold. Leading and
    // trailing blanks are part of that text.
    std::map<int, QString> decisive;
};

// Joins the parts with tabs, which is how BUNS.SDT and SOELIST.HIS keep the separate lines of one
// message on a single file line.
QString tabbed(std::initializer_list<const char *> parts)
{
    QStringList l;
    for (const char *p : parts)
        l << QString::fromUtf8(p);
    return l.join(u'\t');
}

// clang-format off
std::vector<Expectation> expectations()
{
    const QString kGyosho = QStringLiteral("@FGP行書体CC-M");
    const QString kKaisho = QStringLiteral("@ミラユ太楷書P");
    const QString kZeros8 = QStringLiteral("0,0,0,0,0,0,0,0");
    const QString kWedding = tabbed({"御結婚", "  おめでとう", "    ございます"});
    return {
        {"CSTR.DIC", 202,
         {{1, "CSTR DICTIONARY"}, {2, " 200 "}, {3, "代表取締役"}, {4, "代表取締役社長"},
          {12, "営業所所長"}, {13, "㈱"}, {14, "㈲"}, {23, "髙"}, {24, "﨑"}, {25, "々"},
          {26, "齋藤"}, {30, "渡邉"}, {31, ""}, {202, ""}}},
        // Items 16 and later stand one line further down: item 15 takes two.
        {"NOSHI.INI", 88,
         {{1, "NOSHI CUSTOM SETTING"}, {2, " 0 "}, {3, " 25 "}, {4, kGyosho}, {5, kGyosho},
          {11, " 40 "}, {12, " 0 "}, {13, "7105791,15328129,6602041,4784127,13800923"},
          {14, " 2 "}, {15, "\"ＭＳ Ｐゴシック\""}, {16, "\"ＭＳ Ｐ明朝\""}, {17, " 1 "},
          {19, " 30 "}, {20, " 4 "}, {21, " 92 "}, {22, " 20 "}, {24, " 1 "},
          {25, "14868704,0,0,0,0"}, {28, kGyosho}, {29, ""},
          {30, "0,16565816,1401599,16729855,13619151,0,0,0"}, {32, "0,0,0,0,0"},
          {35, " 2 "}, {36, ""}, {38, " 0 "}, {39, " 1 "}, {41, " 10 "}, {44, " 14 "},
          {46, kGyosho}, {47, " 47 "}, {48, " 53 "}, {51, " 1 "}, {52, " 51400 "}, {53, ""},
          {54, "@"}, {55, " 10 "}, {59, "ミラユ外字太楷書"}, {60, "-2240 "},
          {61, "ミラユ外字楷書"}, {62, "-1984 "}, {63, "ミラユ外字行書"}, {64, "-1728 "},
          {67, "@ＭＳ Ｐ明朝"}, {73, ""}, {74, ""}, {75, " 0 "}, {85, " 40 "}, {87, " 40 "},
          {88, ""}}},
        {"NOSHI.DEF", 96,
         {{1, " 3 "}, {6, " 0 "}, {7, " 58 "}, {8, " 1 "}, {9, " 1 "}, {10, ""}, {15, ""},
          {16, "44"}, {18, "20"}, {20, "38"}, {22, "17"}, {23, "False"}, {24, "1"},
          {25, " 0 "}, {26, "-1 "}, {27, ""}, {28, "\"B５判\""}, {29, "\"\""}, {30, " 0 "},
          {31, "22"}, {32, "\"\""}, {37, "\"\""}, {38, ""}, {39, " 299 "}, {41, "29"},
          {42, " 1 "}, {45, " 1 "}, {47, ""}, {48, " 20 "}, {53, " 20 "}, {55, "-104 "},
          {57, ""}, {58, kZeros8}, {59, "0,645,322,10,55,-246,10,0,0,0"},
          {60, "0,0,0,0,0,0,0,0,0"}, {61, ""}, {64, ""}, {65, kKaisho}, {72, kKaisho},
          {73, "360,360"}, {74, ""}, {75, "645,-322,17"}, {76, "0,0,0"}, {77, ""},
          {83, kZeros8}, {84, kZeros8}, {85, kGyosho}, {86, ""}, {89, ""}, {96, ""}}},
        {"PAPER.SDT", 137,
         {{1, "熨斗紙印刷用紙データ V3"}, {2, " 45 "},
          {3, "\"B６判\",\"\",128,182,1,0,0,0,0,0,0,\"\""}, {4, "\"\""}, {5, "\"\""},
          {137, "\"\""}}},
        {"OMOTE.SDT", 46,
         {{1, "\"御 祝\""}, {2, "\"内 祝\""}, {4, "\"志\""}, {13, "\"壽\""},
          {24, "\"ブービー賞\""}, {37, "\"第１位\""}, {46, "\"第    位\""}}},
        {"paper.his", 48, {{1, "\"B５判\""}, {3, "1"}, {8, "257"}, {9, "182"}, {48, "\"\""}}},
        {"omote.his", 4, {{1, "内 祝"}, {2, "御 祝"}, {3, "御中元"}, {4, "表 書"}}},
        {"SOEGAKI.SDT", 5,
         {{1, "（財）"}, {2, "（学）"}, {3, "（医）"}, {4, "（社）"}, {5, "（宗）"}}},
        {"SOELIST.HIS", 5, {{1, u'"' + kWedding + u'"'}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}},
        {"BUNS.SDT", 46,
         {{1, kWedding},
          {2, tabbed({"このたびは出産に際し", "  ご丁寧なお祝をいただき", "     誠にありがとう",
                      "                ございました"})},
          {3, tabbed({"先日は ご丁寧な", "   お祝いをいただき", "   誠にありがとう",
                      "       ございました"})},
          {4, tabbed({"病中は過分な", "  お心配りをいただき", "   誠にありがとう",
                      "         ございました"})},
          {5, tabbed({"このたびご丁寧な", "   お見舞いをいただき", "  心から感謝",
                      "        しております"})},
          {6, tabbed({"このたびはご多忙にもかかわらず", "    故人法要に際しまして",
                      " 御芳志賜りまことに有り難く", "      深くお礼申し上げます"})},
          {7, ""}, {46, ""}}},
    };
}
// clang-format on

} // namespace

TEST(DefaultDataFiles, NamesInStartUpOrder)
{
    // The order is part of the contract. A name outside the list gets empty content. The match is
    // case-sensitive, so "paper.sdt" gets nothing even though "PAPER.SDT" exists.
    EXPECT_EQ(sheet::defaultDataFileNames(),
        (QStringList {"CSTR.DIC", "NOSHI.INI", "NOSHI.DEF", "PAPER.SDT", "OMOTE.SDT", "paper.his",
            "omote.his", "SOEGAKI.SDT", "SOELIST.HIS", "BUNS.SDT"}));
    EXPECT_TRUE(sheet::defaultFileContent(QStringLiteral("NOSHI.HIS")).isEmpty());
    EXPECT_TRUE(sheet::defaultFileContent(QStringLiteral("paper.sdt")).isEmpty());
}

TEST(DefaultDataFiles, EachFileHoldsItsExpectedLines)
{
    for (const Expectation &e : expectations()) {
        SCOPED_TRACE(e.name);
        const QByteArray bytes = sheet::defaultFileContent(QString::fromUtf8(e.name));
        // Nothing fell outside CP932 (it would have become "?") and nothing
        // decodes as damage.
        EXPECT_FALSE(bytes.contains('?'));
        EXPECT_FALSE(platform::fromSjis(bytes).contains(QChar(0xFFFD)));
        // Lines are indexed from 0 here, so line n of the expectation is lines[n - 1].
        const QStringList lines = test::crLfLines(bytes);
        ASSERT_EQ(lines.size(), e.lines);
        for (const auto &[n, text] : e.decisive)
            EXPECT_EQ(lines[n - 1], text) << "line " << n;
    }
}

TEST(DefaultDataFiles, ExtensionCharactersUseTheirCp932Codes)
{
    // ㈱ is an NEC special character, 髙 and 﨑 IBM extensions: the codes the
    // shop's older files hold.
    const QByteArray dic = sheet::defaultFileContent(QStringLiteral("CSTR.DIC"));
    // These are raw-byte checks. They test which CP932 codes were chosen, not just that the text
    // decodes back the same.
    EXPECT_TRUE(dic.contains(QByteArray::fromHex("878a0d0a")));
    EXPECT_TRUE(dic.contains(QByteArray::fromHex("0d0afbfc0d0a")));
    EXPECT_TRUE(dic.contains(QByteArray::fromHex("0d0afab10d0a")));
    // The ending of CSTR.DIC: the last phrase, then 172 empty lines.
    EXPECT_TRUE(dic.endsWith(
        platform::toSjis(QStringLiteral("渡邉\r\n")) + QByteArray("\r\n").repeated(172)));
}

TEST(DefaultDataFiles, MissingFilesAreWrittenAndExistingOnesKept)
{
    QTemporaryDir tmp;
    const core::AppPaths paths(tmp.path());
    // Runs on an empty folder, so every file is missing and every file must be written with
    // exactly its default content.
    sheet::restoreMissingDataFiles(paths);
    for (const QString &name : sheet::defaultDataFileNames())
        EXPECT_EQ(yk::test::readWholeFile(paths.file(name)), sheet::defaultFileContent(name))
            << name.toStdString();
    // The ten, the factory external-character font, the condolence list, and
    // no temporary left behind.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 12);
    EXPECT_TRUE(QFileInfo::exists(paths.file(QStringLiteral("EUDC.TTE"))));
    EXPECT_TRUE(QFileInfo::exists(paths.file(QStringLiteral("USUZUMI.LST"))));

    // An edited file and an empty one stay; a deleted one comes back.
    QFile edited(paths.file(QStringLiteral("PAPER.SDT")));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("edited\r\n");
    edited.close();
    // The file is left at zero bytes. The second restore must treat it as present and not refill
    // it.
    QFile emptied(paths.file(QStringLiteral("omote.his")));
    ASSERT_TRUE(emptied.open(QIODevice::WriteOnly));
    emptied.close();
    ASSERT_TRUE(QFile::remove(paths.file(QStringLiteral("NOSHI.DEF"))));

    // Only NOSHI.DEF was deleted, so only NOSHI.DEF may be rewritten. The edited PAPER.SDT and the
    // empty omote.his must keep their bytes.
    sheet::restoreMissingDataFiles(paths);
    EXPECT_EQ(
        yk::test::readWholeFile(paths.file(QStringLiteral("PAPER.SDT"))), QByteArray("edited\r\n"));
    EXPECT_TRUE(yk::test::readWholeFile(paths.file(QStringLiteral("omote.his"))).isEmpty());
    EXPECT_EQ(yk::test::readWholeFile(paths.file(QStringLiteral("NOSHI.DEF"))),
        sheet::defaultFileContent(QStringLiteral("NOSHI.DEF")));
}

TEST(DefaultDataFiles, FilesThatCannotBeWrittenAreToldInOneMessage)
{
    // A data folder where nothing can be written (under a plain file: even
    // root cannot write there).
    QTemporaryDir tmp;
    ASSERT_TRUE(yk::test::writeWholeFile(tmp.filePath("file"), "x"));
    // The data folder lies below a regular file, so the folder cannot be created and no data file
    // can be written there.
    const core::AppPaths paths(tmp.filePath("file/data"));
    yk::test::ScriptedMessages messages;
    sheet::restoreMissingDataFiles(paths, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString text = messages.shown[0].text;
    // One message is expected for all the failures, not one per file. Each failed file appears on
    // a line of its own, as the name followed by " : ".
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("データフォルダに次のファイルを作成できませんでした。")));
    for (const QString &name : sheet::defaultDataFileNames())
        EXPECT_TRUE(text.contains(u'\n' + name + QStringLiteral(" : "))) << name.toStdString();

    // A folder that takes them says nothing.
    yk::test::ScriptedMessages quiet;
    // The same temporary folder can be written, so a restore there must show no message at all.
    sheet::restoreMissingDataFiles(core::AppPaths(tmp.path()), quiet);
    EXPECT_TRUE(quiet.shown.empty());
}
