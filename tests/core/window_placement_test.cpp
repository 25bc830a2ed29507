/*
 * Checks conversion in both directions between a stored window placement text and a plan of
 * optional pixel values. The text is a show state followed by left, top, width and height in
 * twips. The reading cases show which values survive bad or partial text. The writing cases pin
 * the exact text produced, and a loop over several dots-per-inch values checks that a rectangle
 * written and read back comes out unchanged.
 */
#include "core/window_placement.h"

#include <gtest/gtest.h>

using namespace yk::core;

namespace {
std::optional<int> none = std::nullopt;
}

TEST(WindowPlacement, StoredTextBecomesAPlanFieldByField)
{
    struct Case {
        const char *stored;
        bool resizable;
        bool maximise;
        std::optional<int> left, top, width, height;
    } cases[] = {
        // At 96 dots per inch a pixel is 15 twips.
        {"0,1500,3000,9000,7000", true, false, 100, 200, 600, 467},
        {"0,1500,3000,9000,7000", false, false, 100, 200, none, none},
        {"0,100,100,9000,7000", false, false, 7, 7, none, none},
        {"2,100,100,9000,7000", true, true, none, none, none, none},
        {"2,100,100,9000,7000", false, true, none, none, none, none},
        {"1,1500,3000,9000,7000", true, false, none, none, none, none},
        {"", true, false, none, none, none, none},
        {"x,1500,3000,9000,7000", true, false, none, none, none, none},
        {"0,abc,3000,,7000", true, false, none, 200, none, 467},
        {"0,1500", true, false, 100, none, none, none},
        {"0,-1500,-300,0,-7000", true, false, -100, -20, none, none},
        {" 0 , 1500.5 ,3000,9000,7000,extra", true, false, 100, 200, 600, 467},
    };
    // At 96 dpi a pixel is 15 twips, so 1500 gives 100 and 7000 gives 466.67, rounded to 467. A
    // fixed-size window gets only its position. State 2 maximises with no geometry. State 1, an
    // empty text and a non-numeric state all give nothing. Each item parses alone, so "abc" or an
    // empty item loses only its own value. Zero or negative sizes are dropped, while negative
    // positions stay.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.resizable ? " resizable" : " fixed"));
        PlacementPlan p = planWindowPlacement(QString::fromLatin1(c.stored), c.resizable, 96, 96);
        EXPECT_EQ(p.maximise, c.maximise);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

TEST(WindowPlacement, WritesTwipsAsPlainNumbersAndReadsThemBack)
{
    EXPECT_EQ(formatWindowPlacement(WindowShowState::Normal, QRect(10, 20, 800, 600), 96, 96),
        QStringLiteral("0,150,300,12000,9000"));
    EXPECT_EQ(
        formatWindowPlacement(WindowShowState::Maximised, QRect(-8, -8, 1936, 1056), 120, 120),
        QStringLiteral("2,-96,-96,23232,12672"));
    // A fraction only where the value has one.
    EXPECT_EQ(formatWindowPlacement(WindowShowState::Minimised, QRect(1, 2, 3, 4), 109, 96),
        QStringLiteral("1,13.211,30,39.633,60"));

    // 109 dpi gives 1440/109, about 13.211 twips per pixel, hence the three decimals above; 157.5
    // checks a dpi that is not whole.
    for (double dpi : {72.0, 96.0, 109.0, 144.0, 157.5}) {
        const QRect r(-33, 17, 1021, 767);
        PlacementPlan p = planWindowPlacement(
            formatWindowPlacement(WindowShowState::Normal, r, dpi, dpi), true, dpi, dpi);
        EXPECT_EQ(QRect(*p.left, *p.top, *p.width, *p.height), r) << dpi;
    }
}
