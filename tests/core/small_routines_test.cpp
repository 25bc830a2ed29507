/*
 * Checks small helpers. atToLineBreaks turns each @ into CR LF, folderOfPath takes the folder part
 * of a path, and clampToArea holds a point inside a size. pointInRect tests whether a point lies
 * strictly inside a ShortRect, and checkScreenSize and isSmallestScreen judge a screen size
 * against 800 by 600.
 */
#include "core/screen_check.h"
#include "core/small_routines.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk::core;

TEST(SmallRoutines, TextAndPathHelpers)
{
    EXPECT_EQ(atToLineBreaks(QStringLiteral("御祝@山田")), QStringLiteral("御祝\r\n山田"));
    EXPECT_EQ(atToLineBreaks(QStringLiteral("@@")), QStringLiteral("\r\n\r\n"));

    // A path with no slash has no folder, the root keeps its slash and a trailing slash is
    // dropped. Nothing after an embedded NUL counts, so the folder of "/a/b" is returned.
    const std::pair<QString, QString> paths[] = {
        {"/home/shop/Yuzorine/Musubi/knot.emf", "/home/shop/Yuzorine/Musubi"},
        {"knot.emf", ""},
        {"/knot.emf", "/"},
        {QStringLiteral("/a/b") + QChar(0) + QStringLiteral("/c/d"), "/a"},
        {"/a/b/", "/a/b"},
        {"", ""},
    };
    for (const auto &[in, out] : paths)
        EXPECT_EQ(folderOfPath(in), out) << in.toStdString();
}

TEST(SmallRoutines, ClampAndStrictHitTest)
{
    // Each coordinate is held between 0 and the size minus one: x -5 becomes 0 and y 350 becomes
    // 299. An empty size gives 0,0.
    EXPECT_EQ(clampToArea(QSize(400, 300), -5, 350), QPoint(0, 299));
    EXPECT_EQ(clampToArea(QSize(400, 300), 400, 12), QPoint(399, 12));
    EXPECT_EQ(clampToArea(QSize(0, 0), 7, -7), QPoint(0, 0));

    // Inside means strictly between the edges. For x 10 and width 100, x must be 11 to 109; for y
    // 20 and height 50, y must be 21 to 69.
    const ShortRect r {10, 20, 100, 50};
    const std::tuple<int, int, bool> points[] = {
        {11, 21, true},
        {109, 69, true},
        {10, 40, false},
        {110, 40, false},
        {50, 20, false},
        {50, 70, false},
        {9, 40, false},
    };
    for (auto [x, y, inside] : points)
        EXPECT_EQ(pointInRect(r, x, y), inside) << x << "," << y;
    // Near the 16-bit limit the right edge must not wrap round.
    EXPECT_TRUE(pointInRect(ShortRect {32000, 0, 32000, 10}, 40000, 5));
}

TEST(SmallRoutines, ScreenSmallerThan800By600EndsTheProgram)
{
    const std::pair<QSize, bool> screens[] = {{{799, 600}, false}, {{800, 599}, false},
        {{800, 600}, true}, {{1920, 1080}, true}, {{1024, 768}, true}};
    for (auto [size, ok] : screens) {
        yk::test::ScriptedMessages m;
        // A width below 800 or a height below 600 ends the program after one error message; any
        // larger screen goes on silently.
        EXPECT_EQ(checkScreenSize(size, m), ok ? Outcome::Continue : Outcome::EndProgram);
        ASSERT_EQ(m.shown.size(), ok ? 0u : 1u);
        if (!ok) {
            EXPECT_EQ(m.shown[0].text, QStringLiteral("800×600以上の画面でお使いください。"));
            EXPECT_EQ(m.shown[0].title, QStringLiteral("実行不可能"));
            EXPECT_EQ(m.shown[0].icon, MessageIcon::Error);
        }
    }
    // Only exactly 800 by 600 counts as the smallest screen.
    EXPECT_TRUE(isSmallestScreen({800, 600}));
    EXPECT_FALSE(isSmallestScreen({1024, 600}));
}
