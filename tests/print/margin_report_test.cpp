// The printer information dialog's figures: offsets and page size rounded to
// whole millimetres (halves to even), the right and bottom margins from the
// rounded figures.

#include "print/margin_report.h"

#include <gtest/gtest.h>

using namespace yk;

TEST(MarginReport, RoundsEachFigureAndTheRestFromTheRoundedOnes)
{
    const struct {
        const char *what;
        platform::DeviceMetrics m; // dpi x, dpi y, offsets, physical size, printable size
        print::MarginReport expected;
    } cases[] = {
        // 3.39 mm left and a 210.0 mm page show 3 and 210; the right margin
        // is 210 − (203.6 + 3).
        {"A4 at 720 dpi", {720, 720, 96, 72, 5953, 8419, 5772, 8047, 24, 1},
            {3, 3, 3, 10, 210, 297}},
        // 2.5 and 3.5 mm round to the even neighbour.
        {"halves", {254, 254, 25, 35, 2100, 2970, 2045, 2900, 24, 1}, {2, 4, 4, 3, 210, 297}},
        {"no margins", {720, 720, 0, 0, 5953, 8419, 5953, 8419, 24, 1}, {0, 0, 0, 0, 210, 297}},
        {"no page", {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(print::marginReport(c.m), c.expected) << c.what;
}

TEST(MarginReport, SixLinesInTheDialogsOrder)
{
    const QStringList lines = print::marginReportLines({3, 4, 5, 6, 210, 297});
    EXPECT_EQ(lines,
        (QStringList {
            QStringLiteral("プリンター用紙印刷余白(左)　： 3 mm"),
            QStringLiteral("プリンター用紙印刷余白(上)　： 4 mm"),
            QStringLiteral("プリンター用紙印刷余白(右)　： 5 mm"),
            QStringLiteral("プリンター用紙印刷余白(下)　： 6 mm"),
            QStringLiteral("プリンター用紙サイズ(幅)　  ： 210 mm"),
            QStringLiteral("プリンター用紙サイズ(高さ)　： 297 mm"),
        }));
}
