/*
 * Tests the sheet design's own rules in memory. These are the assignments that replace
 * out-of-range values, and rescaling dot offsets from the saved printer resolution to a new one.
 * They also include resetting the dragged text offsets, the template and frame that exclude each
 * other, the lookup of the current paper in a catalogue, and the width percent of text aspect
 * steps. Two tests take a design with distinct values from the shared design fixture.
 */
#include "catalog/paper_catalogue.h"
#include "design/sheet_design.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace yk::design;

// Each lambda returns the value of its assignment, so the check sees what the field holds
// afterwards. Out of range, most fields take a fallback rather than the nearest bound: OmoteSize
// 301 gives 151, while 1 and 300 stay. Free2Size instead clamps 301 to 300, and 0 or below gives
// 20.
TEST(SheetDesign, AssignmentRulesReplaceValuesOutOfRange)
{
    struct Case {
        const char *field;
        std::function<int(SheetDesign &, int)> assign;
        int value;
        int expected;
    };
    auto omote = [](SheetDesign &d, int v) { return d.omoteSize = v; };
    auto photo = [](SheetDesign &d, int v) { return d.photoSize = v; };
    auto templ = [](SheetDesign &d, int v) { return d.templateSize = v; };
    auto bright = [](SheetDesign &d, int v) { return d.photoBright = v; };
    auto asp = [](SheetDesign &d, int v) { return d.templateAsp = v; };
    auto logo = [](SheetDesign &d, int v) { return d.logoSize = v; };
    auto free2 = [](SheetDesign &d, int v) { return d.free2Size = v; };
    const std::vector<Case> cases = {
        {"OmoteSize", omote, kUseDefault, 151},
        {"OmoteSize", omote, 0, 151},
        {"OmoteSize", omote, 301, 151},
        {"OmoteSize", omote, 1, 1},
        {"OmoteSize", omote, 300, 300},
        {"PhotoSize", photo, kUseDefault, 10},
        {"PhotoSize", photo, -11, 10},
        {"PhotoSize", photo, 31, 10},
        {"PhotoSize", photo, -10, -10},
        {"PhotoSize", photo, 30, 30},
        {"TemplateSize", templ, kUseDefault, 10},
        {"TemplateSize", templ, 0, 0},
        {"TemplateSize", templ, 31, 10},
        {"PhotoBright", bright, kUseDefault, 0},
        {"PhotoBright", bright, 10, 0},
        {"PhotoBright", bright, -9, -9},
        {"PhotoBright", bright, 9, 9},
        {"TemplateAsp", asp, kUseDefault, 0},
        {"TemplateAsp", asp, -6, 0},
        {"TemplateAsp", asp, 5, 5},
        {"LogoSize", logo, kUseDefault, 10},
        {"LogoSize", logo, -1, 10},
        {"LogoSize", logo, 0, 10},
        {"LogoSize", logo, 21, 10},
        {"LogoSize", logo, 1, 1},
        {"LogoSize", logo, 20, 20},
        {"Free2Size", free2, 0, 20},
        {"Free2Size", free2, -999, 20},
        {"Free2Size", free2, 1, 1},
        {"Free2Size", free2, 301, 300},
    };
    for (const Case &c : cases) {
        SheetDesign d;
        EXPECT_EQ(c.assign(d, c.value), c.expected) << c.field << " = " << c.value;
    }
    // Defaults of a new design.
    SheetDesign d;
    EXPECT_EQ(d.omoteSize, 50);
    EXPECT_EQ(d.free2Size, 20);
    EXPECT_EQ(d.logoSize, 10);
    EXPECT_EQ(d.photoSize, 10);
}

namespace {
// Every dot offset with its axis, listed here independently of the design's
// own code so that a forgotten field shows.
std::vector<std::pair<int *, char>> dotOffsets(SheetDesign &d)
{
    std::vector<std::pair<int *, char>> v = {{&d.omoteOffsetY, 'y'}, {&d.soeOffsetX, 'x'},
        {&d.soeOffsetY, 'y'}, {&d.addressOffsetY, 'y'}, {&d.companyOffsetY, 'y'},
        {&d.titleOffsetY, 'y'}, {&d.namesOffsetY, 'y'}, {&d.photoX, 'x'}, {&d.photoY, 'y'},
        {&d.logoX, 'x'}, {&d.logoY, 'y'}};
    // Two free text offsets and eight free2 positions, each with an x and a y.
    for (size_t i = 0; i < 2; ++i) {
        v.push_back({&d.freeOffsetX[i], 'x'});
        v.push_back({&d.freeOffsetY[i], 'y'});
    }
    for (size_t i = 0; i < 8; ++i) {
        v.push_back({&d.free2X[i], 'x'});
        v.push_back({&d.free2Y[i], 'y'});
    }
    return v;
}
} // namespace

TEST(SheetDesign, RescaleToPrinterMovesEveryOffset)
{
    struct Case {
        int savedX, savedY, dpiX, dpiY;
        double rx, ry;
        bool rescaled;
    };
    // The expected factor per axis is printer dpi over saved dpi. A saved value of 0 on either
    // axis, or a resolution equal to the printer's, leaves the offsets alone and returns false.
    const std::vector<Case> cases = {
        {360, 360, 720, 720, 2.0, 2.0, true},
        {720, 720, 360, 180, 0.5, 0.25, true}, // halves round to even
        {0, 0, 720, 720, 1.0, 1.0, false}, // not recorded: no rescale
        {360, 0, 720, 720, 1.0, 1.0, false},
        {600, 600, 600, 600, 1.0, 1.0, false},
    };
    for (const Case &c : cases) {
        SheetDesign d;
        int seed = 1;
        for (auto [field, axis] : dotOffsets(d)) {
            *field = seed * 37 * (seed % 2 ? -1 : 1) + 3; // odd, both signs
            ++seed;
        }
        d.templateX = 55;
        d.templateY = -246;
        d.savedDpiX = c.savedX;
        d.savedDpiY = c.savedY;
        SheetDesign before = d;

        EXPECT_EQ(d.rescaleToPrinter(c.dpiX, c.dpiY), c.rescaled);

        auto fieldsBefore = dotOffsets(before);
        auto fieldsAfter = dotOffsets(d);
        for (size_t i = 0; i < fieldsAfter.size(); ++i) {
            double r = fieldsAfter[i].second == 'x' ? c.rx : c.ry;
            EXPECT_EQ(
                *fieldsAfter[i].first, static_cast<int>(std::nearbyint(*fieldsBefore[i].first * r)))
                << "offset " << i << " at " << c.savedX << "->" << c.dpiX;
        }
        EXPECT_EQ(d.templateX, 55); // relative to the photo, not in dots
        EXPECT_EQ(d.templateY, -246);
        // The saved resolution becomes the printer's in every case, even when nothing was
        // rescaled.
        EXPECT_EQ(d.savedDpiX, c.dpiX);
        EXPECT_EQ(d.savedDpiY, c.dpiY);
    }
}

TEST(SheetDesign, ResetOffsetsClearsTheDraggedTextOffsetsOnly)
{
    yk::test::DesignFixture f;
    SheetDesign d = yk::test::distinctDesign(f.papers);
    SheetDesign expected = d;
    // Only these five text offsets are cleared; any other difference fails the comparison.
    expected.addressOffsetY = expected.companyOffsetY = expected.titleOffsetY = 0;
    expected.namesOffsetY = expected.omoteOffsetY = 0;
    d.resetOffsets();
    EXPECT_EQ(d, expected);
}

TEST(SheetDesign, TemplateAndFrameExcludeEachOther)
{
    SheetDesign d;
    // Without a photo a template is refused, and the flags stay 0.
    EXPECT_FALSE(d.applyTemplate(QStringLiteral("/t.emf"))); // no photo placed
    EXPECT_EQ(d.pictureFlags, 0);

    d.pictureFlags = kPhotoOn | kFrameOn;
    d.frameFile = QStringLiteral("/f.emf");
    d.photoSize = 14;
    d.templateX = 9;
    // The template replaces the frame: the frame flag and file are cleared, templateX is reset,
    // and photoSizeBase becomes 4 from photoSize 14.
    ASSERT_TRUE(d.applyTemplate(QStringLiteral("/t.emf")));
    EXPECT_EQ(d.pictureFlags, kPhotoOn | kTemplateOn);
    EXPECT_EQ(d.frameFile, QString());
    EXPECT_EQ(d.templateX, 0);
    EXPECT_EQ(d.photoSizeBase, 4);

    d.photoSize = 20; // a second template keeps the base of the first
    d.applyTemplate(QStringLiteral("/t2.emf"));
    EXPECT_EQ(d.photoSizeBase, 4);

    // The frame in turn clears the template flag and file.
    ASSERT_TRUE(d.applyFrame(QStringLiteral("/f2.emf")));
    EXPECT_EQ(d.pictureFlags, kPhotoOn | kFrameOn);
    EXPECT_EQ(d.templateFile, QString());

    d.removePhoto();
    EXPECT_EQ(d.pictureFlags, 0);
}

TEST(SheetDesign, UnknownPaperKeepsItsNameAndMaker)
{
    yk::catalog::PaperCatalogue catalogue; // nothing in it
    SheetDesign d;
    d.currentPaper.width = 182;
    d.currentPaper.name = QStringLiteral("廃番の紙");
    d.currentPaper.maker = QStringLiteral("某社");
    yk::catalog::PaperDef before = d.currentPaper;
    // No catalogue entry matches, so the lookup fails and the paper is kept as it was.
    EXPECT_FALSE(d.findCurrentPaper(catalogue));
    EXPECT_EQ(d.currentPaper, before);
}

TEST(TextStyle, AspectStepsGiveWidthPercent)
{
    // Steps from -7 to 7 map to width percents, with 0 giving 100; a step outside that range, such
    // as 8 or -8, also gives 100.
    const std::vector<std::pair<int, int>> cases
        = {{-7, 48}, {-1, 90}, {0, 100}, {1, 110}, {7, 195}, {8, 100}, {-8, 100}};
    for (auto [step, percent] : cases)
        EXPECT_EQ(aspectWidthPercent(step), percent) << step;
}

TEST(SheetDesign, FindCurrentPaperTakesTheWholeCatalogueEntry)
{
    yk::catalog::PaperCatalogue catalogue;
    // Three entries share a name; entry 0 has one maker and entries 1 and 2 the other, with widths
    // 180 to 182.
    for (int i = 0; i < 3; ++i) {
        catalogue.at(i).name = QStringLiteral("B５判");
        catalogue.at(i).maker = i == 0 ? QStringLiteral("甲社") : QStringLiteral("乙社");
        catalogue.at(i).width = static_cast<int16_t>(180 + i);
    }
    catalogue.recount();
    SheetDesign d;
    d.currentPaper.name = QStringLiteral("B５判");
    d.currentPaper.maker = QStringLiteral("乙社");
    d.currentPaper.printerName = QStringLiteral("前の紙のプリンタ");
    // Name and maker match entries 1 and 2; the lookup takes entry 1 whole, so the earlier printer
    // name is overwritten.
    EXPECT_TRUE(d.findCurrentPaper(catalogue));
    EXPECT_EQ(d.currentPaper, catalogue.at(1)); // the first match, whole

    d.currentPaper.maker = QStringLiteral("乙 社"); // exact comparison only
    EXPECT_FALSE(d.findCurrentPaper(catalogue));
}
