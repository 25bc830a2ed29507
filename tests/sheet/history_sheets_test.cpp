// The print history read as the order book: every sound entry summarised
// whatever its record's version, a damaged one left out, and a chosen
// entry's design read back whole.

#include "design/print_history.h"
#include "sheet/history_sheets.h"
#include "support/file_bytes.h"
#include "support/history_file.h"
#include "support/shop_folder.h"

#include <gtest/gtest.h>

using namespace yk;

namespace {

// The record cut to its first 64 lines and marked as of version 2.
QByteArray versionTwo(const QByteArray &record)
{
    // Splitting on '\n' leaves each line's '\r' in place, which is why the version line is written
    // back with its '\r'.
    QList<QByteArray> lines = record.split('\n');
    // Lines past the older layout's count are dropped, so the record has that version's length.
    lines = lines.mid(0, design::kOldDesignRecordLines);
    lines[0] = " 2 \r";
    return lines.join('\n') + '\n';
}

TEST(HistorySheets, EverySoundEntryIsSummarisedAndReadBack)
{
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    design::SheetDesign recent = test::historyDesign(QStringLiteral("P.jpg"));
    recent.chooseRecentInscription(0, QStringLiteral("御　霊　前"));
    recent.names[1] = QStringLiteral("山田花子");
    recent.company = QStringLiteral("山田商店");
    recent.free2Str[6] = QStringLiteral("令和八年");
    design::SheetDesign old = test::historyDesign();
    old.names[0] = QStringLiteral("佐藤一郎");
    old.chooseNoInscription();
    QByteArray damaged = test::recordBytes(old);
    // The first three bytes, the version field, get a version the reader does not take, so this
    // entry must drop out of the summaries.
    damaged.replace(0, 3, " 7 ");

    // Entries are written newest first: day numbers 46000, 45000 and 44000 with image numbers 5, 2
    // and 3.
    const QByteArray bytes = test::historyEntry(46000, 5, test::recordBytes(recent))
        + test::historyEntry(45000, 2, versionTwo(test::recordBytes(old)))
        + test::historyEntry(44000, 3, damaged);
    ASSERT_TRUE(test::writeWholeFile(shop.paths.file(design::PrintHistory::fileName()), bytes));

    const std::vector<sheet::HistorySheet> sheets
        = sheet::readHistorySheets(shop.paths.dataFolder());
    // Two, because the damaged third entry is skipped without ending the read.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].printed, QDate(1899, 12, 30).addDays(46000));
    EXPECT_EQ(sheets[0].imageNumber, 5);
    EXPECT_EQ(sheets[0].inscription, QStringLiteral("御　霊　前"));
    EXPECT_EQ(
        sheets[0].names, (QStringList {QStringLiteral("山田太郎"), QStringLiteral("山田花子")}));
    EXPECT_TRUE(sheets[0].photo);
    EXPECT_EQ(sheets[1].inscription, QString()); // "印刷しない"
    EXPECT_EQ(sheets[1].names, QStringList {QStringLiteral("佐藤一郎")});

    const struct {
        sheet::HistoryFilter filter;
        std::vector<bool> accepted;
    } searches[] = {
        {{QStringLiteral("御霊前")}, {true, false}}, // blanks of the sheet ignored
        {{QStringLiteral("令和")}, {true, false}}, // a line of "フリー２"
        {{QStringLiteral("商店 花子")}, {true, false}},
        {{QStringLiteral("一郎")}, {false, true}},
        {{QString(), QDate(1899, 12, 30).addDays(45000), QDate(1899, 12, 30).addDays(45999)},
            {false, true}},
        {{QStringLiteral("一郎"), QDate(1899, 12, 30).addDays(45001)}, {false, false}},
    };
    for (const auto &s : searches)
        for (size_t i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(s.filter.accepts(sheets[i]), s.accepted[i])
                << s.filter.text.toStdString() << " sheet " << i;

    // readHistoryDesign fills a design built fresh from the settings with the chosen summary's
    // entry.
    design::SheetDesign read = sheet::freshDesign(shop.data.settings);
    ASSERT_TRUE(sheet::readHistoryDesign(shop.data, shop.messages, sheets[1], read));
    EXPECT_EQ(read.names[0], QStringLiteral("佐藤一郎"));
    // The old design's choice of no inscription survives the version-two read as no front text.
    EXPECT_FALSE(read.hasOmote);
}

} // namespace
