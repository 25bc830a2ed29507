/*
 * Tests reading and writing the line-based settings file. Lines are joined by CR LF and encoded
 * with toSjis, and each item takes one line, except the font list: its count at item 14 decides
 * how many name lines item 15 takes. parseSettingsFile turns bytes into an AppSettings,
 * settingsFileBytes writes one back together with the sheet inks, and loadSettings and
 * saveSettings wrap both with file access and error messages. The tests check that the shipped
 * file survives a round trip, that short, garbled or out-of-range input leaves fresh or held
 * values while later items stay in step, and that every number ends up inside its SettingRange.
 */
#include "core/setting_ranges.h"
#include "platform/code_page.h"
#include "settings/settings_file.h"
#include "sheet/default_data_files.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace yk::core;
using yk::platform::fromSjis;
using yk::platform::toSjis;

namespace yk::core {
// A failed comparison shows the settings as the file would hold them.
void PrintTo(const AppSettings &s, std::ostream *os)
{
    *os << "\n" << fromSjis(settingsFileBytes(s, DesignInks {})).toStdString();
}
} // namespace yk::core

namespace {

// Builds file bytes the way the writer lays them out: every line ends with CR LF, the last one
// too, and the whole text goes through toSjis.
QByteArray fileOf(const QStringList &lines)
{
    return toSjis(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QStringList linesOf(const QByteArray &bytes)
{
    return yk::test::crLfLines(bytes);
}

// The line index (0-based) of item k in a file with n font names.
int lineOf(int item, int fontCount = 2)
{
    return item <= 15 ? item - 1 : item + fontCount - 2;
}

// The settings file the program ships: items 1 to 87.
QStringList shippedLines()
{
    return linesOf(yk::sheet::defaultFileContent(settingsFileName()));
}

AppSettings parsed(const QByteArray &bytes)
{
    std::optional<AppSettings> s = parseSettingsFile(bytes);
    // A failed parse is reported, but a fresh AppSettings is still returned, so the test goes on
    // to run its later checks.
    EXPECT_TRUE(s.has_value());
    return s.value_or(AppSettings());
}

// Settings in which every member differs from a fresh AppSettings.
AppSettings unusualSettings()
{
    AppSettings s;
    s.defaultItemSpacing = 0;
    s.nameGivenGap = 500;
    s.omoteDefaultFont = QStringLiteral("@ＭＳ 明朝");
    s.namesDefaultFont = QStringLiteral("@ＭＳ ゴシック");
    s.soeDefaultFont = QStringLiteral("@HG行書体");
    s.freeDefaultFont = QStringLiteral("@HG正楷書体-PRO");
    s.addressSizeRatio = 1;
    s.companySizeRatio = 2;
    s.titleSizeRatio = 3;
    s.furiganaSizeRatio = 4;
    s.soeSizeRatio = 5;
    s.freeSizeRatio = 6;
    s.omoteAuto = {30, 4, 92, 20};
    s.namesAuto = {10, 5, 90, 14};
    s.namesCentred = false;
    s.defaultCenterMode = 2;
    s.nameAlign = false;
    s.omoteVerticalPos = 40;
    s.namesVerticalPos = 60;
    s.inkPalette = {1, 16565816, 1401599, 16729855, 13619151, 16777215, 7, 8};
    s.legacyColours = {7105791, 15328129, 6602041, 4784127, 13800923, 14868704};
    // The names include a comma, double quotes and an empty entry, to exercise how the writer puts
    // a name in quotes.
    s.fontList = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("a,b \"c\""), QString(),
        QStringLiteral("HG正楷書体-PRO")};
    s.basicFont = QStringLiteral("@ＭＳ Ｐ明朝");
    s.basicColorIndex = 4;
    for (int i = 0; i < 4; ++i) {
        PrinterSlot &p = s.printerSlots[static_cast<size_t>(i)];
        p.displayName = QStringLiteral("表示 %1").arg(i);
        p.deviceName = QStringLiteral("PX-%1, \"A3\"").arg(i);
        p.forceStandardPaper = true;
        p.swapSideMargins = true;
        p.horizontalPlacement = 1 + i % 2;
        p.verticalPlacement = 1;
        p.lightInkDeviceName = QStringLiteral("薄墨 %1").arg(i);
        p.lightInkDensity = 10 + i;
    }
    s.guideImageMode = 0;
    s.gridMode = 2;
    s.gridColour = 255;
    s.shopNameText = QStringLiteral("御菓子司 ゆいかざ");
    s.shopNameFont = QStringLiteral("@");
    s.shopNameSize = 14;
    s.shopNameColorIndex = 3;
    s.shopNamePosition = 1;
    // A negative first code, 32767 and an empty entry with code 0 must all survive a write and a
    // read.
    s.gaijiFonts = {GaijiFont {QStringLiteral("外字A"), -4032}, GaijiFont {QString(), 0},
        GaijiFont {QStringLiteral("外字C"), 32767}};
    s.autoBackupOff = true;
    s.photoRetention = 11;
    s.scannerName = QStringLiteral("EPSON GT-X980");
    s.patternMode = 1;
    return s;
}

} // namespace

TEST(SettingsFile, ShippedFileReadsAsShipped)
{
    const AppSettings s = parsed(fileOf(shippedLines()));
    EXPECT_EQ(s.omoteVerticalPos, 47); // the settings dialog shows 53
    EXPECT_EQ(s.namesVerticalPos, 53);
    EXPECT_EQ(s.titleSizeRatio, 25); // the settings dialog shows 50
    // The shipped file lists two fonts, which matches lineOf's default count of two.
    EXPECT_EQ(s.fontList,
        QStringList({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ Ｐ明朝")}));
    EXPECT_EQ(s.omoteAuto, (AutoSizeRule {30, 4, 92, 20}));
    EXPECT_EQ(s.namesAuto, (AutoSizeRule {10, 5, 90, 14}));
    EXPECT_EQ(s.defaultCenterMode, 1);
    EXPECT_TRUE(s.namesCentred);
    EXPECT_FALSE(s.nameAlign);
    EXPECT_EQ(s.inkPalette[1], 16565816);
    EXPECT_EQ(s.legacyColours[5], 14868704);
    EXPECT_EQ(s.gaijiFonts[0], (GaijiFont {QStringLiteral("ミラユ外字太楷書"), -2240}));
    EXPECT_EQ(s.basicFont, QStringLiteral("@ＭＳ Ｐ明朝"));
    EXPECT_EQ(s.shopNameFont, QStringLiteral("@"));
    EXPECT_TRUE(s.printerSlots[0].forceStandardPaper);
    EXPECT_EQ(s.printerSlots[1].verticalPlacement, 0);
    for (const PrinterSlot &p : s.printerSlots) {
        EXPECT_EQ(p.lightInkDensity, 40);
        EXPECT_EQ(p.lightInkDeviceName, QString()); // past the end of the shipped file
    }
}

TEST(SettingsFile, ShippedFileWritesBackAsShippedPlusTheNewerItems)
{
    // Byte for byte: the shipped file holds 0 for the option that is always
    // hidden after reading and for the sheet inks, which the reader drops.
    const QByteArray shipped = yk::sheet::defaultFileContent(settingsFileName());
    // An empty shipped file would make the prefix check below pass without testing anything.
    ASSERT_FALSE(shipped.isEmpty());
    const QByteArray written = settingsFileBytes(parsed(shipped), DesignInks {});
    // The writer must reproduce the shipped bytes as a prefix. After them come only the fresh
    // values of the items the shipped file lacks: four empty lines and a 0.
    EXPECT_TRUE(written.startsWith(shipped));
    EXPECT_EQ(written.mid(shipped.size()), QByteArray("\r\n\r\n\r\n\r\n 0 \r\n")); // items 88-92
}

TEST(SettingsFile, WrittenSettingsReadBackTheSame)
{
    AppSettings s = unusualSettings();
    s.showNoBackgroundOption = true;
    const QByteArray bytes = settingsFileBytes(s, DesignInks {});
    // Each item takes one line, and the font list takes one line per name: with four names that is
    // 92 + 4 - 1 = 95 lines.
    EXPECT_EQ(linesOf(bytes).size(), 92 + s.fontList.size() - 1);
    AppSettings back = parsed(bytes);
    EXPECT_FALSE(back.showNoBackgroundOption); // every run starts with the option hidden
    s.showNoBackgroundOption = false;
    // A double quote in a face name cannot survive the quoted form.
    s.fontList[1] = QStringLiteral("a,b ＂c＂");
    // Apart from the quote change and the hidden option, every member must match. The check
    // against a fresh AppSettings shows that the comparison is not empty.
    EXPECT_EQ(back, s);
    EXPECT_NE(back, AppSettings());
}

TEST(SettingsFile, NegativeFirstCodeKeepsItsPrintedForm)
{
    const QStringList lines = linesOf(settingsFileBytes(AppSettings(), DesignInks {}));
    // A number is written with a sign column and a trailing space: a space for zero or more and a
    // minus for negatives, as " 0 " and "-2240 " show.
    EXPECT_EQ(lines[lineOf(59)], QStringLiteral("-2240 "));
    EXPECT_EQ(lines[lineOf(61)], QStringLiteral("-1984 "));
    EXPECT_EQ(lines[lineOf(63)], QStringLiteral("-1728 "));
    EXPECT_EQ(parsed(fileOf(lines)).gaijiFonts[0].firstCode, -2240);
}

TEST(SettingsFile, FileEndingEarlyKeepsFreshValuesForTheRest)
{
    const QStringList shipped = shippedLines();
    const AppSettings full = parsed(fileOf(shipped));

    // Ends right after the font list: items 2-15 come from the file, the rest stays fresh.
    AppSettings expected;
    // Items 2 to 15 fill exactly these members, among them slot 0's light-ink density and the
    // first five legacy colours. Nothing after the font list may change.
    expected.defaultItemSpacing = full.defaultItemSpacing;
    expected.nameGivenGap = full.nameGivenGap;
    expected.omoteDefaultFont = full.omoteDefaultFont;
    expected.namesDefaultFont = full.namesDefaultFont;
    expected.addressSizeRatio = full.addressSizeRatio;
    expected.companySizeRatio = full.companySizeRatio;
    expected.titleSizeRatio = full.titleSizeRatio;
    expected.printerSlots[0].lightInkDensity = full.printerSlots[0].lightInkDensity;
    std::copy_n(full.legacyColours.begin(), 5, expected.legacyColours.begin());
    expected.fontList = full.fontList;
    // lineOf(16) lines keep the header, items 2 to 14 and the two font names, and end just before
    // item 16.
    const AppSettings afterFonts = parsed(fileOf(shipped.mid(0, lineOf(16))));
    EXPECT_EQ(afterFonts, expected);
    // Items 16 and 25 are missing, so both flags keep their fresh value, which is on.
    EXPECT_TRUE(afterFonts.namesCentred);
    EXPECT_TRUE(afterFonts.nameAlign);

    // Ends inside a group: what stands is read, the group's missing items stay fresh.
    const AppSettings midGroup = parsed(fileOf(shipped.mid(0, lineOf(19))));
    EXPECT_EQ(midGroup.omoteAuto, (AutoSizeRule {30, 4, 10, 10}));
    EXPECT_EQ(midGroup.furiganaSizeRatio, 60);

    // Ends inside items 2-15: the missing ones stay fresh.
    const AppSettings early = parsed(fileOf(shipped.mid(0, lineOf(7))));
    EXPECT_EQ(early.addressSizeRatio, 50);
    EXPECT_EQ(early.companySizeRatio, 50);
    EXPECT_EQ(early.fontList, AppSettings().fontList);

    // The header alone.
    EXPECT_EQ(parsed(fileOf(shipped.mid(0, 1))), AppSettings());
}

TEST(SettingsFile, FontCountAboveTheListSizeSkipsTheExtraNames)
{
    QStringList lines = shippedLines();
    QStringList names;
    // Fifty-three quoted names, three more than the list keeps.
    for (int i = 0; i < 53; ++i)
        names.append(QStringLiteral("\"書体%1\"").arg(i));
    lines[lineOf(14)] = QStringLiteral(" 53 ");
    // Replaces the two shipped names with the 53 new ones. Item 16 is then set to 0, unlike its
    // shipped value, so a reader that lost its place would be caught.
    lines.remove(lineOf(15), 2);
    for (int i = 0; i < names.size(); ++i)
        lines.insert(lineOf(15) + i, names[i]);
    lines[lineOf(16, 53)] = QStringLiteral(" 0 ");

    const AppSettings s = parsed(fileOf(lines));
    // The list stops at kMaxFonts. The last kept name is number 49, so the first 50 are kept, and
    // the three surplus lines are skipped rather than read as items.
    ASSERT_EQ(s.fontList.size(), AppSettings::kMaxFonts);
    EXPECT_EQ(s.fontList.first(), QStringLiteral("書体0"));
    // Reading removes the quotes around a name.
    EXPECT_EQ(s.fontList.last(), QStringLiteral("書体49"));
    EXPECT_FALSE(s.namesCentred); // the items after the list are still in step
    EXPECT_EQ(s.omoteVerticalPos, 47);
}

TEST(SettingsFile, EmptyFontListIsFollowedDirectlyByTheNextItem)
{
    AppSettings s;
    // With no names, item 15 takes no line at all, so item 16 comes straight after the count.
    s.fontList.clear();
    s.namesCentred = false;
    const QStringList lines = linesOf(settingsFileBytes(s, DesignInks {}));
    EXPECT_EQ(lines[lineOf(14)], QStringLiteral(" 0 "));
    EXPECT_EQ(lines[lineOf(14) + 1], QStringLiteral(" 0 ")); // item 16, off
    EXPECT_EQ(lines[lineOf(14) + 2], QStringLiteral(" 1 ")); // item 17, fixed
    const AppSettings back = parsed(fileOf(lines));
    EXPECT_TRUE(back.fontList.isEmpty());
    EXPECT_FALSE(back.namesCentred);
    EXPECT_EQ(back.soeSizeRatio, s.soeSizeRatio);

    // A negative count reads as zero, and the same settings come back.
    QStringList negative = lines;
    negative[lineOf(14)] = QStringLiteral("-3 ");
    EXPECT_EQ(parsed(fileOf(negative)), back);
}

TEST(SettingsFile, UnusableNumbersKeepTheFreshValueAndTheFileInStep)
{
    const AppSettings fresh;
    struct Case {
        int item;
        const char *line;
        std::function<bool(const AppSettings &)> holds;
    };
    // Text, an empty line and " 4 7" are not numbers. A 3 for the centre mode, 5 and -1 for ink
    // indexes, 3 for a placement and 63296 for a first code are not taken. In each case the fresh
    // value is kept rather than the shipped one, for example 50 for item 46 instead of 47.
    const std::vector<Case> cases = {
        {3, "abc", [&](const AppSettings &s) { return s.nameGivenGap == fresh.nameGivenGap; }},
        {3, "", [&](const AppSettings &s) { return s.nameGivenGap == fresh.nameGivenGap; }},
        {46, " 4 7", [&](const AppSettings &s) { return s.omoteVerticalPos == 50; }},
        {23, " 3 ", [&](const AppSettings &s) { return s.defaultCenterMode == 0; }},
        {67, " 5 ", [&](const AppSettings &s) { return s.basicColorIndex == 0; }},
        {55, "-1 ", [&](const AppSettings &s) { return s.shopNameColorIndex == 0; }},
        {34, " 3 ", [&](const AppSettings &s) { return s.printerSlots[0].verticalPlacement == 2; }},
        {59, " 63296 ", [&](const AppSettings &s) { return s.gaijiFonts[0].firstCode == -2240; }},
        // Flags: 16 and 25 are on when not 0, the printer flags only when above 0.
        {16, "-1 ", [&](const AppSettings &s) { return s.namesCentred; }},
        {25, " 2 ", [&](const AppSettings &s) { return s.nameAlign; }},
        {38, "-1 ", [&](const AppSettings &s) { return !s.printerSlots[0].forceStandardPaper; }},
        {77, " 2 ", [&](const AppSettings &s) { return s.printerSlots[2].swapSideMargins; }},
        // A garbled count reads as many names as a fresh list holds.
        {14, "x", [&](const AppSettings &s) { return s.fontList.size() == 2; }},
    };
    for (const Case &c : cases) {
        QStringList lines = shippedLines();
        // The bad text replaces the item's line in place, so the count of lines does not change.
        lines[lineOf(c.item)] = QString::fromLatin1(c.line);
        const AppSettings s = parsed(fileOf(lines));
        EXPECT_TRUE(c.holds(s)) << "item " << c.item << " \"" << c.line << "\"";
        // The items after it still come from the file.
        EXPECT_EQ(s.printerSlots[3].lightInkDensity, 40) << "item " << c.item;
        EXPECT_EQ(s.basicFont, QStringLiteral("@ＭＳ Ｐ明朝")) << "item " << c.item;
    }
}

TEST(SettingsFile, SheetInksAreWrittenButNeverRead)
{
    // The eight inks go to items 30, 31 (five values joined by commas), 32 and 44. Item 57 holds
    // the no-background option, written as 0 for fresh settings.
    const DesignInks inks {1, 2, 3, 4, 0, 1, 2, 3};
    const QStringList lines = linesOf(settingsFileBytes(AppSettings(), inks));
    EXPECT_EQ(lines[lineOf(30)], QStringLiteral(" 1 "));
    EXPECT_EQ(lines[lineOf(31)], QStringLiteral("2,3,4,0,1"));
    EXPECT_EQ(lines[lineOf(32)], QStringLiteral(" 2 "));
    EXPECT_EQ(lines[lineOf(44)], QStringLiteral(" 3 "));
    EXPECT_EQ(lines[lineOf(57)], QStringLiteral(" 0 "));
    // Reading ignores the inks, so the result equals a fresh AppSettings.
    EXPECT_EQ(parsed(fileOf(lines)), AppSettings());

    QStringList shown = lines;
    // Even a file that turns the option on reads back with the option hidden.
    shown[lineOf(57)] = QStringLiteral(" 1 ");
    EXPECT_FALSE(parsed(fileOf(shown)).showNoBackgroundOption);
}

TEST(SettingsFile, LoadingReportsADamagedFileAndStartsAfresh)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(settingsFileName());
    AppSettings s = unusualSettings();
    // ScriptedMessages records each message it is asked to show, so the test can check them.
    yk::test::ScriptedMessages messages;

    // A missing file resets the settings to fresh and shows nothing.
    EXPECT_EQ(loadSettings(path, s, messages), SettingsLoad::Missing);
    EXPECT_EQ(s, AppSettings());
    EXPECT_TRUE(messages.shown.empty());

    // Both contents count as damaged: each one resets the settings to fresh and shows one error
    // message.
    for (const QByteArray &damaged :
        {QByteArray("NOSHI CUSTOM SETTINGS\r\n 0 \r\n"), QByteArray()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        f.close();
        s = unusualSettings();
        EXPECT_EQ(loadSettings(path, s, messages), SettingsLoad::Damaged);
        EXPECT_EQ(s, AppSettings());
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("設定ファイル [NOSHI.INI] が壊れています。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル異常"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
}

TEST(SettingsFile, SavedFileLoadsBackAndAFailedSaveIsReported)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(settingsFileName());
    yk::test::ScriptedMessages messages;
    const AppSettings s = unusualSettings();

    // Saving writes a file that loadSettings then reads back without any message.
    ASSERT_TRUE(saveSettings(path, s, DesignInks {}, messages));
    AppSettings back;
    EXPECT_EQ(loadSettings(path, back, messages), SettingsLoad::Read);
    EXPECT_EQ(back.shopNameText, s.shopNameText);
    EXPECT_EQ(back.printerSlots, s.printerSlots);
    EXPECT_TRUE(messages.shown.empty());

    // The folder "gone" does not exist and saveSettings does not create it, so the save fails and
    // shows one error message.
    const QString nowhere = QDir(dir.path()).filePath(QStringLiteral("gone/NOSHI.INI"));
    EXPECT_FALSE(saveSettings(nowhere, s, DesignInks {}, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("設定ファイル [NOSHI.INI]")));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
}

// A damaged or hand-edited file: a quantity out of its range is held at the
// nearer end, a choice or an index out of its range keeps the fresh value,
// and the items after it are still read in step.
TEST(SettingsFile, NumbersOutOfRangeAreHeldOrStartFresh)
{
    // Starting from unusualSettings makes a kept fresh value distinguishable from the value that
    // was written.
    const AppSettings written = unusualSettings();
    const QStringList base = linesOf(settingsFileBytes(written, DesignInks {}));
    // The written file has four font names, so lineOf must be given that count.
    const int fonts = static_cast<int>(written.fontList.size());
    struct Case {
        int item;
        const char *line;
        std::function<int(const AppSettings &)> value;
        int expected;
    };
    const AppSettings fresh;
    // By these cases, item spacing above its top is held at 500, a gap below zero at 0 and 1e300
    // at 500, a size ratio at 100 and a half ratio of 75 at 50. Vertical positions are held
    // between 40 and 60, and photo retention between 0 and 119. Choices such as the centre mode or
    // grid mode, and colours of -1 or 16777216, keep the fresh value.
    const std::vector<Case> cases = {
        {2, " 2147483647 ", [](const AppSettings &s) { return s.defaultItemSpacing; }, 500},
        {3, "-2147483648 ", [](const AppSettings &s) { return s.nameGivenGap; }, 0},
        {3, " 1e300 ", [](const AppSettings &s) { return s.nameGivenGap; }, 500},
        {6, " 99999999999 ", [](const AppSettings &s) { return s.addressSizeRatio; }, 100},
        {8, " 75 ", [](const AppSettings &s) { return s.titleSizeRatio; }, 50},
        {11, " 0 ", [](const AppSettings &s) { return s.printerSlots[0].lightInkDensity; }, 5},
        {18, "-40 ", [](const AppSettings &s) { return s.omoteAuto.baseSize; }, 5},
        {19, " 2147483647 ", [](const AppSettings &s) { return s.omoteAuto.baseChars; }, 16},
        {20, " 1000 ", [](const AppSettings &s) { return s.omoteAuto.paperProportion; }, 100},
        {23, " 9 ", [](const AppSettings &s) { return s.defaultCenterMode; },
            fresh.defaultCenterMode},
        {29, "-1,16777216,0,0,0,0,0,0", [](const AppSettings &s) { return s.inkPalette[0]; },
            fresh.inkPalette[0]},
        {29, "-1,16777216,0,0,0,0,0,0", [](const AppSettings &s) { return s.inkPalette[1]; },
            fresh.inkPalette[1]},
        {41, " 0 ", [](const AppSettings &s) { return s.namesAuto.baseChars; }, 1},
        {46, "-2147483648 ", [](const AppSettings &s) { return s.omoteVerticalPos; }, 40},
        {47, " 2147483647 ", [](const AppSettings &s) { return s.namesVerticalPos; }, 60},
        {47, " 0 ", [](const AppSettings &s) { return s.namesVerticalPos; }, 40},
        {49, " 7 ", [](const AppSettings &s) { return s.guideImageMode; }, fresh.guideImageMode},
        {50, "-1 ", [](const AppSettings &s) { return s.gridMode; }, fresh.gridMode},
        {51, " 16777216 ", [](const AppSettings &s) { return s.gridColour; }, fresh.gridColour},
        {54, "-2147483648 ", [](const AppSettings &s) { return s.shopNameSize; }, 1},
        {56, " 2 ", [](const AppSettings &s) { return s.shopNamePosition; },
            fresh.shopNamePosition},
        {65, "-1 ", [](const AppSettings &s) { return s.photoRetention; }, 0},
        {65, " 2147483647 ", [](const AppSettings &s) { return s.photoRetention; }, 119},
        {86, " 101 ", [](const AppSettings &s) { return s.printerSlots[3].lightInkDensity; }, 100},
        {92, " 5 ", [](const AppSettings &s) { return s.patternMode; }, 1},
    };
    for (const Case &c : cases) {
        QStringList lines = base;
        lines[lineOf(c.item, fonts)] = QString::fromLatin1(c.line);
        const AppSettings s = parsed(fileOf(lines));
        EXPECT_EQ(c.value(s), c.expected) << "item " << c.item << " \"" << c.line << "\"";
        // Each case also checks that the items after it are still read from the written file.
        EXPECT_EQ(s.basicFont, written.basicFont) << "item " << c.item;
        EXPECT_EQ(s.printerSlots[3].lightInkDeviceName, written.printerSlots[3].lightInkDeviceName)
            << "item " << c.item;
    }
}

// Whatever numbers a file holds, every number the layout uses comes out
// inside its range.
TEST(SettingsFile, ExtremeNumbersEverywhereReadBackInRange)
{
    namespace R = settingRanges;
    const QStringList base = linesOf(settingsFileBytes(unusualSettings(), DesignInks {}));
    // Matches only lines that hold a plain number in the file's form, such as " 47 " or "-2240 ",
    // so names and comma lists stay as written.
    const QRegularExpression number(QStringLiteral("^[ -]\\d+ $"));
    // Both int extremes, and numbers far beyond int of either sign, replace every such line at
    // once.
    for (const char *extreme : {" 2147483647 ", "-2147483648 ", " 1e308 ", "-1e308 "}) {
        QStringList lines = base;
        for (QString &line : lines)
            if (number.match(line).hasMatch())
                line = QString::fromLatin1(extreme);
        const AppSettings s = parsed(fileOf(lines));
        const std::vector<std::pair<int, SettingRange>> values = {
            {s.defaultItemSpacing, R::kItemSpacing},
            {s.nameGivenGap, R::kNameGivenGap},
            {s.omoteVerticalPos, R::kVerticalPos},
            {s.namesVerticalPos, R::kVerticalPos},
            {s.addressSizeRatio, R::kSizeRatio},
            {s.titleSizeRatio, R::kHalfSizeRatio},
            {s.freeSizeRatio, R::kHalfSizeRatio},
            {s.omoteAuto.baseSize, R::kAutoBaseSize},
            {s.omoteAuto.baseChars, R::kAutoBaseChars},
            {s.namesAuto.baseChars, R::kAutoBaseChars},
            {s.namesAuto.countProportion, R::kAutoProportion},
            {s.defaultCenterMode, R::kCenterMode},
            {s.printerSlots[0].lightInkDensity, R::kLightInkDensity},
            {s.printerSlots[2].verticalPlacement, R::kPlacement},
            {s.shopNameSize, R::kShopNameSize},
            {s.shopNameColorIndex, R::kInkIndex},
            {s.basicColorIndex, R::kInkIndex},
            {s.gridColour, R::kColour},
            {s.photoRetention, R::kPhotoRetention},
            {s.patternMode, R::kPatternMode},
        };
        // SettingRange::holds must accept every listed member, whatever the file held.
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(values[i].second.holds(values[i].first))
                << extreme << " value " << i << " = " << values[i].first;
    }
}
