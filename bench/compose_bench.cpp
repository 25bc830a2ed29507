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
#include "support/busy_sheet.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

using namespace yk;

namespace {

// B4 upright on a 720 dpi printer page, shown 600 pixels high.
const render::PageGeometry kPage {
    720, 720, core::roundInt(257 * 720 / 25.4), core::roundInt(364 * 720 / 25.4), 0, 0};
constexpr int kPreviewHeight = 600;
const int kPreviewWidth = core::roundInt(600.0 * 257 / 364);

struct Preview {
    core::AppSettings settings;
    design::SheetDesign design = test::busySheet();
    render::NamesLayout names;
    pictures::ImageHolder photo;
    render::PhotoLayer photoLayer;
    render::BackgroundBuffer background;
    render::BackgroundSettings backgroundSettings;
    render::SheetLayers layers;
    QImage image {kPreviewWidth, kPreviewHeight, QImage::Format_RGB32};

    Preview()
    {
        settings.gridMode = 1;
        render::fitOmoteSize(design, settings, kPage);
        render::fitNamesBlock(design, settings, kPage, names);
        render::layoutNamesBlock(design, settings, kPage, names);
        render::fitFreeTexts(design, settings, kPage);
        photo.setImage(test::busyPhotograph());

        backgroundSettings
            = render::backgroundSettingsFor(design, settings, kPage, kPage.pageHeightDots);
        background.build(kPreviewWidth, kPreviewHeight, backgroundSettings);

        layers.design = &design;
        layers.settings = &settings;
        layers.names = &names;
        render::sizePhoto(layers.sizes, design, kPage.pageHeightDots, photo.image().size());
        render::sizeLogo(
            layers.sizes, design, kPage.pageHeightDots, render::pictureAspect(design.logoFile));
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
