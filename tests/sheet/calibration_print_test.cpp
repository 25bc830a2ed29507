// The calibration sheet printed on "PDF出力": its cross moves by the centre
// offset on paper, and the reading turns into the offset that puts it on
// the paper's centre.

#include "sheet/calibration_print.h"
#include "support/gui_app.h"
#include "support/pdf_cross.h"
#include "support/shop_folder.h"

#include <gtest/gtest.h>

using namespace yk;
using sheet::PrintOutcome;

namespace {

// The cross positions are measured in millimetres on the rendered output, and differences below
// this tolerance count as equal.
constexpr double kToleranceMm = 0.2;

catalog::PaperDef paperOf(int width, int height, int offset = 0)
{
    // Width, height and offset are given in millimetres and stored in 16-bit fields. The offset
    // defaults to 0, which gives the reference position.
    catalog::PaperDef p;
    p.name = QStringLiteral("試し");
    p.width = int16_t(width);
    p.height = int16_t(height);
    p.centreOffset = int16_t(offset);
    return p;
}

class CalibrationPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::guiApp();
        ASSERT_TRUE(shop.load());
        shop.messages.shown.clear();
    }
    std::optional<QPointF> printedCross(const catalog::PaperDef &paper)
    {
        // Prints with the document's own printer set-up. A failed outcome is recorded without
        // stopping, and the cross is then read from the output file, which can give nullopt.
        const sheet::CalibrationPrint printed = sheet::printCalibrationSheet(*shop.doc, paper);
        EXPECT_EQ(printed.outcome, PrintOutcome::Printed);
        return test::calibrationCrossMm(printed.outputFile);
    }
    test::ShopFolder shop;
};

TEST(CentreOffsetCorrection, RoundsToWholeMillimetresWithinTheCatalogueRange)
{
    // The reading is added to the current offset, rounded, and kept within ±20. For example, 18 +
    // 5 = 23 becomes 20, -19 - 3 = -22 becomes -20, and 4 + 0.4 becomes 4. The halves go as
    // listed: 2 - 4.5 becomes -2, and -1 + 0.5 becomes 0.
    const struct {
        int offset;
        double reading;
        int corrected;
    } cases[] = {{0, 3.0, 3}, {2, -4.5, -2}, {-1, 0.5, 0}, {4, 0.4, 4}, {18, 5, 20}, {-19, -3, -20},
        {0, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(sheet::correctedCentreOffset(c.offset, c.reading), c.corrected)
            << c.offset << " " << c.reading;
}

TEST_F(CalibrationPrintTest, TheCrossMovesByTheCentreOffsetOnEveryKindOfPage)
{
    // calibrationCrossMm needs pdftoppm to render the output, so without it the test cannot
    // measure anything.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's pdftoppm is not installed";
    const print::PrintGeometry pageBefore = shop.doc->page().geometry;
    const design::SheetDesign designBefore = shop.doc->design();
    // A paper of its own page, a narrow one on a 100 mm page, a landscape one.
    const struct {
        int width, height;
        bool centredOnPage;
    } papers[] = {{180, 250, true}, {90, 200, false}, {297, 210, true}};
    // For the 90 by 200 paper on a wider page, the absolute position is not checked. Only how far
    // the cross moves is compared.
    for (const auto &paper : papers) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(paper.width).arg(paper.height).toStdString());
        const std::optional<QPointF> at0 = printedCross(paperOf(paper.width, paper.height));
        ASSERT_TRUE(at0);
        if (paper.centredOnPage) {
            EXPECT_NEAR(at0->x(), paper.width / 2.0, kToleranceMm);
            EXPECT_NEAR(at0->y(), paper.height / 2.0, kToleranceMm);
        }
        for (int offset : {5, -7}) {
            const std::optional<QPointF> moved
                = printedCross(paperOf(paper.width, paper.height, offset));
            ASSERT_TRUE(moved);
            // The offset moves the cross across by exactly its value in millimetres and leaves its
            // height unchanged.
            EXPECT_NEAR(moved->x() - at0->x(), offset, kToleranceMm) << offset;
            EXPECT_NEAR(moved->y(), at0->y(), kToleranceMm) << offset;
        }
    }
    // The printer is the sheet's again, set up for its own paper.
    EXPECT_EQ(shop.doc->page().geometry, pageBefore);
    // After all the calibration prints, the page set-up and the design must be back as they were,
    // and no message may have been shown.
    EXPECT_EQ(shop.doc->design(), designBefore);
    EXPECT_TRUE(shop.messages.shown.empty());
}

TEST_F(CalibrationPrintTest, APaperWithoutASizeIsNotPrinted)
{
    const sheet::CalibrationPrint printed
        = sheet::printCalibrationSheet(*shop.doc, paperOf(0, 250));
    // With a width of 0 nothing is printed and no output file is named. One message titled 位置合わせ
    // is shown instead.
    EXPECT_EQ(printed.outcome, PrintOutcome::Refused);
    EXPECT_TRUE(printed.outputFile.isEmpty());
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("位置合わせ"));
}

} // namespace
