#include "render/text_draw.h"
#include "render/text_measure.h"

#include <gtest/gtest.h>

using namespace yk::render;

namespace {

// 720 dpi: a size of 10 points is a 100-dot em.
const PageGeometry kPage {720, 720, 5953, 8419, 0, 0};
const QString kMincho = QStringLiteral("@ＭＳ Ｐ明朝");

} // namespace

TEST(MakeFont, EmSizeAndRequestedWidth)
{
    const struct {
        double size;
        int dpi;
        double divisor;
        int percent;
        int height;
        int width;
    } cases[] = {
        {10, 720, 1, 100, 100, 0}, // natural width asks for 0
        {10, 720, 1, 195, 100, 98}, // step +7: round(195 × 100 / 2 / 100) = round(97.5)
        {10, 720, 1, 48, 100, 24}, // step −7
        {10, 720, 6, 100, 17, 0}, // on a surface of scale 6: round(16.67)
        {3, 600, 2, 100, 12, 0}, // 12.5 rounds to the even 12
        {-4, 720, 1, 100, 0, 0}, // nothing negative
    };
    for (const auto &c : cases) {
        const Font f = makeFont(kMincho, c.size, c.percent, kVertical, c.dpi, c.divisor);
        EXPECT_EQ(f.height, c.height) << c.size << "pt /" << c.divisor;
        EXPECT_EQ(f.width, c.width) << c.percent << "%";
    }
}

TEST(MeasureText, FullWidthAdvancesCellAndWidthStep)
{
    // IPA P明朝 (for ＭＳ Ｐ明朝): a kanji is one em wide, the cell is the
    // Windows ascent and descent, 1802 + 455 of 2048, rounded separately.
    const TextSize plain = measureText(kPage, QStringLiteral("漢字"), 10, kMincho, kVertical, 100);
    EXPECT_EQ(plain.width, 200);
    EXPECT_EQ(plain.height, 88 + 22);
    // Step +7 stretches along the column only.
    const TextSize wide = measureText(kPage, QStringLiteral("漢字"), 10, kMincho, kVertical, 195);
    EXPECT_EQ(wide.width, 390);
    EXPECT_EQ(wide.height, plain.height);
    // Empty text: no length, still the cell.
    EXPECT_EQ(measureText(kPage, QString(), 10, kMincho, kVertical, 100).width, 0);
}

TEST(MeasureText, ExtentsPerShiftJisByte)
{
    const Font font = makeFont(kMincho, 10, 100, kVertical, 720, 1);
    // A (1 byte), 漢 (2), ｱ (1), 𠮷 (outside the code page: 2, from the fallback face).
    const QVector<int> e = byteExtents(font, QStringLiteral("A漢ｱ𠮷"));
    ASSERT_EQ(e.size(), 6);
    const int a = e[0];
    EXPECT_GT(a, 0);
    EXPECT_EQ(e[1], a + 100);
    EXPECT_EQ(e[2], e[1]); // both bytes of 漢 report the same extent
    EXPECT_EQ(e[3], e[2] + 50); // half-width katakana: half an em
    EXPECT_EQ(e[4], e[3] + 100);
    EXPECT_EQ(e[5], e[4]);
}

TEST(MeasureText, HorizontalRunsDropTheMarkAndSwapTheExtents)
{
    EXPECT_EQ(fontNameFor(QStringLiteral("@ＭＳ 明朝"), kHorizontal), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(fontNameFor(QStringLiteral("@ＭＳ 明朝"), kVertical), QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(typefaceName(QStringLiteral("@ＭＳ 明朝")), QStringLiteral("ＭＳ 明朝"));

    const QString text = QStringLiteral("商売繁盛");
    const PageExtent down = measureRun(kPage, text, 10, kMincho, kVertical, 100);
    const PageExtent across
        = measureRun(kPage, text, 10, fontNameFor(kMincho, kHorizontal), kHorizontal, 100);
    EXPECT_EQ(down.vertical, 400);
    EXPECT_EQ(down.horizontal, 110);
    EXPECT_EQ(across.vertical, 110);
    EXPECT_EQ(across.horizontal, 400);
}

TEST(MeasureText, AFaceTheSystemLacksIsSubstitutedAndStillMeasures)
{
    const TextSize m = measureText(
        kPage, QStringLiteral("御祝"), 10, QStringLiteral("@存在しない書体"), kVertical, 100);
    EXPECT_EQ(m.width, 200);
    EXPECT_GT(m.height, 100);
}

TEST(SurfaceExtents, PrinterAdvancesDividedByScaleWithoutAccumulatingRounding)
{
    // 10.3 points at 720 dpi: a 103-dot em, so each kanji advances 103 dots.
    const QString text = QStringLiteral("一二三四");
    const QVector<int> printer = surfaceExtents(kPage, text, 10.3, 1.0, kMincho, kVertical, 100);
    EXPECT_EQ(printer, (QVector<int> {103, 103, 206, 206, 309, 309, 412, 412}));
    // s = 5: 20.6, 41.2, 61.8, 82.4 rounded — advances 21, 20, 21, 20, not
    // four times round(20.6) = 21, which would end the column at 84.
    const QVector<int> preview = surfaceExtents(kPage, text, 10.3, 5.0, kMincho, kVertical, 100);
    EXPECT_EQ(preview, (QVector<int> {21, 21, 41, 41, 62, 62, 82, 82}));
}

TEST(SpreadExtents, WidensTheGapsEvenly)
{
    const struct {
        const char *name;
        QVector<int> extents;
        QVector<int> bytes;
        int target;
        QVector<int> expected;
    } cases[] = {
        // Four full-width characters, 30 longer: each gap widens by 10.
        {"four", {20, 20, 40, 40, 60, 60, 80, 80}, {2, 2, 2, 2}, 110,
            {30, 30, 60, 60, 90, 90, 120, 120}},
        // Shorter than natural: the characters close up.
        {"compress", {20, 20, 40, 40, 60, 60}, {2, 2, 2}, 50, {15, 15, 30, 30, 45, 45}},
        // One full-width character is never spread.
        {"single", {20, 20}, {2}, 200, {20, 20}},
        // Half-width characters count one unit: D × k / (n − 2) with n = 4.
        {"mixed", {10, 20, 20, 30}, {1, 2, 1}, 40, {15, 35, 35, 50}},
    };
    for (const auto &c : cases) {
        QVector<int> e = c.extents;
        spreadExtents(e, c.bytes, c.target);
        EXPECT_EQ(e, c.expected) << c.name;
    }
}

TEST(FitCount, LeadingCharactersThatFitTheColumn)
{
    const QString text = QStringLiteral("東京都𠮷区");
    const struct {
        int max;
        int expected;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 2}, {300, 3}, {399, 3}, {400, 5}, {10000, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(fitCount(kPage, text, 10, kMincho, 100, c.max), c.expected) << c.max;
}
