/*
 * Tests PaperCatalogue and its PAPER.SDT file, which is written in CP932. The file has a header
 * line, a count line padded with blanks, then three lines per slot: a comma-separated record line
 * and two quoted lines. The PaperCatalogueFile fixture provides a temporary path, helpers that
 * write text as Shift-JIS or as raw bytes, and load(), which installs scripted answers before
 * calling the catalogue's load. That lets each case check both the slots and every message box
 * shown. The later tests use the table in memory: counting, blank names, insert, remove, swap,
 * copy, clear and find.
 */
#include "catalog/default_papers.h"
#include "catalog/paper_catalogue.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using catalog::PaperCatalogue;
using catalog::PaperDef;
using core::MessageAnswer;
using core::Outcome;

namespace {

class PaperCatalogueFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("PAPER.SDT")); }

    void writeFile(const QString &text) { writeBytes(platform::toSjis(text)); }
    // An ASSERT in a helper returns only from the helper, so a failed open leaves the test running
    // with the file unwritten. The QFile closes when it leaves scope, so the bytes are on disk
    // before a load reads them.
    void writeBytes(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes() const { return test::readWholeFile(path()); }

    // Loads the file, answering the message boxes from the script.
    Outcome load(std::initializer_list<MessageAnswer> answers = {})
    {
        // Replacing the object also clears the record of shown boxes, so each call counts only its
        // own messages.
        messages = test::ScriptedMessages(answers);
        return cat.load(path(), messages);
    }

    QTemporaryDir dir;
    // The same catalogue is reloaded within a test, so cases can check that a load clears slots
    // set before it.
    PaperCatalogue cat;
    test::ScriptedMessages messages;
};

// Apart from the name and maker, only guideType 1 and the size are set; every other field keeps
// its default.
PaperDef paper(const QString &name, const QString &maker = QString(), int16_t width = 100,
    int16_t height = 200)
{
    PaperDef p;
    p.name = name;
    p.maker = maker;
    p.guideType = 1;
    p.width = width;
    p.height = height;
    return p;
}

// A version-3 file announcing `count` records of which `present` are there.
QString v3File(int count, int present)
{
    // The count line holds count, but only present records follow. Record i is "Pi" with the
    // numbers 100+i and 200+i, followed by two empty quoted lines. For example, v3File(2, 1)
    // announces two records and holds one record, named P0.
    QString s = QStringLiteral("熨斗紙印刷用紙データ V3\r\n") + platform::printedNumber(count)
        + QStringLiteral("\r\n");
    for (int i = 0; i < present; ++i)
        s += QStringLiteral("\"P%1\",\"M\",%2,%3,1,0,0,0,0,0,0,\"\"\r\n\"\"\r\n\"\"\r\n")
                 .arg(i)
                 .arg(100 + i)
                 .arg(200 + i);
    return s;
}

} // namespace

TEST_F(PaperCatalogueFile, BuiltInFileHasTheExpectedLines)
{
    const QByteArray bytes = catalog::defaultPaperSdt();
    const QStringList lines = test::crLfLines(bytes);
    // The file has two header lines and 45 slots of three lines each: 2 + 135 = 137.
    ASSERT_EQ(lines.size(), 2 + 45 * 3);
    EXPECT_FALSE(bytes.contains('?')); // every character exists in CP932
    EXPECT_EQ(lines[0], QStringLiteral("熨斗紙印刷用紙データ V3"));
    EXPECT_EQ(lines[1], QStringLiteral(" 45 "));
    // Slot 9 is an all-zero record inside the count, so the built-in file keeps empty slots in
    // place rather than packing them.
    auto recordLine = [&](int slot) { return lines[2 + slot * 3]; };
    EXPECT_EQ(recordLine(0), QStringLiteral("\"B６判\",\"\",128,182,1,0,0,0,0,0,0,\"\""));
    EXPECT_EQ(
        recordLine(7), QStringLiteral("\"短冊   （270×55）\",\"  \",270,55,1,0,0,0,0,0,0,\"\""));
    EXPECT_EQ(recordLine(9), QStringLiteral("\"\",\"\",0,0,0,0,0,0,0,0,0,\"\""));
    EXPECT_EQ(
        recordLine(19), QStringLiteral("\"大杉判 \",\"タカ印(京)  \",390,540,1,0,0,0,0,0,1,\"\""));
    EXPECT_EQ(recordLine(30),
        QStringLiteral("\"赤棒５４N （ｺﾓ-N1）\",\"マルアイ\",90,160,1,0,0,0,0,0,0,\"\""));
    EXPECT_EQ(
        recordLine(44), QStringLiteral("\"大反物判\",\"マルアイ  \",390,533,1,0,0,0,0,0,1,\"\""));
    EXPECT_EQ(lines[2 + 44 * 3 + 1], QStringLiteral("\"\""));
    EXPECT_EQ(lines.last(), QStringLiteral("\"\""));
    // Half-width katakana stay single bytes.
    EXPECT_TRUE(bytes.contains(platform::toSjis(QStringLiteral("ｺﾓ-N1"))));
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("ba d3 2d 4e 31")));
}

// Saving what was just read must reproduce the built-in bytes exactly. That includes the two-blank
// maker of slot 7 and the empty slot 29 inside the count.
TEST_F(PaperCatalogueFile, BuiltInFileRoundTripsThroughTheReader)
{
    writeBytes(catalog::defaultPaperSdt());
    ASSERT_EQ(load(), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    const PaperCatalogue expected = catalog::defaultPaperCatalogue();
    EXPECT_EQ(cat.count(), 45);
    for (int i = 0; i < PaperCatalogue::kSlots; ++i)
        EXPECT_EQ(cat.at(i), expected.at(i)) << i;
    EXPECT_EQ(cat.at(7).maker, QStringLiteral("  "));
    EXPECT_TRUE(cat.isEmpty(29));
    ASSERT_TRUE(cat.save(path()));
    EXPECT_EQ(readBytes(), catalog::defaultPaperSdt());
}

// Setting slot 5 leaves slots 1 to 4 empty, so the count becomes 6, one past the last used slot.
// The file then has 2 + 18 lines, and the empty slots read back equal to a default PaperDef. The
// values include negatives, a flag bit outside the named ones, and a comma and a space inside
// quoted names.
TEST_F(PaperCatalogueFile, EveryFieldSurvivesSaveAndLoad)
{
    PaperDef p = paper(QStringLiteral("大杉判 "), QStringLiteral("タカ印(京)  "), 540, 390);
    p.guideType = 3;
    p.reserved1 = -7;
    p.reserved2 = 9;
    p.slopeWidth = 40;
    p.slopeDrop = 5;
    p.centreOffset = -20;
    p.flags = PaperDef::kFlagRightGuide | PaperDef::kFlagShopName | 0x100;
    p.backgroundFile = QStringLiteral("bg 1.jpg");
    p.mizuhikiFile = QStringLiteral("結び,赤.emf");
    p.printerName = QStringLiteral("PX-105 (ネットワーク)");
    cat.at(0) = p;
    cat.at(5) = paper(QStringLiteral("A４判"));
    ASSERT_TRUE(cat.save(path()));
    EXPECT_EQ(cat.count(), 6);
    EXPECT_EQ(test::crLfLines(readBytes()).size(), 2 + 6 * 3);

    PaperCatalogue back;
    test::ScriptedMessages none;
    ASSERT_EQ(back.load(path(), none), Outcome::Continue);
    EXPECT_TRUE(none.shown.empty());
    EXPECT_EQ(back.count(), 6);
    EXPECT_EQ(back.at(0), p);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(back.at(i), PaperDef {}) << i;
    EXPECT_EQ(back.at(5), cat.at(5));
}

TEST_F(PaperCatalogueFile, DoubleQuoteIsWrittenAsFullWidthQuote)
{
    // A straight double quote is saved as the full-width quote. Width reads back as 100, which
    // shows the quote did not shift the fields that follow it.
    cat.at(0) = paper(QStringLiteral("7\"判"), QStringLiteral("\"A\""));
    ASSERT_TRUE(cat.save(path()));
    ASSERT_EQ(load(), Outcome::Continue);
    EXPECT_EQ(cat.at(0).name, QStringLiteral("7＂判"));
    EXPECT_EQ(cat.at(0).maker, QStringLiteral("＂A＂"));
    EXPECT_EQ(cat.at(0).width, 100);
    EXPECT_EQ(cat.count(), 1);
}

// A header without a version gives single-line records of nine fields. The third field is the
// height and the fourth the width, so 182,257 gives height 182 and width 257. Fields six to nine,
// 4,3,2,1, go to reserved2, reserved1, slopeDrop and slopeWidth. Saving then writes the V3 header.
// A V2 record adds centreOffset, flags and the background file on the same line and leaves
// mizuhiki empty.
TEST_F(PaperCatalogueFile, OlderVersionsLeaveTheirMissingFieldsEmpty)
{
    writeFile(QStringLiteral("熨斗紙印刷用紙データ\r\n 2 \r\n"
                             "\"B５判\",\"\",182,257,1,4,3,2,1\r\n"
                             "\"A４判\",\"X\",210,297,1,0,0,0,0\r\n"));
    ASSERT_EQ(load(), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(cat.count(), 2);
    const PaperDef &p = cat.at(0);
    EXPECT_EQ(p.name, QStringLiteral("B５判"));
    EXPECT_EQ(p.height, 182);
    EXPECT_EQ(p.width, 257);
    EXPECT_EQ(p.reserved2, 4);
    EXPECT_EQ(p.reserved1, 3);
    EXPECT_EQ(p.slopeDrop, 2);
    EXPECT_EQ(p.slopeWidth, 1);
    EXPECT_EQ(p.centreOffset, 0);
    EXPECT_EQ(p.flags, 0);
    EXPECT_TRUE(p.backgroundFile.isEmpty() && p.mizuhikiFile.isEmpty() && p.printerName.isEmpty());
    EXPECT_EQ(cat.at(1).maker, QStringLiteral("X"));

    ASSERT_TRUE(cat.save(path()));
    EXPECT_TRUE(
        readBytes().startsWith(platform::toSjis(QStringLiteral("熨斗紙印刷用紙データ V3\r\n"))));

    writeFile(QStringLiteral("熨斗紙印刷用紙データ V2\r\n 1 \r\n"
                             "\"B５判\",\"\",182,257,1,0,0,0,0,-5,2,\"b.jpg\"\r\n"));
    ASSERT_EQ(load(), Outcome::Continue);
    EXPECT_EQ(cat.at(0).centreOffset, -5);
    EXPECT_EQ(cat.at(0).flags, 2);
    EXPECT_EQ(cat.at(0).backgroundFile, QStringLiteral("b.jpg"));
    EXPECT_TRUE(cat.at(0).mizuhikiFile.isEmpty());
}

// A zero or negative count loads nothing, even when records follow. A count below the records
// present loads only that many. Any count above 300 loads 300 slots and shows one Information box
// with an OK button, and the answer does not change the result.
TEST_F(PaperCatalogueFile, CountRules)
{
    struct Case {
        int count;
        int present;
        std::vector<MessageAnswer> answers;
        Outcome outcome;
        int loaded;
        bool asked;
    };
    const Case cases[] = {
        {-3, 2, {}, Outcome::Continue, 0, false},
        {0, 2, {}, Outcome::Continue, 0, false},
        {2, 3, {}, Outcome::Continue, 2, false},
        {350, 350, {MessageAnswer::Ok}, Outcome::Continue, 300, true},
        // Nothing to refuse: the box only tells (and a run without a window,
        // whose boxes answer Cancel, reads the papers all the same).
        {350, 350, {MessageAnswer::Cancel}, Outcome::Continue, 300, true},
        {301, 320, {}, Outcome::Continue, 300, true},
    };
    for (const Case &c : cases) {
        writeFile(v3File(c.count, c.present));
        messages = test::ScriptedMessages();
        for (MessageAnswer a : c.answers)
            messages.answerNext(a);
        EXPECT_EQ(cat.load(path(), messages), c.outcome) << c.count;
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u) << c.count;
        if (c.asked) {
            const test::ShownMessage &m = messages.shown[0];
            EXPECT_EQ(m.text, QStringLiteral("用紙データが多すぎます。可能な範囲を読み込みます。"));
            EXPECT_EQ(m.title, QStringLiteral("用紙データ読み込み"));
            EXPECT_EQ(m.icon, core::MessageIcon::Information);
            EXPECT_EQ(m.buttons, core::MessageButtons::Ok);
        }
        if (c.outcome == Outcome::Continue) {
            EXPECT_EQ(cat.count(), c.loaded) << c.count;
            // Slots below the loaded count hold papers, and every slot from it up to kSlots is
            // empty.
            for (int i = 0; i < PaperCatalogue::kSlots; ++i)
                EXPECT_EQ(cat.isEmpty(i), i >= c.loaded) << c.count << " slot " << i;
        }
    }
    // The last accepted case loaded 300: saving writes no more than that.
    writeFile(v3File(350, 350));
    ASSERT_EQ(load({MessageAnswer::Ok}), Outcome::Continue);
    EXPECT_EQ(cat.at(299).name, QStringLiteral("P299"));
    ASSERT_TRUE(cat.save(path()));
    const QStringList lines = test::crLfLines(readBytes());
    // The count line is written as " 300 ", and the file holds 2 + 900 lines, so nothing past slot
    // 299 is written.
    EXPECT_EQ(lines[1], QStringLiteral(" 300 "));
    EXPECT_EQ(lines.size(), 2 + 300 * 3);
}

// The headers are an unknown version, V3 with a trailing blank, a different word and an empty
// file. Each one gives EndProgram and one Error box. The file is left byte for byte, no other file
// appears beside it, and the catalogue is emptied, including slot 3, which was set before the
// load.
TEST_F(PaperCatalogueFile, DamagedHeaderEndsTheProgramAndWritesNothing)
{
    const QString headers[] = {
        QStringLiteral("熨斗紙印刷用紙データ V4"), QStringLiteral("熨斗紙印刷用紙データ V3 "),
        QStringLiteral("PAPER"),
        QString(), // an empty file
    };
    for (const QString &h : headers) {
        const QByteArray original = h.isEmpty()
            ? QByteArray()
            : platform::toSjis(h + QStringLiteral("\r\n 1 \r\n\"A\",\"B\",1,2,1,0,0,0,0\r\n"));
        writeBytes(original);
        cat.at(3) = paper(QStringLiteral("before"));
        EXPECT_EQ(load(), Outcome::EndProgram) << h.toStdString();
        ASSERT_EQ(messages.shown.size(), 1u);
        const test::ShownMessage &m = messages.shown[0];
        EXPECT_EQ(m.text, QStringLiteral("用紙データファイル [PAPER.SDT] が壊れています。"));
        EXPECT_EQ(m.title, QStringLiteral("ファイル異常"));
        EXPECT_EQ(m.icon, core::MessageIcon::Error);
        EXPECT_EQ(m.buttons, core::MessageButtons::Ok);
        EXPECT_EQ(readBytes(), original);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"PAPER.SDT"});
        EXPECT_EQ(cat.count(), 0);
        EXPECT_TRUE(cat.isEmpty(3));
    }
}

// A missing file shows no box but still clears what the catalogue held before.
TEST_F(PaperCatalogueFile, MissingFileGivesAnEmptyCatalogueSilently)
{
    cat.at(0) = paper(QStringLiteral("old"));
    EXPECT_EQ(load(), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(cat.count(), 0);
    EXPECT_TRUE(cat.isEmpty(0));
}

// A short or damaged body keeps what could be read, leaves the rest empty
// and tells the operator once.
TEST_F(PaperCatalogueFile, DamagedBodyKeepsWhatWasRead)
{
    struct Case {
        const char *name;
        QString file;
        int count;
        std::vector<QString> names;
    };
    const QString head = QStringLiteral("熨斗紙印刷用紙データ V3\r\n");
    const QString rec0 = QStringLiteral("\"A\",\"m\",10,20,1,0,0,0,0,0,0,\"\"\r\n\"\"\r\n\"\"\r\n");
    // If the file ends inside record 1, the announced count of 3 stands while only A and B have
    // names. If the count is not a number, both records are still read and the count becomes 2. If
    // there is no count line, the count is 0. Each case shows one Warning box.
    const Case cases[] = {
        {"ends inside record 1",
            head + QStringLiteral(" 3 \r\n") + rec0 + QStringLiteral("\"B\",\"m\",30\r\n"), 3,
            {"A", "B"}},
        {"ends after the count", head + QStringLiteral(" 2 \r\n"), 2, {}},
        {"count not a number", head + QStringLiteral("abc\r\n") + rec0 + rec0, 2, {"A", "A"}},
        {"no count at all", head, 0, {}},
    };
    for (const Case &c : cases) {
        writeFile(c.file);
        EXPECT_EQ(load(), Outcome::Continue) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("用紙データファイル [PAPER.SDT] "
                           "の一部が読めませんでした。読めた範囲を使います。"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル異常"));
        EXPECT_EQ(messages.shown[0].icon, core::MessageIcon::Warning);
        EXPECT_EQ(cat.count(), c.count) << c.name;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(cat.at(int(i)).name, c.names[i]) << c.name;
        EXPECT_TRUE(cat.isEmpty(int(c.names.size()))) << c.name;
    }
    // The partial record keeps its fields up to the end of the file.
    writeFile(cases[0].file);
    load();
    // The cut record keeps the height 30 it read, and its missing width stays 0.
    EXPECT_EQ(cat.at(1).height, 30);
    EXPECT_EQ(cat.at(1).width, 0);

    // A number field that is not a number stays 0; the record goes on.
    writeFile(head
        + QStringLiteral(" 1 \r\n\"A\",\"m\",x,20,1,0,0,0,0,0,1,\"bg\"\r\n\"mz\"\r\n\"pr\"\r\n"));
    EXPECT_EQ(load(), Outcome::Continue);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(cat.at(0).height, 0);
    EXPECT_EQ(cat.at(0).width, 20);
    EXPECT_EQ(cat.at(0).flags, 1);
    EXPECT_EQ(cat.at(0).printerName, QStringLiteral("pr"));
}

// A name of ASCII blanks counts as an empty slot even when it has a maker. The count is one past
// the last named slot: slot 2 is named and slot 3 is blank, so the count is 3. displayText puts
// the maker, two blanks and then the name, and gives "" for an empty slot.
TEST(PaperCatalogue, BlankNamesAreEmptySlots)
{
    PaperCatalogue cat;
    cat.at(0) = paper(QStringLiteral("A"));
    cat.at(1) = paper(QStringLiteral("   "), QStringLiteral("maker"));
    cat.at(2) = paper(QStringLiteral("　")); // a full-width blank is a name
    cat.at(3) = paper(QStringLiteral("   "));
    cat.recount();
    EXPECT_TRUE(cat.isEmpty(1));
    EXPECT_FALSE(cat.isEmpty(2));
    EXPECT_EQ(cat.firstEmpty(), 1);
    EXPECT_EQ(cat.count(), 3);
    EXPECT_EQ(cat.displayText(1), QString());
    EXPECT_EQ(cat.displayText(0), QStringLiteral("  A"));
    cat.at(0).maker = QStringLiteral("東京製品  ");
    EXPECT_EQ(cat.displayText(0), QStringLiteral("東京製品    A"));
    EXPECT_EQ(test::crLfLines(cat.fileBytes())[1], QStringLiteral(" 3 "));

    for (int i = 0; i < PaperCatalogue::kSlots; ++i)
        cat.at(i) = paper(QStringLiteral("P%1").arg(i));
    // With every slot named, firstEmpty returns no value instead of an index.
    EXPECT_FALSE(cat.firstEmpty().has_value());
}

TEST(PaperCatalogue, TableOperations)
{
    auto names = [](const PaperCatalogue &c, std::initializer_list<int> indices) {
        QStringList out;
        for (int i : indices)
            out << c.at(i).name;
        return out.join(u',');
    };
    PaperCatalogue cat;
    for (int i = 0; i < 4; ++i)
        cat.at(i) = paper(QStringLiteral("P%1").arg(i));
    cat.at(299) = paper(QStringLiteral("last"));
    cat.recount();

    // insertBefore(1) opens an empty slot and shifts the rest down, dropping "last" from slot 299.
    // remove(0) shifts up and empties the last slot. The count is recomputed each time as one past
    // the last named slot: 5, then 4.
    cat.insertBefore(1);
    EXPECT_EQ(names(cat, {0, 1, 2, 3, 4}), QStringLiteral("P0,,P1,P2,P3"));
    EXPECT_EQ(cat.at(1), PaperDef {});
    EXPECT_TRUE(cat.isEmpty(299)); // pushed off the end
    EXPECT_EQ(cat.count(), 5);

    cat.remove(0);
    EXPECT_EQ(names(cat, {0, 1, 2, 3, 4}), QStringLiteral(",P1,P2,P3,"));
    EXPECT_EQ(cat.at(299), PaperDef {});
    EXPECT_EQ(cat.count(), 4);

    cat.swap(1, 3);
    EXPECT_EQ(names(cat, {1, 2, 3}), QStringLiteral("P3,P2,P1"));

    cat.at(2).flags = 3;
    // copyTo copies every field and appends " のコピー" to the name, leaving the source as it was. The
    // target at 10 raises the count to 11, and clearing it drops the count back to 4.
    cat.copyTo(2, 10);
    EXPECT_EQ(cat.at(10).name, QStringLiteral("P2 のコピー"));
    EXPECT_EQ(cat.at(10).flags, 3);
    EXPECT_EQ(cat.at(2).name, QStringLiteral("P2"));
    EXPECT_EQ(cat.count(), 11);
    EXPECT_EQ(cat.find(QStringLiteral("P2 のコピー"), QString()), 10);

    cat.clear(10);
    EXPECT_EQ(cat.at(10), PaperDef {});
    EXPECT_EQ(cat.count(), 4);

    // Indices outside the table change nothing.
    const QByteArray before = cat.fileBytes();
    cat.clear(300);
    cat.insertBefore(-1);
    cat.remove(300);
    cat.swap(0, 300);
    cat.copyTo(-1, 0);
    EXPECT_EQ(cat.fileBytes(), before);
}

// Both name and maker must match exactly, trailing blanks included, and the size is not compared.
// Slot 2 wins over slot 4 because it comes first.
TEST(PaperCatalogue, FindTakesTheFirstExactMatchWithinTheCount)
{
    PaperCatalogue cat;
    cat.at(2) = paper(QStringLiteral("半紙判"), QStringLiteral("東京製品  "), 303, 225);
    cat.at(4) = paper(QStringLiteral("半紙判"), QStringLiteral("東京製品  "), 999, 999);
    cat.recount();
    EXPECT_EQ(cat.find(QStringLiteral("半紙判"), QStringLiteral("東京製品  ")), 2);
    EXPECT_FALSE(cat.find(QStringLiteral("半紙判"), QStringLiteral("東京製品")).has_value());
    EXPECT_FALSE(cat.find(QStringLiteral("半紙判 "), QStringLiteral("東京製品  ")).has_value());
}

// The file is written as UTF-8 and read as meant, with no box. Saving writes Shift-JIS, so the
// result equals the same text converted with toSjis.
TEST_F(PaperCatalogueFile, SavedAsUtf8ItIsReadAsMeant)
{
    const QString text
        = v3File(2, 2).replace(QStringLiteral("\"P1\""), QStringLiteral("\"Ａ４判\""));
    writeBytes(text.toUtf8());
    ASSERT_EQ(load(), Outcome::Continue);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(cat.count(), 2);
    EXPECT_EQ(cat.at(1).name, QStringLiteral("Ａ４判"));
    ASSERT_TRUE(cat.save(path()));
    EXPECT_EQ(readBytes(), platform::toSjis(text));
}
