/*
 * Tests RecentPapers, the short list of recently used papers that the cases fill with four
 * entries, and its paper.his file. The older layout has no header and twelve lines per entry,
 * while V3 starts with "## PPHIST V3 ##" and has fourteen lines per entry. A load falls back to
 * the first catalogue slots when the file is missing and keeps any value it cannot read.
 * pushCurrent and promote move entries to the front.
 */
#include "catalog/default_papers.h"
#include "catalog/paper_catalogue.h"
#include "catalog/recent_papers.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using catalog::PaperCatalogue;
using catalog::PaperDef;
using catalog::RecentPapers;

namespace {

// Each entry gets the same size, 100 by 150, so only the name and maker tell entries apart.
PaperDef paper(const QString &name, const QString &maker = QString())
{
    PaperDef p;
    p.name = name;
    p.maker = maker;
    p.guideType = 1;
    p.width = 100;
    p.height = 150;
    return p;
}

// Entries are filled from index 0 in order, and only their names differ.
RecentPapers recentOf(std::initializer_list<QString> names)
{
    RecentPapers r;
    int k = 0;
    for (const QString &n : names)
        r.at(k++) = paper(n);
    return r;
}

QString order(const RecentPapers &r)
{
    QStringList out;
    for (const PaperDef &p : r.entries())
        out << p.name;
    return out.join(u',');
}

class RecentPapersFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("paper.his")); }
    void writeBytes(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes() const { return test::readWholeFile(path()); }

    QTemporaryDir dir;
    // This default catalogue is passed to load as the source used when the file is missing.
    PaperCatalogue cat;
};

} // namespace

TEST_F(RecentPapersFile, BuiltInFileIsTheOlderLayout)
{
    const QByteArray bytes = catalog::defaultPaperHis();
    const QStringList lines = test::crLfLines(bytes);
    // There are 4 entries of 12 lines each, with no header. In this layout the eighth line is the
    // width and the ninth the height, so the A3 entry gives width 420 and height 297.
    ASSERT_EQ(lines.size(), 48);
    const QStringList first = lines.mid(0, 12);
    EXPECT_EQ(first,
        (QStringList {
            "\"B５判\"", "\"\"", "1", "0", "0", "0", "0", "257", "182", "0", "0", "\"\""}));
    EXPECT_EQ(lines[12], QStringLiteral("\"A４判\""));
    EXPECT_EQ(lines[24], QStringLiteral("\"B４判\""));
    EXPECT_EQ(lines[36 + 7], QStringLiteral("420"));
    EXPECT_EQ(lines[36 + 8], QStringLiteral("297"));
    EXPECT_EQ(lines[47], QStringLiteral("\"\""));

    // Read back: it loads with empty mizuhiki and printer, even over
    // entries that had them.
    writeBytes(bytes);
    RecentPapers r = recentOf({"x", "y", "z", "w"});
    r.at(1).mizuhikiFile = QStringLiteral("old.emf");
    r.at(1).printerName = QStringLiteral("old printer");
    // The older layout has no lines for mizuhiki or printer, so loading it clears those fields
    // even where entries held them.
    r.load(path(), cat);
    EXPECT_EQ(r.entries(), catalog::defaultRecentPapers().entries());
    EXPECT_EQ(order(r), QStringLiteral("B５判,A４判,B４判,A３判"));
    EXPECT_EQ(r.at(3).width, 420);
    EXPECT_EQ(r.at(3).height, 297);
    EXPECT_EQ(r.at(3).guideType, 1);
    EXPECT_TRUE(r.at(1).mizuhikiFile.isEmpty());
    EXPECT_TRUE(r.at(1).printerName.isEmpty());
}

TEST_F(RecentPapersFile, Version3RoundTrip)
{
    RecentPapers r = recentOf({"大反物判 ", "NO2", "", "A３判"});
    PaperDef &p = r.at(0);
    p.maker = QStringLiteral("東京製品  ");
    p.guideType = 2;
    p.reserved1 = 1;
    p.reserved2 = -2;
    p.slopeWidth = 30;
    p.slopeDrop = 4;
    p.centreOffset = -20;
    p.flags = 3;
    p.backgroundFile = QStringLiteral("bg.jpg");
    p.mizuhikiFile = QStringLiteral("m.emf");
    p.printerName = QStringLiteral("PX \"A\"");
    ASSERT_TRUE(r.save(path()));

    const QStringList lines = test::crLfLines(readBytes());
    // One header line and 4 entries of 14 lines each give 57 lines. Entry 2 has an empty name and
    // is still written in full. Its lines run name, maker, guideType, reserved1, reserved2,
    // slopeWidth, slopeDrop, width, height, centreOffset, flags, and then the three file and
    // printer names.
    ASSERT_EQ(lines.size(), 57);
    EXPECT_EQ(lines[0], QStringLiteral("## PPHIST V3 ##"));
    EXPECT_EQ(lines.mid(1, 14),
        (QStringList {"\"大反物判 \"", "\"東京製品  \"", "2", "1", "-2", "30", "4", "100", "150",
            "-20", "3", "\"bg.jpg\"", "\"m.emf\"", "\"PX ＂A＂\""}));

    RecentPapers back;
    back.load(path(), cat);
    // The straight quotes in the printer name were saved as full-width quotes, so the expectation
    // is changed to match before comparing.
    p.printerName = QStringLiteral("PX ＂A＂");
    EXPECT_EQ(back.entries(), r.entries());
}

TEST_F(RecentPapersFile, MissingFileTakesTheFirstFourCatalogueSlots)
{
    cat = catalog::defaultPaperCatalogue();
    // Each of the four entries becomes a copy of catalogue slot k, including the emptied slot 1.
    cat.at(1) = PaperDef {}; // empty slots are taken as they are
    RecentPapers r = recentOf({"x", "y", "z", "w"});
    r.load(path(), cat);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.at(k), cat.at(k)) << k;
}

TEST_F(RecentPapersFile, ShortFileKeepsTheValuesItCannotRead)
{
    // The file holds only the name, maker, guideType and a non-number. reserved1 therefore stays
    // 7, width and the later fields keep their values, and entries 1 to 3 are untouched. An empty
    // file after that changes nothing.
    writeBytes(
        platform::toSjis(QStringLiteral("## PPHIST V3 ##\r\n\"新\"\r\n\"M\"\r\n2\r\nxx\r\n")));
    RecentPapers r = recentOf({"a", "b", "c", "d"});
    r.at(0).reserved1 = 7;
    r.load(path(), cat);
    EXPECT_EQ(r.at(0).name, QStringLiteral("新"));
    EXPECT_EQ(r.at(0).maker, QStringLiteral("M"));
    EXPECT_EQ(r.at(0).guideType, 2);
    EXPECT_EQ(r.at(0).reserved1, 7); // "xx" is not a number
    EXPECT_EQ(r.at(0).width, 100);
    EXPECT_EQ(order(r), QStringLiteral("新,b,c,d"));

    writeBytes(QByteArray());
    r.load(path(), cat);
    EXPECT_EQ(order(r), QStringLiteral("新,b,c,d"));
}

TEST(RecentPapers, PushCurrentOrders)
{
    struct Case {
        PaperDef current;
        const char *expected;
    };
    PaperDef sameAs2 = paper(QStringLiteral("c"));
    sameAs2.width = 999;
    // A match needs the same name and maker, and the size is ignored (sameAs2 has width 999). The
    // matched entry moves to the front, ahead of those before it. A paper with no match goes in
    // front and drops the last entry, so "c" with another maker appears twice. An empty name or an
    // ASCII-blank name leaves the list alone.
    const Case cases[] = {
        {sameAs2, "c,a,b,d"}, {paper(QStringLiteral("new")), "new,a,b,c"},
        {paper(QStringLiteral("a")), "a,b,c,d"}, {paper(QStringLiteral("d")), "d,a,b,c"},
        {paper(QStringLiteral("c"), QStringLiteral("other maker")), "c,a,b,c"},
        {paper(QStringLiteral("   "), QStringLiteral("  ")), "a,b,c,d"},
        {paper(QString()), "a,b,c,d"},
        {paper(QStringLiteral("　")), "　,a,b,c"}, // a full-width blank is not trimmed
    };
    for (const Case &c : cases) {
        RecentPapers r = recentOf({"a", "b", "c", "d"});
        r.pushCurrent(c.current);
        EXPECT_EQ(order(r), QString::fromUtf8(c.expected)) << c.expected;
    }
    RecentPapers r = recentOf({"a", "b", "c", "d"});
    r.pushCurrent(sameAs2);
    // The front entry takes the pushed paper's width of 999, not the value of the stored entry it
    // matched.
    EXPECT_EQ(r.at(0).width, 999); // entry 0 is a copy of the current paper

    // Pushing an entry of the list itself.
    r.pushCurrent(r.at(3));
    EXPECT_EQ(order(r), QStringLiteral("d,c,a,b"));
}

TEST(RecentPapers, PromoteAndCaption)
{
    // promote(k) moves entry k to the front and shifts those before it down. An index of 0, 4 or
    // -1 leaves the order as it was.
    const std::pair<int, const char *> cases[] = {
        {0, "a,b,c,d"},
        {1, "b,a,c,d"},
        {2, "c,a,b,d"},
        {3, "d,a,b,c"},
        {4, "a,b,c,d"},
        {-1, "a,b,c,d"},
    };
    for (auto [k, expected] : cases) {
        RecentPapers r = recentOf({"a", "b", "c", "d"});
        r.promote(k);
        EXPECT_EQ(order(r), QString::fromUtf8(expected)) << k;
    }

    RecentPapers r = recentOf({"豆判４号", "B５判", "", ""});
    r.at(0).maker = QStringLiteral("タカ印(京)  ");
    // A caption is the maker, one blank and the name. An empty maker gives a leading blank, and an
    // empty entry gives a single blank, unlike the catalogue's displayText, which gives "" for an
    // empty slot.
    EXPECT_EQ(r.caption(0), QStringLiteral("タカ印(京)   豆判４号"));
    EXPECT_EQ(r.caption(1), QStringLiteral(" B５判"));
    EXPECT_EQ(r.caption(2), QStringLiteral(" "));
}
