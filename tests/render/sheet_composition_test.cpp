#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/surface.h"

#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "picture_fixtures.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <vector>

using namespace yk::render;
using yk::design::SheetDesign;

namespace {

const PageGeometry kPage{600, 600, 4000, 6000, 0, 0}; // 400 × 600 preview: s = 10
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kGrid = qRgb(200, 200, 0);

// A pixel of the grid after the buffer's reduction: softened towards white,
// but plainly the grid's colour.
bool gridTinted(QRgb pixel)
{
    return qRed(pixel) > 190 && qGreen(pixel) > 190 && qBlue(pixel) < 190;
}

// Text layers that note each call and mark the sheet's centre, so their
// place in the order shows.
class RecordingTexts : public SheetTextLayers {
public:
    void drawTexts(Surface &surface) override { mark(surface, "texts", Qt::black); }
    void drawNamesBlock(Surface &surface) override { mark(surface, "names", Qt::black); }
    void drawShopName(Surface &surface) override { mark(surface, "shop", Qt::black); }

    std::vector<std::string> calls;

private:
    void mark(Surface &surface, const char *what, Qt::GlobalColor colour)
    {
        calls.push_back(what);
        const PageGeometry &page = surface.page();
        surface.painter()->fillRect(surface.width() / 2 - 2 + page.originXDots,
                                    surface.height() / 2 - 2 + page.originYDots, 4, 4, colour);
    }
};

struct Sheet {
    yk::test::PictureFolder folder;
    SheetDesign design;
    yk::pictures::ImageHolder photo;
    RecordingTexts texts;
    BackgroundBuffer background;
    PhotoLayer photoLayer;

    Sheet()
    {
        photoLayer.setBrightnessOffset(0);
        photo.setImage(yk::test::filledImage(300, 200, QColor(kRed)));
        design.pictureFlags = yk::design::kPhotoOn;
        design.logoFile = folder.write("logo.svg", yk::test::solidSvg(10, 10, "blue"));
        design.logoSize = 20; // a sixth of the sheet × 1.1^10: larger than the photo's height
        design.musubiFile = folder.write("musubi.svg",
                                         yk::test::svg(100, 100,
                                                       "<rect x='0' y='90' width='100' "
                                                       "height='10' fill='green'/>"));
        BackgroundSettings settings;
        settings.mizuhikiFile = design.musubiFile;
        settings.grid = GridSettings{1, QColor(kGrid), 6000, 600, 6000};
        background.build(400, 600, settings);
    }

    SheetLayers layers(const Surface &surface)
    {
        SheetLayers l;
        l.design = &design;
        sizePhoto(l.sizes, design, surface.page().pageHeightDots, photo.image().size());
        sizeLogo(l.sizes, design, surface.page().pageHeightDots, 1.0);
        l.photo = &photo;
        l.photoLayer = &photoLayer;
        l.texts = &texts;
        l.background = &background;
        return l;
    }

    QImage compose(bool printer, PageGeometry page = kPage, int rightMargin = 0)
    {
        const QSize size = printer ? QSize(page.pageWidthDots, page.pageHeightDots)
                                   : QSize(400, 600);
        QImage image = yk::test::filledImage(size.width(), size.height(), Qt::white);
        QPainter painter(&image);
        Surface surface(&painter, size.width(), size.height(), page, printer);
        SheetLayers l = layers(surface);
        l.rightMarginDots = rightMargin;
        composeSheet(surface, l);
        return image;
    }
};

} // namespace

TEST(SheetComposition, ScreenLayersInOrder)
{
    Sheet sheet;
    const QImage image = sheet.compose(false);
    EXPECT_EQ(sheet.texts.calls, (std::vector<std::string>{"texts", "names"}));
    EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 0));   // texts over everything
    EXPECT_EQ(image.pixel(200, 270), kRed);  // the photo hides the logo
    EXPECT_EQ(image.pixel(200, 200), kBlue); // the logo, above the photo
    EXPECT_EQ(image.pixel(10, 590), kGreen); // the buffer's mizuhiki
    // and its grid, 20 mm above the centre of a 254 mm sheet
    EXPECT_TRUE(gridTinted(image.pixel(10, 300 - 47)));
    EXPECT_TRUE(gridTinted(image.pixel(10, 300)));
}

TEST(SheetComposition, PrinterPageHasNoBackgroundGridOrGuideButTheShopName)
{
    Sheet sheet;
    // The printer page at 1 dot a pixel, the sheet placed at (30, 20).
    const PageGeometry page{60, 60, 400, 600, 30, 20};
    const QImage paper = sheet.compose(true, page, 50);
    EXPECT_EQ(sheet.texts.calls, (std::vector<std::string>{"texts", "names", "shop"}));
    EXPECT_EQ(paper.pixel(230, 320), qRgb(0, 0, 0));
    EXPECT_EQ(paper.pixel(230, 290), kRed);
    EXPECT_EQ(paper.pixel(230, 220), kBlue);
    EXPECT_EQ(paper.pixel(40, 300 + 20), kWhite); // no grid
    EXPECT_EQ(paper.pixel(40, 300 - 47 + 20), kWhite);
    EXPECT_EQ(paper.pixel(40, 595), kGreen);           // the mizuhiki at the origin...
    EXPECT_EQ(paper.pixel(10, 595), kWhite);           // ...not left of it
    EXPECT_EQ(paper.pixel(30 + 400 - 51, 595), kGreen);
    EXPECT_EQ(paper.pixel(30 + 400 - 49, 595), kWhite); // kept off the right margin
}

TEST(SheetComposition, NothingButTheBackgroundWithoutAPage)
{
    Sheet sheet;
    PageGeometry none = kPage;
    none.pageHeightDots = 0;
    QImage image = yk::test::filledImage(400, 600, Qt::white);
    QPainter painter(&image);
    Surface surface(&painter, 400, 600, none);
    composeSheet(surface, sheet.layers(Surface(nullptr, 400, 600, kPage)));
    EXPECT_TRUE(sheet.texts.calls.empty());
    EXPECT_EQ(image.pixel(10, 590), kGreen);
    EXPECT_TRUE(gridTinted(image.pixel(200, 300))); // the grid's centre lines, no photo
}

TEST(SheetComposition, PhotoTooLargeLeavesTheRestOfTheSheet)
{
    Sheet sheet;
    yk::test::ScriptedMessages messages;
    PhotoLayer told(&messages);
    ASSERT_TRUE(sheet.design.applyTemplate(sheet.folder.write("t.svg", yk::test::ringTemplateSvg())));
    sheet.design.templateSize = 30;
    sheet.design.photoSizeBase = -30;
    QImage image = yk::test::filledImage(400, 600, Qt::white);
    QPainter painter(&image);
    Surface surface(&painter, 400, 600, kPage);
    SheetLayers l = sheet.layers(surface);
    l.photoLayer = &told;
    composeSheet(surface, l);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(sheet.texts.calls, (std::vector<std::string>{"texts", "names"}));
    EXPECT_EQ(image.pixel(200, 270), kBlue); // the logo, with no photo over it
}

TEST(SheetComposition, ThumbnailIsAlways100By60)
{
    for (const QSize size : {QSize(400, 600), QSize(900, 300), QSize(1, 1), QSize(100, 60)}) {
        yk::pictures::ImageHolder holder;
        EXPECT_TRUE(captureThumbnail(holder, yk::test::filledImage(size.width(), size.height(),
                                                                   QColor(kRed))));
        EXPECT_EQ(holder.image().size(), QSize(100, 60));
        EXPECT_EQ(holder.image().pixel(50, 30), kRed);
    }
    yk::pictures::ImageHolder holder;
    holder.create(5, 5);
    EXPECT_FALSE(captureThumbnail(holder, QImage()));
    EXPECT_TRUE(holder.isEmpty());
}
