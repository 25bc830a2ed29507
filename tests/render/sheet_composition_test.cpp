#include "render/background_buffer.h"
#include "render/element_rects.h"
#include "render/names_block_layout.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/surface.h"

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "picture_fixtures.h"
#include "pictures/image_holder.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

using namespace yk::render;
using yk::design::SheetDesign;

namespace {

const PageGeometry kPage {600, 600, 4000, 6000, 0, 0}; // 400 × 600 preview: s = 10
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kGrid = qRgb(200, 200, 0);
const QString kFace = QStringLiteral("@ＭＳ Ｐ明朝");

// A pixel of the grid after the buffer's reduction: softened towards white,
// but plainly the grid's colour.
bool gridTinted(QRgb pixel)
{
    return qRed(pixel) > 190 && qGreen(pixel) > 190 && qBlue(pixel) < 190;
}

bool dark(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Ink of the texts (dark pixels) inside the rectangle.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && dark(image.pixel(x, y)))
                ++count;
    return count;
}

struct Sheet {
    yk::test::PictureFolder folder;
    SheetDesign design;
    yk::core::AppSettings settings;
    NamesLayout names;
    yk::pictures::ImageHolder photo;
    BackgroundBuffer background;
    PhotoLayer photoLayer;

    Sheet()
    {
        for (yk::design::TextStyle &style : design.styles)
            style.fontName = kFace;
        photoLayer.setBrightnessOffset(0);
        photo.setImage(yk::test::filledImage(300, 200, QColor(kRed)));
        design.pictureFlags = yk::design::kPhotoOn;
        design.logoFile = folder.write("logo.svg", yk::test::solidSvg(10, 10, "blue"));
        design.logoSize = 20; // a sixth of the sheet × 1.1^10: larger than the photo's height
        design.musubiFile = folder.write("musubi.svg",
            yk::test::svg(100, 100,
                "<rect x='0' y='90' width='100' "
                "height='10' fill='green'/>"));
        // A free text at the sheet's centre, over the photo.
        design.textFree[0] = QStringLiteral("寿寿");
        design.sizeFree[0] = 30;
        design.freeDir[0] = 1;
        design.names[0] = QStringLiteral("山田太郎");
        design.nameSize = 30;
        design.currentPaper.width = 170;
        design.currentPaper.height = 254;
        design.currentPaper.flags = yk::catalog::PaperDef::kFlagShopName;
        settings.shopNameText = QStringLiteral("ゆいかざ商店");
        settings.shopNameSize = 40;

        buildBackground();
    }

    void buildBackground()
    {
        BackgroundSettings buffer;
        buffer.backgroundFile = design.bkgdFile;
        buffer.mizuhikiFile = design.musubiFile;
        buffer.grid = GridSettings {1, QColor(kGrid), 6000, 600, 6000};
        background.build(400, 600, buffer);
    }

    SheetLayers layers(const PageGeometry &page)
    {
        layoutNamesBlock(design, settings, page, names);
        SheetLayers l;
        l.design = &design;
        l.settings = &settings;
        l.names = &names;
        sizePhoto(l.sizes, design, page.pageHeightDots, photo.image().size());
        sizeLogo(l.sizes, design, page.pageHeightDots, 1.0);
        l.photo = &photo;
        l.photoLayer = &photoLayer;
        l.background = &background;
        l.printerMargins = PrinterMargins {0, 0, page.pageHeightDots};
        return l;
    }

    QImage compose(
        bool printer, PageGeometry page = kPage, int rightMargin = 0, LeftOut *leftOut = nullptr)
    {
        const QSize size
            = printer ? QSize(page.pageWidthDots, page.pageHeightDots) : QSize(400, 600);
        QImage image = yk::test::filledImage(size.width(), size.height(), Qt::white);
        QPainter painter(&image);
        Surface surface(&painter, size.width(), size.height(), page, printer);
        SheetLayers l = layers(page);
        l.rightMarginDots = rightMargin;
        const LeftOut drawn = composeSheet(surface, l);
        if (leftOut)
            *leftOut = drawn;
        return image;
    }

    QRect namesRect(const Surface &surface)
    {
        ElementRects rects;
        updateElementRects(
            rects, surface, ElementRectSources {design, settings, names, PictureSizes {}});
        const ElementRect r = rects.rect(SheetElement::Names);
        return QRect(r.left, r.top, r.width, r.height);
    }
};

} // namespace

TEST(SheetComposition, ScreenLayersInOrder)
{
    Sheet sheet;
    const QImage image = sheet.compose(false);
    EXPECT_EQ(image.pixel(200, 270), kRed); // the photo hides the logo
    EXPECT_EQ(image.pixel(200, 200), kBlue); // the logo, above the photo
    EXPECT_EQ(image.pixel(10, 590), kGreen); // the buffer's mizuhiki
    // and its grid, 20 mm above the centre of a 254 mm sheet
    EXPECT_TRUE(gridTinted(image.pixel(10, 300 - 47)));
    EXPECT_TRUE(gridTinted(image.pixel(10, 300)));
    EXPECT_GT(darkPixels(image, QRect(200, 300, 60, 30)), 20); // the free text over the photo
    const QRect names = sheet.namesRect(Surface(nullptr, 400, 600, kPage));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_GT(darkPixels(image, names), 20);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 40, 600)), 0); // no shop name on the screen
}

TEST(SheetComposition, PrinterPageHasNoBackgroundGridOrGuideButTheShopName)
{
    Sheet sheet;
    // The printer page at 1 dot a pixel, the sheet placed at (30, 20).
    const PageGeometry page {60, 60, 400, 600, 30, 20};
    const QImage paper = sheet.compose(true, page, 50);
    EXPECT_EQ(paper.pixel(230, 290), kRed);
    EXPECT_EQ(paper.pixel(230, 220), kBlue);
    EXPECT_EQ(paper.pixel(40, 300 + 20), kWhite); // no grid
    EXPECT_EQ(paper.pixel(40, 300 - 47 + 20), kWhite);
    EXPECT_EQ(paper.pixel(40, 595), kGreen); // the mizuhiki at the origin...
    EXPECT_EQ(paper.pixel(10, 595), kWhite); // ...not left of it
    EXPECT_EQ(paper.pixel(30 + 400 - 51, 595), kGreen);
    EXPECT_EQ(paper.pixel(30 + 400 - 49, 595), kWhite); // kept off the right margin
    EXPECT_GT(darkPixels(paper, QRect(230, 320, 60, 30)), 20); // texts over the photo
    EXPECT_GT(darkPixels(paper, QRect(30, 20, 60, 580)), 20); // the shop name, at the left

    sheet.design.currentPaper.flags = 0; // a paper without the shop name
    EXPECT_EQ(darkPixels(sheet.compose(true, page, 50), QRect(30, 20, 60, 580)), 0);
}

TEST(SheetComposition, OnlyTheBackgroundWithoutAPageOrWhileLoading)
{
    Sheet sheet;
    PageGeometry none = kPage;
    none.pageHeightDots = 0;
    QImage image = yk::test::filledImage(400, 600, Qt::white);
    {
        QPainter painter(&image);
        Surface surface(&painter, 400, 600, none);
        composeSheet(surface, sheet.layers(kPage));
    }
    EXPECT_EQ(image.pixel(10, 590), kGreen);
    EXPECT_TRUE(gridTinted(image.pixel(200, 300))); // the grid's centre lines, no photo
    EXPECT_EQ(darkPixels(image, image.rect()), 0);

    QImage loading = yk::test::filledImage(400, 600, Qt::white);
    {
        QPainter painter(&loading);
        Surface surface(&painter, 400, 600, kPage);
        surface.setDesignLoading(true);
        composeSheet(surface, sheet.layers(kPage));
    }
    EXPECT_EQ(loading, image);
}

TEST(SheetComposition, PhotoTooLargeLeavesTheRestOfTheSheet)
{
    Sheet sheet;
    yk::test::ScriptedMessages messages;
    PhotoLayer told(&messages);
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("t.svg", yk::test::ringTemplateSvg())));
    sheet.design.templateSize = 30;
    sheet.design.photoSizeBase = -30;
    QImage image = yk::test::filledImage(400, 600, Qt::white);
    QPainter painter(&image);
    Surface surface(&painter, 400, 600, kPage);
    SheetLayers l = sheet.layers(kPage);
    l.photoLayer = &told;
    const LeftOut leftOut = composeSheet(surface, l);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(leftOut.failed, SheetParts(SheetPart::Photo));
    EXPECT_FALSE(leftOut.unreadable);
    EXPECT_EQ(image.pixel(200, 270), kBlue); // the logo, with no photo over it
    EXPECT_GT(darkPixels(image, QRect(200, 300, 60, 30)), 20); // the texts go on
    // The next repaint is not told again, but its result still says so.
    EXPECT_EQ(composeSheet(surface, l).failed, SheetParts(SheetPart::Photo));
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A picture file that is damaged or gone leaves its layer out without a word,
// and the result names it, on the screen and on the printer page alike.
TEST(SheetComposition, NamesThePicturesItCouldNotRead)
{
    const PageGeometry printerPage {60, 60, 400, 600, 0, 0};
    const QByteArray damaged = "<svg this is not";
    struct Case {
        const char *what;
        std::function<void(Sheet &)> spoil;
        SheetParts screen;
        SheetParts printer;
    } cases[] = {
        {"nothing spoilt", [](Sheet &) {}, {}, {}},
        {"logo", [&](Sheet &s) { s.design.logoFile = s.folder.write("logo.svg", damaged); },
            SheetPart::Logo, SheetPart::Logo},
        {"mizuhiki", [&](Sheet &s) { s.design.musubiFile = s.folder.path("gone.svg"); },
            SheetPart::Mizuhiki, SheetPart::Mizuhiki},
        {"background picture (screen only)",
            [&](Sheet &s) { s.design.bkgdFile = s.folder.write("paper.png", damaged); },
            SheetPart::BackgroundPicture, {}},
        {"template",
            [&](Sheet &s) {
                s.design.templateFile = s.folder.write("t.svg", damaged);
                s.design.pictureFlags |= yk::design::kTemplateOn;
            },
            SheetPart::Template, SheetPart::Template},
        {"frame",
            [&](Sheet &s) {
                s.design.frameFile = s.folder.path("gone.svg");
                s.design.pictureFlags |= yk::design::kFrameOn;
            },
            SheetPart::Frame, SheetPart::Frame},
        {"photo not loaded",
            [](Sheet &s) {
                s.design.photoFile = QStringLiteral("photo.jpg");
                s.photo.clear();
            },
            SheetPart::Photo, SheetPart::Photo},
    };
    for (const Case &c : cases) {
        Sheet sheet;
        c.spoil(sheet);
        sheet.buildBackground();
        LeftOut screen;
        LeftOut printer;
        const QImage shown = sheet.compose(false, kPage, 0, &screen);
        sheet.compose(true, printerPage, 0, &printer);
        EXPECT_EQ(screen.unreadable, c.screen) << c.what;
        EXPECT_EQ(printer.unreadable, c.printer) << c.what;
        EXPECT_FALSE(screen.failed || printer.failed) << c.what;
        // The rest of the sheet is there: the free text over the photo.
        EXPECT_GT(darkPixels(shown, QRect(200, 300, 60, 30)), 20) << c.what;
    }
}

TEST(SheetComposition, ThumbnailIsAlways100By60)
{
    for (const QSize size : {QSize(400, 600), QSize(900, 300), QSize(1, 1), QSize(100, 60)}) {
        yk::pictures::ImageHolder holder;
        EXPECT_TRUE(captureThumbnail(
            holder, yk::test::filledImage(size.width(), size.height(), QColor(kRed))));
        EXPECT_EQ(holder.image().size(), QSize(100, 60));
        EXPECT_EQ(holder.image().pixel(50, 30), kRed);
    }
    yk::pictures::ImageHolder holder;
    holder.create(5, 5);
    EXPECT_FALSE(captureThumbnail(holder, QImage()));
    EXPECT_TRUE(holder.isEmpty());

    Sheet sheet; // a composed preview, background and all
    ASSERT_TRUE(captureThumbnail(holder, sheet.compose(false)));
    EXPECT_EQ(holder.image().size(), QSize(100, 60));
    EXPECT_EQ(holder.image().pixel(50, 59), kGreen); // the mizuhiki at the bottom
}
