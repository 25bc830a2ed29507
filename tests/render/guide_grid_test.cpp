#include "render/background_buffer.h"
#include "render/guide_grid.h"

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <set>

using namespace yk::render;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

QImage whiteBuffer(int w, int h)
{
    return yk::test::filledImage(w, h, Qt::white);
}

// Rows (or columns) of the image that are painted in `colour` from end to end.
std::set<int> fullLines(const QImage &image, QRgb colour, bool rows)
{
    std::set<int> lines;
    const int count = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    for (int i = 0; i < count; ++i) {
        bool full = true;
        for (int j = 0; j < length && full; ++j)
            full = (rows ? image.pixel(j, i) : image.pixel(i, j)) == colour;
        if (full)
            lines.insert(i);
    }
    return lines;
}

bool anyPixel(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// True when a pixel of `colour` lies within two pixels of (x, y).
bool near(const QImage &image, double x, double y, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (image.rect().contains(p) && image.pixel(p) == colour.rgb())
                return true;
        }
    return false;
}

QImage guide(int imageMode, int guideType, int w = 400, int h = 600)
{
    QImage image = whiteBuffer(w, h);
    QPainter painter(&image);
    drawGuide(painter, image.size(), GuideSettings {imageMode, guideType});
    return image;
}

} // namespace

TEST(GuideGrid, GridEveryTwentyMillimetresOnA360MillimetreSheet)
{
    // 360 mm at 254 dpi is 3600 dots; a 360-pixel surface has a 720-pixel
    // buffer: 2 pixels a millimetre, a line every 40 pixels from the centre.
    const QRgb olive = qRgb(200, 200, 0);
    QImage image = whiteBuffer(500, 720);
    {
        QPainter painter(&image);
        drawGrid(painter, image.size(), GridSettings {1, QColor(olive), 3600, 254, 3600});
    }
    std::set<int> expectedRows;
    for (int o = 0; o <= 360; o += 40) {
        expectedRows.insert(360 - o);
        expectedRows.insert(360 + o);
    }
    expectedRows.erase(720); // just past the last row
    EXPECT_EQ(fullLines(image, olive, true), expectedRows);
    std::set<int> expectedColumns;
    for (int o = 0; o <= 250; o += 40) {
        expectedColumns.insert(250 - o);
        expectedColumns.insert(250 + o);
    }
    EXPECT_EQ(fullLines(image, olive, false), expectedColumns);

    QImage fifty = whiteBuffer(500, 720);
    {
        QPainter painter(&fifty);
        drawGrid(painter, fifty.size(), GridSettings {2, QColor(olive), 3600, 254, 3600});
    }
    EXPECT_EQ(fullLines(fifty, olive, true), (std::set<int> {60, 160, 260, 360, 460, 560, 660}));

    QImage none = whiteBuffer(500, 720);
    {
        QPainter painter(&none);
        drawGrid(painter, none.size(), GridSettings {0, QColor(olive), 3600, 254, 3600});
    }
    EXPECT_FALSE(anyPixel(none, olive));
}

TEST(GuideGrid, CrossOnlyInImageModeZeroWhateverTheGuideType)
{
    for (int type : {0, 1, 2, 3, 4}) {
        const QImage image = guide(0, type);
        EXPECT_EQ(fullLines(image, kGuideMagenta.rgb(), true), std::set<int> {300}) << type;
        EXPECT_EQ(fullLines(image, kGuideMagenta.rgb(), false), std::set<int> {200}) << type;
        EXPECT_FALSE(anyPixel(image, kGuideBlue.rgb())) << type;
    }
}

TEST(GuideGrid, NoGuideForAnUnknownType)
{
    for (int type : {0, 5, -1})
        EXPECT_EQ(guide(1, type), whiteBuffer(400, 600)) << type;
}

TEST(GuideGrid, KnotSketchesByGuideType)
{
    const int cx = 200;
    const int cy = 300;
    // A point at angle t (counter-clockwise from the right, as on the screen)
    // on the circle of radius r around (x, y).
    const auto onCircle = [](double x, double y, double r, double t) {
        return QPointF(x + r * std::cos(t), y - r * std::sin(t));
    };
    const double pi = 3.14159265358979;

    // Type 2: one straight magenta cord, nothing else.
    const QImage straight = guide(1, 2);
    EXPECT_TRUE(near(straight, 7, cy, kGuideMagenta));
    EXPECT_TRUE(near(straight, 392, cy, kGuideMagenta));
    EXPECT_FALSE(anyPixel(straight, kGuideBlue.rgb()));
    EXPECT_EQ(straight.pixel(cx, cy - 20), kWhite);

    // Types 3 and 4: the left half blue, the right half lavender or olive;
    // the loop's lower third touches the cord at the centre.
    for (const auto &[type, right] : {std::pair {3, kGuideLavender}, std::pair {4, kGuideOlive}}) {
        const QImage loop = guide(1, type);
        const int q = 600 / 4;
        EXPECT_TRUE(near(loop, 50, cy, kGuideBlue)) << type;
        EXPECT_TRUE(near(loop, 350, cy, right)) << type;
        const QPointF leftArc = onCircle(cx, cy - q, q, 4 * pi / 3);
        const QPointF rightArc = onCircle(cx, cy - q, q, 5 * pi / 3);
        EXPECT_TRUE(near(loop, leftArc.x(), leftArc.y(), kGuideBlue)) << type;
        EXPECT_TRUE(near(loop, rightArc.x(), rightArc.y(), right)) << type;
        const QPointF top = onCircle(cx, cy - q, q, pi / 2); // the upper part is not drawn
        EXPECT_FALSE(near(loop, top.x(), top.y(), kGuideBlue)) << type;
        EXPECT_FALSE(near(loop, top.x(), top.y(), right)) << type;
    }

    // Type 1: a bow, the right loop magenta and the left one blue, each made
    // of the big arc and a small one, and the ends hanging crosswise.
    const QImage bow = guide(1, 1);
    const int q = (cy * 2) / 3;
    const int a = int(std::nearbyint((std::sqrt(2.0) + 1) * q)) / 4;
    const int b = int(std::nearbyint((3 - std::sqrt(2.0)) * q)) / 4;
    const int c = int(std::nearbyint((2 - std::sqrt(2.0)) * q)) / 4;
    EXPECT_TRUE(near(bow, 50, cy, kGuideBlue));
    EXPECT_TRUE(near(bow, 350, cy, kGuideMagenta));
    const QPointF bigRight = onCircle(cx, cy - q, q, 13 * pi / 8);
    const QPointF bigLeft = onCircle(cx, cy - q, q, 11 * pi / 8);
    EXPECT_TRUE(near(bow, bigRight.x(), bigRight.y(), kGuideMagenta));
    EXPECT_TRUE(near(bow, bigLeft.x(), bigLeft.y(), kGuideBlue));
    const QPointF smallRight = onCircle(cx + a, cy - b, c, pi / 4); // 7π/4 → 3π/4 via 0
    const QPointF smallLeft = onCircle(cx - a, cy - b, c, 3 * pi / 4);
    EXPECT_TRUE(near(bow, smallRight.x(), smallRight.y(), kGuideMagenta));
    EXPECT_TRUE(near(bow, smallLeft.x(), smallLeft.y(), kGuideBlue));
    const QPointF smallRightUnder = onCircle(cx + a, cy - b, c, 3 * pi / 2); // not on the arc
    EXPECT_FALSE(near(bow, smallRightUnder.x(), smallRightUnder.y(), kGuideMagenta));
    EXPECT_TRUE(near(bow, cx - (2 * q) / 3, cy + q / 3, kGuideMagenta)); // the magenta end
    EXPECT_TRUE(near(bow, cx + (2 * q) / 3, cy + q / 3, kGuideBlue)); // the blue end
}

TEST(BackgroundBuffer, MizuhikiReplacesTheGuideAndTheLayerIsReducedToTheSurface)
{
    yk::test::PictureFolder folder;
    BackgroundSettings settings;
    settings.guide = GuideSettings {0, 1};
    settings.grid = GridSettings {0, QColor(200, 200, 0), 3600, 254, 3600};

    BackgroundBuffer buffer;
    buffer.build(200, 300, settings);
    ASSERT_EQ(buffer.image().size(), QSize(200, 300));
    // The 1-pixel cross of the doubled buffer comes out as a softened line.
    const QColor centre = buffer.image().pixelColor(100, 40);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 200);
    EXPECT_EQ(buffer.image().pixel(40, 40), kWhite);

    settings.mizuhikiFile = folder.write("musubi.svg", yk::test::solidSvg(10, 10, "#008000"));
    buffer.build(200, 300, settings);
    EXPECT_EQ(buffer.image().pixel(40, 40), qRgb(0, 128, 0)); // square: stretched across
    EXPECT_EQ(buffer.image().pixel(100, 40), qRgb(0, 128, 0)); // no guide over it

    buffer.build(0, 300, settings);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(BackgroundBuffer, UnreadablePicturesAreLeftOut)
{
    yk::test::PictureFolder folder;
    BackgroundSettings settings;
    settings.guide = GuideSettings {1, 0};
    settings.backgroundFile = folder.write("paper.jpg", QByteArray("not a JPEG at all"));
    settings.mizuhikiFile = folder.write("musubi.emf", QByteArray(1000, '\x01'));
    BackgroundBuffer buffer;
    buffer.build(100, 150, settings);
    EXPECT_EQ(buffer.image(), whiteBuffer(100, 150));
}

TEST(BackgroundBuffer, BackgroundPictureAtFullHeightCentred)
{
    yk::test::PictureFolder folder;
    const QString path = folder.path("paper.png");
    yk::test::filledImage(50, 100, QColor(10, 20, 30)).save(path);
    BackgroundSettings settings;
    settings.backgroundFile = path;
    settings.guide = GuideSettings {1, 0};
    settings.grid = GridSettings {0, QColor(200, 200, 0), 3600, 254, 3600};
    BackgroundBuffer buffer;
    buffer.build(200, 200, settings); // the picture: 100 wide in the middle
    EXPECT_EQ(buffer.image().pixel(100, 100), qRgb(10, 20, 30));
    EXPECT_EQ(buffer.image().pixel(60, 100), qRgb(10, 20, 30));
    EXPECT_EQ(buffer.image().pixel(40, 100), kWhite);
    EXPECT_EQ(buffer.image().pixel(160, 100), kWhite);
}

TEST(BackgroundBuffer, SettingsComeFromTheDesignItsPaperAndTheSystemSettings)
{
    yk::design::SheetDesign d;
    d.musubiFile = QStringLiteral("/p/musubi.emf");
    d.bkgdFile = QStringLiteral("/p/washi.jpg");
    d.currentPaper.guideType = 3;
    yk::core::AppSettings settings;
    settings.gridMode = 2;
    settings.guideImageMode = 0;
    const PageGeometry page {600, 720, 4000, 6000, 0, 0};
    BackgroundSettings b = backgroundSettingsFor(d, settings, page, 5800);
    EXPECT_EQ(b.mizuhikiFile, d.musubiFile);
    EXPECT_EQ(b.backgroundFile, d.bkgdFile);
    EXPECT_EQ(b.grid.mode, 2);
    EXPECT_EQ(b.grid.colour, QColor(200, 200, 0));
    EXPECT_EQ(b.grid.dotsPerInchY, 720);
    EXPECT_EQ(b.grid.pageHeightDots, 6000);
    EXPECT_EQ(b.grid.printerSurfaceHeight, 5800);
    EXPECT_EQ(b.guide.imageMode, 0);
    EXPECT_EQ(b.guide.guideType, 3);
    EXPECT_FALSE(b.layoutSuspended);

    // While the program fills the design itself, no grid and no guide.
    d.musubiFile.clear();
    b = backgroundSettingsFor(d, settings, page, 5800);
    b.layoutSuspended = true;
    BackgroundBuffer buffer;
    b.backgroundFile.clear();
    buffer.build(100, 150, b);
    EXPECT_EQ(buffer.image(), whiteBuffer(100, 150));
}
