/*
 * Checks the vertical and horizontal text runs that the renderer lays out and draws. The run's
 * anchors, the print origin shift, the rotation of half-width characters in columns, the position
 * of punctuation and the spreading of characters over a longer length are all read from PlacedRun
 * glyph transforms rather than pixels. Printer and preview placements are compared after dividing
 * by the scale, and PDF output is checked for vector glyphs. A parameterised fixture renders three
 * samples and compares them with reference PNGs, tolerating small anti-aliasing differences.
 */
#include "layout_fixture.h"
#include "render/text_draw.h"
#include "render/text_measure.h"
#include "support/ink_difference.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

using namespace yk::render;
using yk::test::inkBounds;
using yk::test::kMincho;
using yk::test::whiteImage;

namespace {

// A sheet 8400 dots high at 720 dpi; a preview 1400 pixels high shows it at
// s = 6, one 600 pixels high at s = 14.
const PageGeometry kPage {720, 720, 5600, 8400, 0, 0};

// The ink of one placed glyph, in surface pixels.
QRectF glyphBox(const PlacedGlyph &g)
{
    // The glyph outline's bounds are mapped through the glyph's own transform, so any rotation and
    // the origin shift are included.
    return g.transform.mapRect(g.face->outline(g.glyph).boundingRect());
}

QRectF runBox(const PlacedRun &run)
{
    QRectF r;
    for (const PlacedGlyph &g : run.glyphs)
        r |= glyphBox(g);
    return r;
}

} // namespace

TEST(DrawTextRun, DrawsNothingWithoutAPageOrWhileADesignLoads)
{
    const struct {
        const char *why;
        int pageHeight;
        int surfaceHeight;
        bool loading;
    } cases[] = {
        {"no page height", 0, 300, false},
        {"no surface height", 8400, 0, false},
        {"design loading", 8400, 300, true},
    };
    for (const auto &c : cases) {
        QImage image = whiteImage(200, 300);
        QPainter painter(&image);
        PageGeometry page = kPage;
        page.pageHeightDots = c.pageHeight;
        Surface surface(&painter, 200, c.surfaceHeight, page);
        surface.setDesignLoading(c.loading);
        drawTextRun(surface, 150, 10, QStringLiteral("御祝"), 40, 28, kMincho, kVertical, 100);
        drawTextSpread(
            surface, 150, 10, QStringLiteral("御祝"), 40, 28, kMincho, kVertical, 100, 200);
        painter.end();
        EXPECT_TRUE(inkBounds(image).isNull()) << c.why;
    }
}

TEST(DrawTextRun, AnchorsAndPrintOrigin)
{
    QImage image = whiteImage(400, 600);
    QPainter painter(&image);
    Surface surface(&painter, 400, 600, kPage);
    const double s = surface.scale();

    // Vertical: the column hangs from its top-right corner.
    const PlacedRun down
        = layoutTextRun(surface, 300, 50, QStringLiteral("御祝山"), 60, s, kMincho, kVertical, 100);
    const QRectF downInk = runBox(down);
    // A column hangs from its top-right corner, so its ink lies between x − cell and x and starts
    // at or below y.
    EXPECT_GE(downInk.left(), 300 - down.cell);
    EXPECT_LE(downInk.right(), 300);
    EXPECT_GE(downInk.top(), 50);
    EXPECT_EQ(down.charStarts.first(), QPoint(300, 50));

    // Horizontal: the line starts at its top-left corner.
    const PlacedRun across = layoutTextRun(surface, 20, 400, QStringLiteral("御祝山"), 60, s,
        fontNameFor(kMincho, kHorizontal), kHorizontal, 100);
    const QRectF acrossInk = runBox(across);
    EXPECT_GE(acrossInk.left(), 20);
    EXPECT_GE(acrossInk.top(), 400);
    EXPECT_LE(acrossInk.bottom(), 400 + across.cell);

    // The print origin moves everything by itself, on every surface.
    PageGeometry printing = kPage;
    printing.originXDots = 37;
    printing.originYDots = -11;
    Surface moved(&painter, 400, 600, printing);
    const PlacedRun shifted
        = layoutTextRun(moved, 300, 50, QStringLiteral("御祝山"), 60, s, kMincho, kVertical, 100);
    EXPECT_EQ(shifted.charStarts.first(), QPoint(337, 39));
    EXPECT_EQ(runBox(shifted), downInk.translated(37, -11));
}

TEST(DrawTextRun, HalfWidthCharactersLieTurnedClockwise)
{
    Surface surface(nullptr, 400, 600, kPage);
    const PlacedRun down
        = layoutTextRun(surface, 300, 50, QStringLiteral("ABC漢"), 60, 14, kMincho, kVertical, 100);
    ASSERT_EQ(down.glyphs.size(), 4);
    for (int i = 0; i < 3; ++i) {
        // The glyph's "up" points to the right of the page, its writing
        // direction downwards.
        const QTransform &t = down.glyphs[i].transform;
        // Mapping a vector upwards and a vector along the baseline shows the turn: up maps to +x
        // and forward to +y, which is a quarter turn clockwise.
        const QPointF up = t.map(QPointF(0, -100)) - t.map(QPointF(0, 0));
        const QPointF forward = t.map(QPointF(100, 0)) - t.map(QPointF(0, 0));
        EXPECT_GT(up.x(), 0) << i;
        EXPECT_NEAR(up.y(), 0, 1e-9) << i;
        EXPECT_GT(forward.y(), 0) << i;
        EXPECT_NEAR(forward.x(), 0, 1e-9) << i;
    }
    // The full-width character stands upright.
    EXPECT_TRUE(down.glyphs[3].transform.type() <= QTransform::TxScale);

    // In a horizontal run nothing is turned.
    const PlacedRun across = layoutTextRun(surface, 0, 0, QStringLiteral("ABC"), 60, 14,
        QStringLiteral("ＭＳ Ｐ明朝"), kHorizontal, 100);
    for (const PlacedGlyph &g : across.glyphs)
        EXPECT_TRUE(g.transform.type() <= QTransform::TxScale);
}

TEST(DrawTextRun, CommaAndFullStopSitTopRightInAColumn)
{
    Surface surface(nullptr, 400, 1400, kPage);
    const PlacedRun run
        = layoutTextRun(surface, 300, 0, QStringLiteral("、。"), 60, 6, kMincho, kVertical, 100);
    ASSERT_EQ(run.glyphs.size(), 2);
    // The column's centre line is half a cell left of its right anchor at 300.
    const double centre = 300 - run.cell / 2.0;
    // The em height comes from the same font built at s = 6, as used by the run above.
    const int em = makeFont(kMincho, 60, 100, kVertical, 720, 6).height;
    for (int i = 0; i < 2; ++i) {
        const QRectF ink = glyphBox(run.glyphs[i]);
        const int top = run.charStarts[i].y();
        EXPECT_GT(ink.left(), centre) << i; // right half of the column
        EXPECT_LT(ink.bottom(), top + em / 2.0) << i; // upper half of the em
        EXPECT_GE(ink.top(), top) << i;
    }
}

TEST(DrawTextSpread, FirstCharacterStaysAndTheGapsWiden)
{
    Surface surface(nullptr, 400, 1400, kPage);
    const QString name = QStringLiteral("山田太郎");
    const PlacedRun natural = layoutTextRun(surface, 300, 20, name, 40, 6, kMincho, kVertical, 100);
    // Asking for the natural length plus 30 spreads 30 extra dots over the three gaps between four
    // characters, 10 per gap.
    const int length = natural.extents.last();
    const PlacedRun spread
        = layoutTextRun(surface, 300, 20, name, 40, 6, kMincho, kVertical, 100, length + 30);
    ASSERT_EQ(spread.charStarts.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spread.charStarts[i].y(), natural.charStarts[i].y() + 10 * i) << i;
    // The first character keeps exactly its natural ink box.
    EXPECT_EQ(glyphBox(spread.glyphs[0]), glyphBox(natural.glyphs[0]));

    // A single full-width character never moves.
    const PlacedRun one = layoutTextRun(
        surface, 300, 20, QStringLiteral("山"), 40, 6, kMincho, kVertical, 100, 500);
    // One character has no gap to widen, so a target of 500 leaves its extents unchanged.
    EXPECT_EQ(one.extents,
        layoutTextRun(surface, 300, 20, QStringLiteral("山"), 40, 6, kMincho, kVertical, 100)
            .extents);
}

TEST(DrawTextRun, PreviewPutsEveryCharacterWhereThePrinterDoes)
{
    const QString text = QStringLiteral("御祝ABC、山田𠮷ｶﾅ（株）");
    for (int step : {-7, 0, 7}) {
        // Steps −7, 0 and 7 pick the percentages 48, 100 and 195 passed as the run's last
        // argument.
        const int percent = step == -7 ? 48 : (step == 7 ? 195 : 100);
        Surface printer(nullptr, 5600, 8400, kPage, true);
        // 5600 / 6 by 1400 pixels gives a scale of 6 against the 8400-dot page.
        Surface preview(nullptr, 5600 / 6, 1400, kPage);
        ASSERT_FLOAT_EQ(preview.scale(), 6.0f);
        const PlacedRun p = layoutTextRun(
            printer, 3000, 600, text, 36, printer.scale(), kMincho, kVertical, percent);
        const PlacedRun v = layoutTextRun(
            preview, 500, 100, text, 36, preview.scale(), kMincho, kVertical, percent);
        ASSERT_EQ(p.glyphs.size(), v.glyphs.size());
        for (int i = 0; i < p.glyphs.size(); ++i) {
            const QRectF big = glyphBox(p.glyphs[i]);
            const QRectF small = glyphBox(v.glyphs[i]);
            // Each glyph's printer position divided by 6 must land within one preview pixel.
            EXPECT_NEAR(big.top() / 6, small.top(), 1.0) << "glyph " << i << " at " << percent;
            EXPECT_NEAR(big.left() / 6, small.left(), 1.0) << "glyph " << i << " at " << percent;
        }
    }
}

TEST(DrawTextRun, PrinterAndPdfStayVector)
{
    auto pdfWith = [](const QString &text) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(720);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            // A4 at 720 dpi is about 5953 × 8419 dots.
            Surface page(&painter, 5953, 8419, PageGeometry {720, 720, 5953, 8419, 0, 0}, true);
            drawTextRun(page, 3000, 500, text, 48, 1, kMincho, kVertical, 100);
        }
        return buffer.data();
    };
    const QByteArray empty = pdfWith(QString());
    const QByteArray drawn = pdfWith(QStringLiteral("御祝山田"));
    // Both spellings of the image subtype are checked, because either may appear in the PDF.
    EXPECT_FALSE(drawn.contains("/Subtype /Image"));
    EXPECT_FALSE(drawn.contains("/Subtype/Image"));
    // More than 500 extra bytes show that glyph outlines, not just an empty page, were written.
    EXPECT_GT(drawn.size(), empty.size() + 500);
}

// Rendered fixtures: whole runs compared with reference pictures. Set
// YK_UPDATE_REFERENCE=1 to write the pictures anew after a deliberate change.
class RenderedFixture : public ::testing::TestWithParam<const char *> { };

namespace {

QImage renderFixture(const QString &name)
{
    // 8400 page dots over 600 pixels gives s = 14.
    QImage image = whiteImage(240, 600); // s = 14
    QPainter painter(&image);
    Surface surface(&painter, image.width(), image.height(), kPage);
    const double s = surface.scale();
    if (name == QLatin1String("inscription")) {
        // 御祝 in the brush face, centred across the sheet.
        const QString face = QStringLiteral("@FGP行書体CC-M");
        const TextSize m
            = measureText(surface, QStringLiteral("御祝"), 90 / s, face, kVertical, 100);
        // A column hangs from its right edge, so adding the measured width before halving centres
        // it across the 240 pixels.
        drawTextRun(
            surface, (240 + m.height) / 2, 30, QStringLiteral("御祝"), 90, s, face, kVertical, 100);
    } else if (name == QLatin1String("name")) {
        // A name with a half-width blank between family and given name.
        drawTextRun(surface, 150, 40, QStringLiteral("山田 太郎"), 48, s, kMincho, kVertical, 100);
    } else {
        // Kana, kanji and ASCII, down a column and across a line, in a colour.
        setInk(surface, {QColor(0, 0, 0), QColor(200, 30, 40)}, 1);
        const QString text = QStringLiteral("ゆいかざ「熨斗」No.12ｶﾅ");
        drawTextRun(surface, 220, 10, text, 30, s, kMincho, kVertical, 110);
        drawTextRun(
            surface, 5, 560, text, 20, s, fontNameFor(kMincho, kHorizontal), kHorizontal, 100);
        resetInk(surface);
    }
    return image;
}

} // namespace

TEST_P(RenderedFixture, MatchesTheReferencePicture)
{
    const QString name = QString::fromLatin1(GetParam());
    const QImage actual = renderFixture(name);
    const QString path = QStringLiteral(YK_TEST_DATA_DIR "/render/text_%1.png").arg(name);
    // With YK_UPDATE_REFERENCE set, the reference PNG is rewritten and the comparison is skipped.
    if (qEnvironmentVariableIsSet("YK_UPDATE_REFERENCE")) {
        QDir().mkpath(QStringLiteral(YK_TEST_DATA_DIR "/render"));
        ASSERT_TRUE(actual.save(path));
        GTEST_SKIP() << "reference written: " << path.toStdString();
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << path.toStdString();
    ASSERT_EQ(expected.size(), actual.size());

    // Anti-aliasing may differ a little; a character out of place may not.
    // Count the inked pixels that differ by more than a quarter of the range.
    const yk::test::InkDifference d = yk::test::inkDifference(actual, expected, 64);
    // Requiring more than 200 inked pixels stops two blank images from matching.
    EXPECT_GT(d.inked, 200);
    EXPECT_TRUE(d.within(0.03)) << d.differing << " of " << d.inked << " inked pixels differ";
    // On failure, the rendered picture is saved in the temporary directory for inspection.
    if (!d.within(0.03))
        actual.save(QDir::temp().filePath(QStringLiteral("text_%1_actual.png").arg(name)));
}

INSTANTIATE_TEST_SUITE_P(Text, RenderedFixture, ::testing::Values("inscription", "name", "mixed"));
