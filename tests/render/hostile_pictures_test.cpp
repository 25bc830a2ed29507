// Picture files a sheet may name that are damaged or not pictures at all:
// each is left out of the sheet, which is otherwise drawn as usual.

#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/surface.h"

#include "design/sheet_design.h"
#include "picture_fixtures.h"
#include "pictures/image_holder.h"
#include "platform/emf_builder.h"
#include "platform/metafile.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

using namespace yk::render;
using yk::design::SheetDesign;

namespace {

// One page of 4000 by 6000 dots serves every composition here: the surfaces on both preview and
// printer, and the page height that sizes the photo and the logo.
const PageGeometry kPage {600, 600, 4000, 6000, 0, 0};

// The drawn content is one solid green rectangle whatever the header says, so tests vary only the
// frame and bounds. The defaults are 2000 by 1000 and 200 by 100, both two to one.
QByteArray greenEmf(U_RECTL frame = yk::test::rectl(0, 0, 2000, 1000),
    U_RECTL bounds = yk::test::rectl(0, 0, 200, 100))
{
    yk::test::EmfBuilder emf(frame, bounds);
    emf.solidBrush(0, 160, 0).noPen().rectangle(0, 0, 200, 100);
    return emf.bytes();
}

QByteArray noise(int seed, int size)
{
    // Seeded, so a given seed yields the same bytes on every run and a failing case repeats
    // exactly.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The sheet with every picture layer taken from `file` (the background
// picture from `jpeg`), composed on the preview with its buffer, and on the
// printer page.
std::pair<QImage, QImage> compose(const QString &file, const QString &jpeg)
{
    // The mizuhiki and the logo name the same file, so a single damaged file is tried by both
    // layers at once.
    SheetDesign d;
    d.musubiFile = file;
    d.logoFile = file;
    d.bkgdFile = jpeg;
    d.pictureFlags = yk::design::kPhotoOn;
    yk::pictures::ImageHolder photo;
    photo.setImage(yk::test::filledImage(30, 20, QColor(200, 0, 0)));
    // Collects whatever the photo layer would show the user; the end of compose expects nothing.
    yk::test::ScriptedMessages messages;
    PhotoLayer photoLayer(&messages);

    // Each call builds fresh layers and a background buffer of the surface's own size, so the
    // preview and the printer page are composed independently.
    const auto draw = [&](bool printer, const QSize size) {
        QImage image = yk::test::filledImage(size.width(), size.height(), Qt::white);
        QPainter painter(&image);
        Surface surface(&painter, size.width(), size.height(), kPage, printer);
        SheetLayers layers;
        layers.design = &d;
        sizePhoto(layers.sizes, d, kPage.pageHeightDots, photo.image().size());
        // The logo is sized from the aspect read from the file itself, damaged or missing.
        sizeLogo(layers.sizes, d, kPage.pageHeightDots, pictureAspect(file));
        layers.photo = &photo;
        layers.photoLayer = &photoLayer;
        BackgroundBuffer buffer;
        BackgroundSettings settings;
        settings.backgroundFile = d.bkgdFile;
        settings.mizuhikiFile = d.musubiFile;
        buffer.build(size.width(), size.height(), settings);
        layers.background = &buffer;
        composeSheet(surface, layers);
        return image;
    };

    QImage preview;
    QImage paper;
    // The first pass, through applyFrame, sets the reference images; the pass through
    // applyTemplate must reproduce them pixel for pixel.
    for (const bool withTemplate : {false, true}) {
        // Reset on each pass so both passes start from the same flags.
        d.pictureFlags = yk::design::kPhotoOn;
        if (withTemplate)
            d.applyTemplate(file);
        else
            d.applyFrame(file);
        const QImage p = draw(false, QSize(400, 600));
        const QImage q = draw(true, QSize(800, 1200));
        if (preview.isNull()) {
            preview = p;
            paper = q;
        } else {
            // Without an artwork to cut it, the photo shows whole either way.
            EXPECT_EQ(p, preview);
            EXPECT_EQ(q, paper);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    return {preview, paper};
}

} // namespace

TEST(HostilePictures, DamagedFilesDrawNothingAndTheSheetGoesOn)
{
    yk::test::PictureFolder folder;
    const QString none = folder.path("none.emf");
    // Neither path is written, so this is the sheet with no pictures, which every damaged case
    // below must equal.
    const auto [cleanPreview, cleanPaper] = compose(none, folder.path("none.jpg"));

    const QByteArray good = greenEmf();
    // The intact metafile must parse, so any difference below comes from the damage and not from
    // the builder.
    ASSERT_TRUE(yk::platform::Metafile::fromData(good));
    // The explicit length of 11 keeps the embedded zero bytes that a plain C string would stop at.
    const QByteArray notJpeg = QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + noise(3, 500);
    const QString jpeg = folder.write("paper.jpg", notJpeg);
    const QString cutJpeg = folder.path("cut.jpg");
    {
        // A real JPEG is saved, then its file is rewritten with only its first half.
        QImage image = yk::test::filledImage(64, 64, QColor(1, 2, 3));
        image.save(cutJpeg, "JPEG");
        QFile file(cutJpeg);
        file.open(QIODevice::ReadOnly);
        const QByteArray whole = file.readAll();
        file.close();
        folder.write("cut.jpg", whole.left(whole.size() / 2));
    }

    const std::pair<const char *, QByteArray> files[] = {
        {"cut short", good.left(good.size() / 2)},
        {"cut before the end record", good.left(good.size() - 20)},
        {"random bytes", noise(1, 2000)},
        {"random after a header", good.left(100) + noise(2, 2000)},
        {"frame beyond any paper", greenEmf(yk::test::rectl(0, 0, 0x7ffffff0, 1000))},
        {"frame without height", greenEmf(yk::test::rectl(0, 0, 2000, 0))},
        {"empty file", QByteArray()},
    };
    for (const auto &[name, bytes] : files) {
        const QString path = folder.write(QStringLiteral("%1.emf").arg(name), bytes);
        // Each damaged metafile is paired with both damaged backgrounds.
        for (const QString &background : {jpeg, cutJpeg}) {
            const auto [preview, paper] = compose(path, background);
            EXPECT_EQ(preview, cleanPreview) << name;
            EXPECT_EQ(paper, cleanPaper) << name;
        }
    }
}

TEST(HostilePictures, AbsurdBoundsStayWithinTheSheet)
{
    // A frame of ordinary size whose bounds claim an enormous width: the
    // mizuhiki keeps that aspect, centred, and is cut at the sheet's edges.
    yk::test::PictureFolder folder;
    const QString path = folder.write(
        "wide.emf", greenEmf(yk::test::rectl(0, 0, 2000, 1000), yk::test::rectl(0, 0, 1000000, 1)));
    // The file must load, so this checks drawing with absurd bounds rather than rejection.
    ASSERT_TRUE(yk::platform::Metafile::load(path));
    const auto [preview, paper] = compose(path, folder.path("none.jpg"));
    // A pixel near the corner is green on both outputs: the very wide picture, centred, reaches
    // past the sheet's left edge.
    EXPECT_EQ(preview.pixel(5, 5), qRgb(0, 160, 0));
    EXPECT_EQ(paper.pixel(5, 5), qRgb(0, 160, 0));
}
