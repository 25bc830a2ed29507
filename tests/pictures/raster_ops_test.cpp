/*
 * Checks the bit-block raster operations on RGB32 pixels three ways, by combinePixel, by
 * combineImages between images and by ImageHolder::render through a QPainter, and requires them to
 * agree bit for bit. It also checks clipping and overlap within one image in combineImages and
 * ImageHolder::combine. Then it replays the template and frame mask sequences: fill white, draw
 * the artwork, remap grey with a GreyTable, flood fill, remap again, and combine with the surface.
 * Inputs keep alpha at 0xff; most checks compare colours without alpha.
 */
#include "pictures/image_holder.h"
#include "pictures/raster_ops.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace yk::pictures;

namespace {

QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QRgb rgbOf(const QImage &img, int x, int y)
{
    // Drops the alpha byte so results compare as plain 24-bit colours.
    return img.pixel(x, y) & 0xffffff;
}

} // namespace

// Bit-exact results, by the direct combination and by a painter on an image:
// both must give what the bit-block operations give.
TEST(RasterOps, CombineBitsExactlyAsTheBlockTransferOperations)
{
    constexpr QRgb black = 0x000000, white = 0xffffff, d = 0x5a5a5a;
    struct Case {
        RasterOp op;
        QRgb src, dst, result;
    };
    // Worked on 0x0f33cc over 0x5a5a5a: SrcPaint is src OR dst (0x0f | 0x5a = 0x5f), SrcAnd is src
    // AND dst (0x0f & 0x5a = 0x0a), and MergePaint is (NOT src) OR dst (0xf0 | 0x5a = 0xfa).
    const Case cases[] = {
        {RasterOp::SrcCopy, 0x0f33cc, d, 0x0f33cc},
        {RasterOp::MergePaint, 0x0f33cc, d, 0xfade7b},
        {RasterOp::SrcPaint, 0x0f33cc, d, 0x5f7bde},
        {RasterOp::SrcAnd, 0x0f33cc, d, 0x0a1248},
        // What the photo masks rely on.
        {RasterOp::MergePaint, black, d, white}, // inside the shape: cleared to white
        {RasterOp::MergePaint, white, d, d}, // outside: untouched
        {RasterOp::SrcPaint, black, d, d}, // photo into the black of the mask
        {RasterOp::SrcPaint, white, d, white},
        {RasterOp::SrcAnd, white, d, d},
        {RasterOp::SrcAnd, black, d, black},
    };
    for (const Case &c : cases) {
        // combinePixel takes and returns full ARGB values, here with alpha 0xff throughout.
        EXPECT_EQ(
            combinePixel(c.op, 0xff000000 | c.src, 0xff000000 | c.dst), 0xff000000 | c.result);

        QImage dest = solid(2, 2, c.dst);
        combineImages(dest, {0, 0}, solid(2, 2, c.src), QRect(0, 0, 2, 2), c.op);
        EXPECT_EQ(rgbOf(dest, 1, 1), c.result) << int(c.op) << " " << std::hex << c.src;

        ImageHolder src;
        src.setImage(solid(2, 2, c.src));
        QImage painted = solid(2, 2, c.dst);
        QPainter p(&painted);
        // render must give the same bits through a QPainter as the direct combination, alpha
        // included.
        src.render(p, QRect(0, 0, 2, 2), c.op);
        p.end();
        EXPECT_EQ(painted.pixel(1, 1), 0xff000000 | c.result) << "painter " << int(c.op);
    }
}

TEST(RasterOps, CombineClipsToBothImagesAndHandlesOverlapWithinOneImage)
{
    QImage src(3, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            src.setPixel(x, y, qRgb(x * 10, y * 10, 7));

    QImage dest = solid(4, 4, 0xffffff);
    // A negative offset clips the source's first row and column: dest (0, 0) gets src (1, 1), and
    // dest (2, 2) would need src (3, 3), which does not exist, so it stays white.
    combineImages(dest, {-1, -1}, src, src.rect(), RasterOp::SrcCopy);
    EXPECT_EQ(dest.pixel(0, 0), src.pixel(1, 1));
    EXPECT_EQ(dest.pixel(1, 1), src.pixel(2, 2));
    EXPECT_EQ(rgbOf(dest, 2, 2), 0xffffffu);

    dest = solid(4, 4, 0xffffff);
    // Only the source rectangle's first pixel fits, at dest (3, 3); the rest falls off the 4 × 4
    // image.
    combineImages(dest, {3, 3}, src, QRect(1, 1, 2, 2), RasterOp::SrcCopy);
    EXPECT_EQ(dest.pixel(3, 3), src.pixel(1, 1));
    EXPECT_EQ(rgbOf(dest, 2, 2), 0xffffffu);

    // Far outside: nothing happens.
    combineImages(dest, {50, 50}, src, src.rect(), RasterOp::SrcAnd);
    // A source rectangle lying outside the source image leaves dest unchanged too.
    combineImages(dest, {0, 0}, src, QRect(10, 10, 2, 2), RasterOp::SrcAnd);
    EXPECT_EQ(rgbOf(dest, 0, 0), 0xffffffu);

    // Moving a row one pixel right within the same picture.
    ImageHolder row;
    row.create(4, 1);
    for (int x = 0; x < 4; ++x)
        row.image().setPixel(x, 0, qRgb(x + 1, 0, 0));
    // Source and destination overlap in one image; 1, 1, 2, 3 shows the source is read as it was
    // before writing, where copying left to right in place would smear it to 1, 1, 1, 1.
    row.combine({1, 0}, row, QRect(0, 0, 3, 1), RasterOp::SrcCopy);
    const int expected[] = {1, 1, 2, 3};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(row.image().pixel(x, 0)), expected[x]) << x;
}

// The photo cut by a template, step by step as the picture layers do it, on
// 9 × 9 pictures: a dark red ring at 1..7 is the template's artwork.
TEST(RasterOps, TemplateMaskShowsThePhotoInsideTheShapeOnly)
{
    constexpr int n = 9;
    constexpr QRgb ring = 0x800000, background = 0x306090;
    // The ring is the outline of the square 1..7; its inside, 2..6, holds 5 × 5 = 25 pixels.
    auto onRing = [](int x, int y) {
        return (x == 1 || x == 7 || y == 1 || y == 7) && x >= 1 && x <= 7 && y >= 1 && y <= 7;
    };
    auto inside = [](int x, int y) { return x >= 2 && x <= 6 && y >= 2 && y <= 6; };
    auto photoAt = [](int x, int y) { return qRgb(20 * x + 3, 20 * y + 5, 0x55); };
    auto playArtwork = [&](QImage &img) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (onRing(x, y))
                    img.setPixel(x, y, 0xff000000 | ring);
    };

    ImageHolder scratch;
    scratch.create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            scratch.image().setPixel(x, y, photoAt(x, y));

    // The mask: white, artwork, no pure black, black filled from the centre,
    // then everything not black to white.
    ImageHolder mask;
    mask.create(n, n);
    mask.fill(Qt::white);
    playArtwork(mask.image());
    // noBlack lifts grey 0 to 1 so no pixel is pure black before the fill, and only the fill makes
    // black; blackOrWhite then keeps black and turns every other grey level white.
    GreyTable noBlack, blackOrWhite;
    for (int v = 0; v < 256; ++v) {
        noBlack[v] = v == 0 ? 1 : v;
        blackOrWhite[v] = v == 0 ? 0 : 255;
    }
    mask.remapGrey(noBlack);
    // The fill from the centre stops at the ring and replaces exactly the 25 white pixels inside
    // it.
    EXPECT_EQ(mask.floodFill({n / 2, n / 2}, Qt::white, Qt::black), 25);
    mask.remapGrey(blackOrWhite);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            ASSERT_EQ(rgbOf(mask.image(), x, y), inside(x, y) ? 0u : 0xffffffu) << x << "," << y;

    for (bool throughPainter : {false, true}) {
        // Works on a copy so the built mask stays as it is for the second pass, as checked at the
        // end of each pass.
        ImageHolder m = mask;
        QImage surface = solid(n, n, background);
        // One distinct pixel outside the shape shows that outside pixels are not altered at all.
        surface.setPixel(0, 0, qRgb(1, 2, 3));
        if (throughPainter) {
            QPainter p(&surface);
            // MergePaint with the mask whitens the surface where the mask is black, inside the
            // shape, and leaves it where the mask is white.
            m.render(p, surface.rect(), RasterOp::MergePaint);
        } else {
            combineImages(surface, {0, 0}, m.image(), m.image().rect(), RasterOp::MergePaint);
        }
        // ORing the photo into the copy puts it into the black inside while the white outside
        // stays white.
        m.combine({0, 0}, scratch, RasterOp::SrcPaint);
        // The ring is drawn between the two combinations, under white mask pixels, so the final
        // AND keeps it.
        playArtwork(surface);
        if (throughPainter) {
            QPainter p(&surface);
            m.render(p, surface.rect(), RasterOp::SrcAnd);
        } else {
            // ANDing: inside, the whitened surface takes the photo; outside, white mask pixels
            // keep the surface, ring and all.
            combineImages(surface, {0, 0}, m.image(), m.image().rect(), RasterOp::SrcAnd);
        }

        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                QRgb want = background;
                if (x == 0 && y == 0)
                    want = 0x010203;
                else if (inside(x, y))
                    want = photoAt(x, y) & 0xffffff;
                else if (onRing(x, y))
                    want = ring;
                EXPECT_EQ(rgbOf(surface, x, y), want) << x << "," << y << " " << throughPainter;
            }
        EXPECT_EQ(rgbOf(mask.image(), 4, 4), 0u) << "the shared mask must stay as built";
    }
}

// The frame mask: filled from the corner, inverted: black for the frame and
// all within it, white outside; the last "and" starts at the mask's (1, 1).
TEST(RasterOps, FrameMaskCoversTheFrameAndItsInside)
{
    constexpr int n = 8;
    ImageHolder mask;
    mask.create(n, n);
    // The fill count below, 64 − 16 = 48, holds only if create leaves every pixel white apart from
    // the drawn outline.
    QPainter p(&mask.image());
    p.setPen(QColor(0, 0, 0));
    // With a one-pixel pen the 3 × 3 rectangle outlines pixels 2..5, 12 of them, around a white 2
    // × 2 inside that the corner fill cannot reach: 16 pixels in all.
    p.drawRect(2, 2, 3, 3); // artwork inset in the picture: outline 2..5
    p.end();
    GreyTable noBlack, inverted;
    for (int v = 0; v < 256; ++v) {
        noBlack[v] = v == 0 ? 1 : v;
        inverted[v] = v == 0 ? 255 : 0;
    }
    mask.remapGrey(noBlack);
    EXPECT_EQ(mask.floodFill({0, 0}, Qt::white, Qt::black), n * n - 16);
    // Inverting maps the filled black outside to white and everything else, outline and inside, to
    // black.
    mask.remapGrey(inverted);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool covered = x >= 2 && x <= 5 && y >= 2 && y <= 5;
            ASSERT_EQ(rgbOf(mask.image(), x, y), covered ? 0u : 0xffffffu) << x << "," << y;
        }

    QImage surface = solid(n - 2, n - 2, 0x123456);
    // The source rectangle starts at (1, 1), so surface (x, y) meets mask (x + 1, y + 1): (0, 0)
    // meets white and keeps its colour, (1, 1) and (4, 4) meet the covered square and turn black,
    // (5, 5) meets white (6, 6).
    combineImages(surface, {0, 0}, mask.image(), QRect(1, 1, n - 2, n - 2), RasterOp::SrcAnd);
    EXPECT_EQ(rgbOf(surface, 0, 0), 0x123456u);
    EXPECT_EQ(rgbOf(surface, 1, 1), 0u);
    EXPECT_EQ(rgbOf(surface, 4, 4), 0u);
    EXPECT_EQ(rgbOf(surface, 5, 5), 0x123456u);
}
