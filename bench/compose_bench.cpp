// The preview's drawing: a full repaint of a 600-pixel-high preview (buffer
// copy, logo, photo cut by a template, frame, every text) — target at most
// 4 ms median; and rebuilding the background buffer with a mizuhiki and the
// grid — target at most 30 ms.

#include "core/app_settings.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "render/background_buffer.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/side_texts_layout.h"
#include "render/surface.h"
#include "support/full_sheet_texts.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace yk;

namespace {

QString factory(const char *path)
{
    return QStringLiteral(YK_SOURCE_DIR "/resources/factory/") + QString::fromUtf8(path);
}

// B4 upright on a 720 dpi printer page, shown 600 pixels high.
const render::PageGeometry kPage{
    720, 720, core::roundInt(257 * 720 / 25.4), core::roundInt(364 * 720 / 25.4), 0, 0};
constexpr int kPreviewHeight = 600;
const int kPreviewWidth = core::roundInt(600.0 * 257 / 364);

design::SheetDesign fullSheet()
{
    design::SheetDesign d;
    d.currentPaper.name = QStringLiteral("B４判");
    d.currentPaper.width = 257;
    d.currentPaper.height = 364;
    for (design::TextStyle &s : d.styles)
        s.fontName = QStringLiteral("@ＭＳ Ｐ明朝");
    test::fillFullSheetTexts(d);
    d.nameAutoSize = true;
    d.address = QStringLiteral("東京都千代田区丸の内一丁目一番一号");
    d.free2Str = {QStringLiteral("ありがとう"), QStringLiteral("ございました")};

    d.musubiFile = factory("OrgMusubi/紅白蝶結び5本.emf");
    d.logoFile = factory("OrgLogo/サンプルロゴ.emf");
    d.logoY = -2500;
    d.pictureFlags = design::kPhotoOn;
    d.photoY = 1500;
    d.applyTemplate(factory("OrgTemplate/ハート.emf"));
    // Both on (the commands never do it): the photo takes the template and
    // the frame's artwork is drawn as well, so every picture layer works.
    d.frameFile = factory("OrgFrame/金二重枠.emf");
    d.pictureFlags |= design::kFrameOn;
    return d;
}

QImage photograph()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1600, 1200);
    g.setColorAt(0, QColor(40, 90, 160));
    g.setColorAt(1, QColor(230, 190, 120));
    p.fillRect(image.rect(), g);
    return image;
}

struct Preview {
    core::AppSettings settings;
    design::SheetDesign design = fullSheet();
    render::NamesLayout names;
    pictures::ImageHolder photo;
    render::PhotoLayer photoLayer;
    render::BackgroundBuffer background;
    render::BackgroundSettings backgroundSettings;
    render::SheetLayers layers;
    QImage image{kPreviewWidth, kPreviewHeight, QImage::Format_RGB32};

    Preview()
    {
        settings.gridMode = 1;
        render::fitOmoteSize(design, settings, kPage);
        render::fitNamesBlock(design, settings, kPage, names);
        render::layoutNamesBlock(design, settings, kPage, names);
        render::fitFreeTexts(design, settings, kPage);
        photo.setImage(photograph());

        backgroundSettings =
            render::backgroundSettingsFor(design, settings, kPage, kPage.pageHeightDots);
        background.build(kPreviewWidth, kPreviewHeight, backgroundSettings);

        layers.design = &design;
        layers.settings = &settings;
        layers.names = &names;
        render::sizePhoto(layers.sizes, design, kPage.pageHeightDots, photo.image().size());
        render::sizeLogo(layers.sizes, design, kPage.pageHeightDots,
                         render::pictureAspect(design.logoFile));
        layers.photo = &photo;
        layers.photoLayer = &photoLayer;
        layers.background = &background;
    }

    void paint()
    {
        QPainter painter(&image);
        render::Surface surface(&painter, image.width(), image.height(), kPage);
        render::composeSheet(surface, layers);
    }
};

void BM_PreviewRepaint(benchmark::State &state)
{
    Preview preview;
    preview.paint(); // the first paint after a change of the photo scales it
    for (auto _ : state)
        preview.paint();
}
BENCHMARK(BM_PreviewRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Dragging the template inside the photo: the cut is composed again on every
// repaint (the scaled photo and the mask are kept).
void BM_PreviewRepaintWhileMovingTemplate(benchmark::State &state)
{
    Preview preview;
    int step = 0;
    for (auto _ : state) {
        preview.design.templateX = (step++ % 40) * 10 - 200;
        preview.paint();
    }
}
BENCHMARK(BM_PreviewRepaintWhileMovingTemplate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BackgroundRebuild(benchmark::State &state)
{
    Preview preview;
    for (auto _ : state)
        preview.background.build(kPreviewWidth, kPreviewHeight, preview.backgroundSettings);
}
BENCHMARK(BM_BackgroundRebuild)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
