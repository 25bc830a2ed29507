// Which printer paper a noshi paper is matched to.

#include "print/paper_matching.h"

#include <gtest/gtest.h>

using namespace yk::print;
using yk::platform::PaperEntry;

namespace {

TEST(PaperMatching, DriverListMatchesWithinAMillimetreBeforeTheFixedTable)
{
    struct Case {
        int widthTenths, lengthTenths;
        PaperChoice expected;
    };
    // A printer that lists B5 under a code of its own: only a size match
    // finds that code, the fixed table knows B5 as 13.
    const Case cases[] = {
        {1820, 2570, {77, PaperFit::Exact}},
        {1815, 2573, {77, PaperFit::Exact}},
        {1830, 2580, {77, PaperFit::Exact}},
        {1808, 2570, {13, PaperFit::Exact}},
        {1820, 2581, {13, PaperFit::Exact}},
    };
    for (const Case &c : cases) {
        const QList<PaperEntry> papers
            = {{9, 2100, 2970, "A4"}, {77, c.widthTenths, c.lengthTenths, "B5"}};
        EXPECT_EQ(choosePaperCode(papers, {}, 257, 182), c.expected)
            << c.widthTenths << " x " << c.lengthTenths;
    }
    EXPECT_EQ(findPaperCodeBySize({}, 182, 257), 0);
    // The first entry within reach wins.
    EXPECT_EQ(findPaperCodeBySize({{5, 2095, 2975, ""}, {9, 2100, 2970, ""}}, 210, 297), 5);
}

TEST(PaperMatching, StandardCodesAreFoundByRoundedSizeTheLastOneWinning)
{
    const QList<PaperEntry> papers = {
        {11, 1480, 2100, "A5"}, {301, 1485, 2104, "A5 again"}, // 148.5 rounds to 148
        {302, 3290, 4830, "A3ノビ"}, {303, 3640, 5145, "B3"}, // 514.5 rounds to 514
        {304, 3640, 5150, "JIS B3"}, {66, 4195, 5935, "A2"}, // 419.5 -> 420, 593.5 -> 594
        {305, 1475, 2100, "near A5"}, // 147.5 rounds to 148 as well
    };
    const StandardPaperCodes codes = findStandardPaperCodes(papers);
    EXPECT_EQ(codes.a5, 305);
    EXPECT_EQ(codes.a3Nobi, 302);
    EXPECT_EQ(codes.b3, 303);
    EXPECT_EQ(codes.a2, 66);
    EXPECT_EQ(findStandardPaperCodes({{1, 2100, 2970, "A4"}}), StandardPaperCodes {});
}

TEST(PaperMatching, FixedTableNeedsTheCodeOnThePrinter)
{
    const StandardPaperCodes withA5 {11, 0, 0, 0};
    // A5 by the table only when the printer has an A5 code; else B5 holds it.
    EXPECT_EQ(choosePaperCode({}, withA5, 210, 148), (PaperChoice {11, PaperFit::Exact}));
    EXPECT_EQ(choosePaperCode({}, {}, 210, 148), (PaperChoice {13, PaperFit::Enclosing}));
    EXPECT_EQ(choosePaperCode({}, {}, 420, 297), (PaperChoice {8, PaperFit::Exact}));
    EXPECT_EQ(choosePaperCode({}, {}, 364, 257), (PaperChoice {12, PaperFit::Exact}));
}

TEST(PaperMatching, EnclosingSheetIsTheSmallestThatHoldsThePaper)
{
    const StandardPaperCodes all {11, 257, 258, 66};
    const StandardPaperCodes none {};
    struct Case {
        int L, S;
        StandardPaperCodes codes;
        int expected;
    };
    const Case cases[] = {
        // 150 x 220: B5, with or without A5 (A5 does not hold it).
        {220, 150, none, 13},
        {220, 150, all, 13},
        {200, 140, all, 11},
        {200, 140, none, 13},
        {400, 280, all, 8},
        {300, 250, all, 12},
        {260, 180, all, 9},
        {480, 320, all, 257},
        {480, 320, none, 8}, // larger than A3, and nothing larger: A3
        {500, 350, all, 258},
        // 600 x 430 is larger than every sheet: the largest there is.
        {600, 430, all, 66},
        {600, 430, {11, 257, 258, 0}, 258},
        {600, 430, {11, 257, 0, 0}, 257},
        {600, 430, none, 8},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            choosePaperCode({}, c.codes, c.L, c.S), (PaperChoice {c.expected, PaperFit::Enclosing}))
            << c.L << " x " << c.S;
}

} // namespace
