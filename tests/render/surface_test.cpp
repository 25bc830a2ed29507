/*
 * Checks the drawing Surface: its scale from page dots to surface pixels, the printer page size
 * left after the non-printable excess, and the ink colour chosen from a palette.
 */
#include "render/surface.h"

#include <gtest/gtest.h>

using namespace yk::render;

TEST(Surface, ScaleIsPrinterDotsPerPixel)
{
    const PageGeometry page {720, 720, 5600, 8400, 0, 0};
    // 8400 dots over 600 pixels gives 14; a printer surface draws one dot per pixel whatever its
    // size.
    EXPECT_FLOAT_EQ(Surface(nullptr, 400, 600, page).scale(), 14.0f);
    EXPECT_FLOAT_EQ(Surface(nullptr, 5600, 8400, page, true).scale(), 1.0f);
    // With no height there is nothing to divide by, and the scale is 0.
    EXPECT_FLOAT_EQ(Surface(nullptr, 400, 0, page).scale(), 0.0f);
    EXPECT_FALSE(Surface(nullptr, 400, 600, page).canDraw()); // no painter: measuring only
}

TEST(Surface, PrinterPageSizeLeavesOutTheExcess)
{
    const struct {
        double widthTwips, printableHeight, excessWidth, excessHeight, twipsPerDot;
        QSize expected;
    } cases[] = {
        {12000, 8000, 0, 0, 2, {6000, 8000}},
        {12000, 8000, 25.4, 12.7, 2, {5280, 7640}}, // one inch across, half an inch along
        {12000, 8000, 25.4, 0, 4, {2640, 8000}},
        {12002, 8000, 25.4, 0, 4, {2640, 8000}}, // 2640.5 rounds to the even 2640
    };
    for (const auto &c : cases)
        EXPECT_EQ(printerSurfaceSize(c.widthTwips, c.printableHeight, c.excessWidth, c.excessHeight,
                      c.twipsPerDot, c.twipsPerDot),
            c.expected);
}

TEST(Surface, InkComesFromThePalette)
{
    Surface surface(nullptr, 10, 10, PageGeometry {});
    const QList<QColor> palette {Qt::black, QColor(200, 0, 0), QColor(0, 0, 160)};
    setInk(surface, palette, 2);
    EXPECT_EQ(surface.ink(), QColor(0, 0, 160));
    // An index outside the palette falls back to black.
    setInk(surface, palette, 7); // outside the palette
    EXPECT_EQ(surface.ink(), QColor(0, 0, 0));
    setInk(surface, palette, 1);
    resetInk(surface);
    EXPECT_EQ(surface.ink(), QColor(0, 0, 0));
}
