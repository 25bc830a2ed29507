#include "render/front_inscription_layout.h"

#include "layout_fixture.h"
#include "render/text_font.h"
#include "render/text_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace yk;
using namespace yk::render;
using yk::test::kMincho;

namespace {

// The tall narrow 短冊 of the built-in papers: 55 mm wide, 270 mm long.
const catalog::PaperDef kTanzaku = test::paperOf(55, 270);

core::AutoSizeRule rule(int base, int chars, int paperShare, int countShare)
{
    core::AutoSizeRule r;
    r.baseSize = base;
    r.baseChars = chars;
    r.paperProportion = paperShare;
    r.countProportion = countShare;
    return r;
}

design::TextStyle mincho()
{
    design::TextStyle s;
    s.fontName = kMincho;
    return s;
}

PageExtent measured(const PageGeometry &page, const QString &text, int size)
{
    return measureRun(page, text, size, kMincho, kVertical, 100);
}

} // namespace

TEST(FitOmoteSize, BlankInscriptionIsSizedAsIwaiAndNotDrawn)
{
    const PageGeometry page = test::pageFor(kTanzaku);
    const core::AppSettings settings;
    const int iwai = autoSize(QStringLiteral("祝"), settings.omoteAuto, mincho(), 55, page);
    for (const QString text : {QString(), QStringLiteral("  "), QStringLiteral("　")}) {
        design::SheetDesign d = test::designOn(kTanzaku);
        d.omoteText = text;
        d.omoteSize = 7;
        fitOmoteSize(d, settings, page);
        EXPECT_EQ(d.omoteSize, iwai) << text.size();

        test::SheetPicture picture(page, 400);
        drawOmote(picture.surface(), d, settings);
        EXPECT_TRUE(picture.ink().isNull()) << text.size();
    }
    // The stand-in only sizes: a real 祝 is drawn at that size.
    design::SheetDesign d = test::designOn(kTanzaku);
    d.omoteText = QStringLiteral("祝");
    fitOmoteSize(d, settings, page);
    EXPECT_EQ(d.omoteSize, iwai);
    test::SheetPicture picture(page, 400);
    drawOmote(picture.surface(), d, settings);
    EXPECT_FALSE(picture.ink().isNull());
}

TEST(AutoSize, ReferenceColumnStaysWithinEightyPercentOfATallPapersWidth)
{
    // On the 短冊 the length of a short inscription would allow far more than
    // the width does; the size stops where the reference column reaches 80 %
    // of the paper width.
    const PageGeometry page = test::pageFor(kTanzaku);
    const double limit = 0.8 * page.mmAcross(55);
    const QString texts[] = {QStringLiteral("寿"), QStringLiteral("御祝")};
    const core::AutoSizeRule rules[] = {rule(200, 4, 100, 100), rule(200, 1, 50, 50)};
    for (const QString &text : texts) {
        for (const core::AutoSizeRule &r : rules) {
            const int s = autoSize(text, r, mincho(), 55, page);
            EXPECT_LE(measured(page, QStringLiteral("漢"), s - 1).horizontal, limit) << s;
            EXPECT_GT(measured(page, QStringLiteral("漢"), s + 1).horizontal, limit) << s;
            EXPECT_LT(measured(page, text, s).vertical, 0.8 * (page.pageHeightDots / 2))
                << "the length is not what limits it";
        }
    }
}

TEST(AutoSize, WithoutSharesTheBaseSizeHeldBetweenMinimumAndTextSize)
{
    // B5 upright, "御祝": one 24th of the page height is the least; the size
    // at which the text alone would fill its share is the most.
    const catalog::PaperDef paper = test::paperOf(182, 257);
    const PageGeometry page = test::pageFor(paper);
    const QString text = QStringLiteral("御中元");
    const int minSize = core::roundInt((page.pageHeightDots * 72 / test::kDpi) / 24.0);
    const int sizeT = autoSize(text, rule(5, 4, 0, 100), mincho(), paper.width, page);
    ASSERT_LT(minSize, 60);
    ASSERT_GT(sizeT, 60);
    ASSERT_LT(sizeT, 200);
    const struct {
        int base;
        int expected;
    } cases[] = {{5, minSize}, {minSize, minSize}, {60, 60}, {sizeT, sizeT}, {200, sizeT}};
    for (const auto &c : cases)
        EXPECT_EQ(autoSize(text, rule(c.base, 4, 0, 0), mincho(), paper.width, page), c.expected)
            << c.base;
}

TEST(FitOmoteSize, ManualSizeIsCutToSixtyFivePercentOfHalfThePage)
{
    const catalog::PaperDef paper = test::paperOf(210, 297);
    const PageGeometry page = test::pageFor(paper);
    const double limit = 0.65 * (page.pageHeightDots / 2);
    const QString text = QStringLiteral("御結婚御祝");
    const int longest = measured(page, text, 300).vertical;
    const int exact = core::roundInt(limit / longest * 300);
    const struct {
        int size;
        int expected;
    } cases[] = {
        {300, exact}, // too long: cut
        {exact + 1, exact}, // just too long
        {exact - 1, exact - 1}, {20, 20}, // short enough: left alone
    };
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(paper);
        d.omoteAutoSize = false;
        d.omoteText = text;
        d.omoteSize = c.size;
        fitOmoteSize(d, core::AppSettings {}, page);
        EXPECT_EQ(d.omoteSize, c.expected) << c.size;
    }
    // Exactly: at the cut size the inscription is as long as the limit, to
    // within one point's difference.
    const int perPoint
        = measured(page, text, exact + 1).vertical - measured(page, text, exact).vertical;
    EXPECT_NEAR(measured(page, text, exact).vertical, limit, perPoint);
}

TEST(DrawOmote, QuarterHeightInscriptionStartsAtOneEighthWithTheVerticalPositionAtHalf)
{
    // A page of 1000 × 1600 dots drawn at one dot per pixel; four kanji at
    // 10 points (100 dots each at 720 dpi) are a quarter of the height.
    const PageGeometry page {720, 720, 1000, 1600, 0, 0};
    core::AppSettings settings;
    settings.omoteVerticalPos = 50;
    const QString text = QStringLiteral("漢漢漢漢");
    ASSERT_EQ(measured(page, text, 10).vertical, 400);
    const int column = measured(page, text, 10).horizontal;

    const struct {
        int offsetY;
        int top;
    } cases[] = {{0, 200}, {80, 280}, {-200, 0}};
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(test::paperOf(35, 56));
        d.omoteText = text;
        d.omoteSize = 10;
        d.omoteOffsetY = c.offsetY;
        test::SheetPicture picture(page, 1600);
        const auto at = omotePlacement(picture.surface(), d, settings);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->y, c.top) << c.offsetY;
        EXPECT_EQ(at->x, (1000 + core::roundInt(column * 1.07)) / 2);

        drawOmote(picture.surface(), d, settings);
        const QRect ink = picture.ink();
        EXPECT_GE(ink.top(), c.top);
        EXPECT_LT(ink.top(), c.top + 20); // 漢 fills its cell nearly to the top
        EXPECT_LE(ink.bottom(), c.top + 400);
        EXPECT_LE(ink.right(), at->x);
        EXPECT_GE(ink.left(), at->x - column);
    }
}

TEST(DrawOmote, CentreTestDrawsTheTwoCentreLinesUnderTheInscription)
{
    const PageGeometry page {720, 720, 1000, 1600, 0, 0};
    const struct {
        QString text;
        bool lines;
    } cases[] = {
        {QStringLiteral("中心試験ー"), true},
        {QStringLiteral("中心試験ー "), false},
        {QStringLiteral("御祝"), false},
    };
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(test::paperOf(35, 56));
        d.omoteText = c.text;
        d.omoteSize = 10;
        test::SheetPicture picture(page, 400);
        drawOmote(picture.surface(), d, core::AppSettings {});
        const QImage &image = picture.image();
        const QRgb black = qRgb(0, 0, 0);
        const int w = picture.sheet().width();
        EXPECT_EQ(image.pixel(w / 2, 399) == black, c.lines) << c.text.toStdString();
        EXPECT_EQ(image.pixel(0, 200) == black, c.lines) << c.text.toStdString();
        EXPECT_EQ(image.pixel(w - 1, 200) == black, c.lines) << c.text.toStdString();
    }
}

TEST(FitOmoteSize, DoesNothingWithoutAPage)
{
    const catalog::PaperDef paper = test::paperOf(182, 257);
    design::SheetDesign d = test::designOn(paper);
    d.omoteText = QStringLiteral("御祝");
    d.omoteSize = 33;
    fitOmoteSize(d, core::AppSettings {}, PageGeometry {});
    EXPECT_EQ(d.omoteSize, 33);
}

TEST(FitOmoteSize, AnAutomaticInscriptionFitsThePartOfThePageAboveItsPosition)
{
    // A long inscription takes its 80 % of half the page, a little more once
    // the size is rounded; centred in the top 40 % it would stand above the
    // paper.
    const catalog::PaperDef a4 = test::paperOf(297, 210);
    const PageGeometry page = test::pageFor(a4);
    const QString text = QStringLiteral("謹んで新年のお慶びを申し上げます");
    const int formula = autoSize(text, core::AppSettings {}.omoteAuto, mincho(), 297, page);
    ASSERT_GT(measured(page, text, formula).vertical, 40 * page.pageHeightDots / 100);
    for (int position : {40, 47, 50, 60}) {
        core::AppSettings settings;
        settings.omoteVerticalPos = position;
        design::SheetDesign d = test::designOn(a4);
        d.omoteText = text;
        fitOmoteSize(d, settings, page);
        const int area = position * page.pageHeightDots / 100;
        const int length = measured(page, text, d.omoteSize).vertical;
        if (measured(page, text, formula).vertical <= area) {
            EXPECT_EQ(d.omoteSize, formula) << position; // fits: as the formula has it
            continue;
        }
        EXPECT_LE(length, area) << position;
        EXPECT_GT(measured(page, text, d.omoteSize + 1).vertical, area) << position;
        const Surface onPage(nullptr, page.pageWidthDots, page.pageHeightDots, page);
        EXPECT_GE(omotePlacement(onPage, d, settings)->y, 0) << position;
    }
}

// A vertical position or an offset from a damaged file places the
// inscription as the nearer end of the position's range does, and an
// extreme offset moves it far off the sheet without overflowing.
TEST(OmotePlacement, ExtremeSettingsAndOffsetsGiveHeldPositions)
{
    const PageGeometry page {720, 720, 1000, 1600, 0, 0};
    for (int vp : {INT_MIN, -1, 0, 39, 61, 100, INT_MAX}) {
        core::AppSettings settings;
        settings.omoteVerticalPos = vp;
        core::AppSettings held;
        held.omoteVerticalPos = std::clamp(vp, 40, 60);
        design::SheetDesign d = test::designOn(test::paperOf(35, 56));
        d.omoteText = QStringLiteral("漢漢漢漢");
        d.omoteSize = 10;
        test::SheetPicture picture(page, 1600);
        EXPECT_EQ(omotePlacement(picture.surface(), d, settings)->y,
            omotePlacement(picture.surface(), d, held)->y)
            << vp;
        for (int offset : {INT_MIN, INT_MAX}) {
            d.omoteOffsetY = offset;
            const auto at = omotePlacement(picture.surface(), d, settings);
            EXPECT_EQ(at->y > 1600, offset > 0) << vp << " " << offset;
            EXPECT_EQ(at->y < 0, offset < 0) << vp << " " << offset;
            drawOmote(picture.surface(), d, settings);
        }
        EXPECT_TRUE(picture.ink().isEmpty()) << vp;
    }
}
